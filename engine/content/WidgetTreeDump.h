#pragma once
// An instanced user widget written back in the widget-tree file format, every field shown (defaults
// included), with its slots, bindings, event handlers and the class's animations: what
// `veska --dump-widget-tree` prints, so that a tree can be checked against a table of the design.
// The dump reads back as a widget-tree file ("_class" and "_members" are comments to the reader).
#include <ostream>

#include <nlohmann/json.hpp>

namespace veska {

class UserWidget;

nlohmann::ordered_json WidgetTreeToJson(const UserWidget& widget);
// JSON laid out for reading: objects and arrays on one line when they fit, else one entry a line.
void PrintReadableJson(const nlohmann::ordered_json& value, std::ostream& out);

}  // namespace veska
