#pragma once
// The designer fields of widgets and slots as widget-tree files name them, each with its reader
// (JSON -> the value in the object, throwing ValueError on a bad value) and its writer (the value
// -> JSON, for --dump-widget-tree). One table serves both, so that what the dump prints reads back
// the same. The fields of a widget are those of its class and of every widget class above it.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace veska {

class Class;
class Enum;
class Object;

// What reading a field may need: the user-widget class whose used assets number brushes.
struct WidgetFieldContext {
    Class* widgetClass = nullptr;
};

struct WidgetField {
    std::string name;
    std::function<void(Object& target, const nlohmann::json& value, const WidgetFieldContext& context)> read;
    // Empty: a shorthand that is read only (a canvas slot's "Position" and "Size").
    std::function<nlohmann::ordered_json(const Object& target)> write;
};

// The fields of a widget or slot object, in dump order; empty for an object without fields.
std::vector<const WidgetField*> WidgetFieldsOf(const Object& target);
// Reads every key of `fields` (an object) into the target. Keys beginning with "_" are comments.
// Throws ValueError with the path of the field (".Brush.ImageSize") on an unknown key or a bad value.
void ReadWidgetFields(Object& target, const nlohmann::json& fields, const WidgetFieldContext& context,
                      const std::vector<std::string>& structuralKeys = {});

// Single values as fields read them (throwing ValueError): a finite float, a colour [r, g, b, a].
float ReadFloatField(const nlohmann::json& value);
struct LinearColor;
LinearColor ReadColourField(const nlohmann::json& value);

// Float values as JSON numbers with the shortest decimal that reads back the same float.
nlohmann::ordered_json FloatJson(float value);
// An enumeration value by name: the full registered name or its short form ("Fill" for
// "HAlign_Fill", "Cubic" for "RCIM_Cubic"). Throws ValueError naming the choices.
int64_t ReadEnumName(const Enum& e, const nlohmann::json& value);
std::string ShortEnumName(const Enum& e, int64_t value);

}  // namespace veska
