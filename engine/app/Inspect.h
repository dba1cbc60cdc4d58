#pragma once
// Inspection of the reflection data: what `veska --list-classes`, `--list-types` and `--dump-class` print.
#include <ostream>
#include <string>

namespace veska {

// Every registered class's object path, one a line, in registration order.
void ListClasses(std::ostream& out);
// Every registered enum's and struct's object path, one a line, in registration order.
void ListTypes(std::ostream& out);
// A class, enum or struct by object path: its header, then members and functions in registration
// order. False (with a message on `out`) when nothing is registered under the path.
bool DumpType(const std::string& objectPath, std::ostream& out);
// A user-widget class by object path: an instance of it (assets from the content folder's manifest)
// written as its widget-tree file with every field. False (with the one-line error on `out`) for
// a path that is not a user-widget class or a class whose tree file is bad.
bool DumpWidgetTree(const std::string& classPath, std::ostream& out);

}  // namespace veska
