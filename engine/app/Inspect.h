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

}  // namespace veska
