#pragma once
// Widget-tree files: a user-widget class's tree, bindings and animations as data,
// content/ui/<ClassName>.json (ClassName: the last part of the class's package, "TerminalA_UI").
// content/ui/README.md describes the format for those who write the files.
//
// The reader builds the class's template (ui's WidgetClassData) and checks it against the class:
// every widget kind, field and value, every bound member, getter and handler by its registered
// name, and every widget member the class registers (a reflected widget reference without edit
// flags) against a widget of that name and kind in the tree. The first problem is the one error,
// `content/ui/X.json: widget "Job_1": field "WidgetStyle.Normal.ImageSize": expected [x, y], got 5`.
//
// The files are installed as ui's WidgetClassSource when the engine library is loaded; further
// folders may be searched after content/ui (tests keep their screens beside them).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/UserWidget.h"

namespace veska {

// Reads a parsed document into `data` for the class; `file` is how messages name the file. False
// with the one-line error.
bool ReadWidgetTreeJson(const nlohmann::json& doc, const std::string& file, Class& cls, WidgetClassData& data, std::string& error);
bool ReadWidgetTreeFile(const std::string& path, Class& cls, WidgetClassData& data, std::string& error);

// The file name a class's tree is read from: "TerminalA_UI.json".
std::string WidgetTreeFileName(const Class& cls);
// A folder searched after <content>/ui.
void AddWidgetTreeFolder(const std::string& folder);

}  // namespace veska
