#include "engine/content/WidgetTreeFile.h"

#include <algorithm>

#include <filesystem>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/content/WidgetFields.h"
#include "engine/object/Class.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBlock.h"

namespace veska {
namespace {

using nlohmann::json;

const char* const kKinds =
    "CanvasPanel, VerticalBox, HorizontalBox, Overlay, ScaleBox, WrapBox, WidgetSwitcher, Button, Border, BackgroundBlur, "
    "TextBlock, Image, ProgressBar, or a user widget class path";

[[noreturn]] void Fail(const std::string& expected, const json& got) {
    throw ValueError("", "expected " + expected + ", got " + DescribeJson(got));
}

std::string Quoted(const std::string& s) { return Quote(s); }

// `where: field "a.b": message`, or `where: message` for a problem of the whole element.
[[noreturn]] void Throw(const std::string& where, const ValueError& e) {
    const std::string& path = e.Path();
    if (path.empty()) throw ContentError(where + ": " + e.what());
    throw ContentError(where + ": field " + Quoted(path[0] == '.' ? path.substr(1) : path) + ": " + e.what());
}

// Calls fn for each key of an object; an unknown key is an error naming the known ones.
template <class Fn>
void ForEachKey(const json& object, const char* what, std::initializer_list<const char*> keys, Fn&& fn) {
    if (!object.is_object()) Fail(std::string("an object (") + what + ")", object);
    for (const auto& [key, value] : object.items()) {
        if (key.starts_with("_")) continue;
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) {
            std::string names;
            for (const char* k : keys) names += (names.empty() ? "" : ", ") + std::string(k);
            throw ValueError("." + key, std::string(what) + " has no such field (fields: " + names + ")");
        }
        try {
            fn(key, value);
        } catch (const ValueError& e) {
            throw e.Within("." + key);
        }
    }
}

std::string ReadString(const json& v, const char* expected = "a name") {
    if (!v.is_string() || v.get<std::string>().empty()) Fail(expected, v);
    return v.get<std::string>();
}

float ReadNumber(const json& v) { return ReadFloatField(v); }

// A member the tree must provide: a reflected widget reference that designers do not edit. Transient
// ones are the event graph's working values (a widget a cast found), not widgets of the tree.
bool IsTreeWidgetMember(const Property& p) {
    const TypeDesc& type = p.Type();
    return type.kind == TypeKind::Object && type.objectClass && type.objectClass()->IsChildOf(Widget::StaticClass()) &&
           !(p.Flags() & (PropertyFlags::Edit | PropertyFlags::Transient));
}

bool HasTreeWidgetMembers(const Class& cls) {
    for (const Class* c = &cls; c && c != UserWidget::StaticClass(); c = c->GetSuperClass())
        for (const auto& p : c->OwnProperties())
            if (IsTreeWidgetMember(*p)) return true;
    return false;
}

bool IsBindable(Widget& w, Name property) {
    LinearColor colour;
    return property == Name("Visibility") || property == Name("bIsEnabled") || (property == Name("Text") && w.IsA(TextBlock::StaticClass())) ||
           (property == Name("Percent") && w.IsA(ProgressBar::StaticClass())) || w.GetColorProperty(property, colour);
}

class TreeReader {
public:
    TreeReader(const std::string& file, Class& cls, WidgetClassData& data) : file_(file), cls_(cls), data_(data) {
        context_.widgetClass = &cls;
    }

    void Read(const json& doc) {
        if (!doc.is_object()) throw ContentError(file_ + ": expected an object with \"root\", got " + DescribeJson(doc));
        if (!doc.contains("root")) throw ContentError(file_ + ": no \"root\" widget");
        tree_ = NewObject<WidgetTree>(&cls_, Name("WidgetTree"));
        data_.Tree = tree_;
        try {
            ForEachKey(doc, "a widget-tree file", {"ColorAndOpacity", "root", "animations", "bindingOrder"}, [&](const std::string& key, const json& value) {
                if (key == "ColorAndOpacity") data_.ColorAndOpacity = ReadColourField(value);
            });
        } catch (const ValueError& e) {
            Throw(file_, e);
        }
        tree_->RootWidget = ReadWidget(doc["root"], nullptr, "\"root\"");
        if (doc.contains("animations")) {
            const json& list = doc["animations"];
            if (!list.is_array()) throw ContentError(file_ + ": field \"animations\": expected an array, got " + DescribeJson(list));
            for (size_t i = 0; i < list.size(); ++i) ReadAnimation(list[i], i);
        }
        if (doc.contains("bindingOrder")) OrderBindings(doc["bindingOrder"]);
        CheckMembers();
    }

private:
    // The property bindings in the order the class registers them, as "Widget.Property" (they are
    // read in tree order): every binding of the tree once.
    void OrderBindings(const json& order) {
        const std::string at = file_ + ": field \"bindingOrder\"";
        if (!order.is_array()) throw ContentError(at + ": expected an array of \"Widget.Property\", got " + DescribeJson(order));
        std::vector<WidgetPropertyBindingRecord> ordered;
        for (size_t i = 0; i < order.size(); ++i) {
            const std::string entry = order[i].is_string() ? order[i].get<std::string>() : std::string();
            const auto found = std::find_if(data_.Bindings.begin(), data_.Bindings.end(), [&](const WidgetPropertyBindingRecord& b) {
                return b.WidgetName.str() + "." + b.PropertyName.str() == entry;
            });
            if (found == data_.Bindings.end())
                throw ContentError(at + "[" + std::to_string(i) + "]: no binding " + (order[i].is_string() ? Quoted(entry) : DescribeJson(order[i])) +
                                   " in the tree, or named twice");
            ordered.push_back(*found);
            data_.Bindings.erase(found);
        }
        if (!data_.Bindings.empty())
            throw ContentError(at + ": the binding " + Quoted(data_.Bindings.front().WidgetName.str() + "." + data_.Bindings.front().PropertyName.str()) +
                               " of the tree is not named");
        data_.Bindings = std::move(ordered);
    }

    Widget* ReadWidget(const json& j, PanelWidget* parent, const std::string& where) {
        if (!j.is_object() || !j.contains("name")) throw ContentError(file_ + ": " + where + ": expected a widget object with \"name\" and \"kind\", got " + DescribeJson(j));
        std::string name;
        try {
            name = ReadString(j["name"]);
        } catch (const ValueError& e) {
            Throw(file_ + ": " + where, e.Within(".name"));
        }
        const std::string at = file_ + ": widget " + Quoted(name);
        if (!names_.insert(name).second) throw ContentError(at + ": another widget of the tree has that name");
        Widget* widget = nullptr;
        try {
            widget = Construct(j, name);
            ReadWidgetFields(*widget, j, context_, StructuralKeys(*widget));
            ReadEvents(*widget, j);
            if (j.contains("bind")) ReadBindings(*widget, j["bind"]);
            if (parent) {
                const json noSlot = json::object();
                const json& slotFields = j.contains("slot") ? j["slot"] : noSlot;
                Name slotName;
                if (slotFields.is_object() && slotFields.contains("name")) {
                    try {
                        slotName = Name(ReadString(slotFields["name"]));
                    } catch (const ValueError& e) {
                        throw e.Within(".slot.name");
                    }
                    // A slot's outer is its panel, so a name is unique within one panel only.
                    if (FindObjectIn(parent, slotName)) throw ValueError(".slot.name", "another slot of that panel has that name");
                }
                PanelSlot* slot = parent->AddChildInSlotNamed(widget, slotName);
                if (!slot) throw ValueError("", "the " + parent->GetClass()->GetName() + " " + Quoted(parent->GetName()) + " holds one child only");
                try {
                    ReadWidgetFields(*slot, slotFields, context_, {"name"});
                } catch (const ValueError& e) {
                    throw e.Within(".slot");
                }
            } else if (j.contains("slot")) {
                throw ValueError(".slot", "the root widget has no slot");
            }
        } catch (const ValueError& e) {
            Throw(at, e);
        }
        if (j.contains("children")) {
            const json& children = j["children"];
            auto* panel = Cast<PanelWidget>(widget);
            if (!panel) throw ContentError(at + ": field \"children\": " + widget->GetClass()->GetName() + " holds no children");
            if (!children.is_array()) throw ContentError(at + ": field \"children\": expected an array, got " + DescribeJson(children));
            for (size_t i = 0; i < children.size(); ++i)
                ReadWidget(children[i], panel, "child " + std::to_string(i) + " of widget " + Quoted(name));
        }
        return widget;
    }

    Widget* Construct(const json& j, const std::string& name) {
        if (!j.contains("kind")) throw ValueError(".kind", "missing (" + std::string(kKinds) + ")");
        const json& kindValue = j["kind"];
        if (!kindValue.is_string()) throw ValueError(".kind", "expected a widget kind, got " + DescribeJson(kindValue));
        const std::string kind = kindValue.get<std::string>();
        Class* kindClass = FindClassByPath(kind.find('/') == std::string::npos ? "/Script/UMG." + kind : kind);
        // Only kinds that can be made: not the abstract bases, nor the bare user widget.
        if (!kindClass || !kindClass->IsChildOf(Widget::StaticClass()) || kindClass->HasClassFlags(ClassFlags::Abstract) ||
            !kindClass->Info().factory || kindClass == UserWidget::StaticClass() || kind == "Widget" || kind == "PanelWidget" ||
            kind == "ContentWidget")
            throw ValueError(".kind", "no widget kind " + Quoted(kind) + " (" + kKinds + ")");
        if (kindClass == &cls_) throw ValueError(".kind", "a widget cannot hold its own class");
        return tree_->ConstructWidgetOfClass(kindClass, Name(name));
    }

    static std::vector<std::string> StructuralKeys(const Widget& w) {
        std::vector<std::string> keys{"name", "kind", "slot", "children", "bind"};
        for (const Class* c = w.GetClass(); c; c = c->GetSuperClass())
            for (const auto& p : c->OwnProperties())
                if (p->Type().kind == TypeKind::Delegate) keys.push_back(p->GetName());
        return keys;
    }

    // "OnClicked": "Handler" binds the widget's event to a registered function of the class.
    void ReadEvents(Widget& w, const json& j) {
        for (const Class* c = w.GetClass(); c; c = c->GetSuperClass())
            for (const auto& p : c->OwnProperties()) {
                if (p->Type().kind != TypeKind::Delegate || !j.contains(p->GetName())) continue;
                const std::string path = "." + p->GetName();
                const json& handler = j[p->GetName()];
                if (!handler.is_string()) throw ValueError(path, "expected the name of a function, got " + DescribeJson(handler));
                if (!cls_.FindFunctionByName(Name(handler.get<std::string>())))
                    throw ValueError(path, cls_.GetName() + " has no function " + Quoted(handler.get<std::string>()));
                data_.EventBindings.push_back({w.GetFName(), p->GetFName(), Name(handler.get<std::string>())});
            }
    }

    // "bind": {"Text": "CreditText", "Visibility": "GetVisibility"}: member or getter of the class.
    void ReadBindings(Widget& w, const json& bind) {
        if (!bind.is_object()) throw ValueError(".bind", "expected an object of property: member or getter, got " + DescribeJson(bind));
        for (const auto& [property, source] : bind.items()) {
            if (property.starts_with("_")) continue;
            const std::string path = ".bind." + property;
            if (!IsBindable(w, Name(property))) throw ValueError(path, w.GetClass()->GetName() + " has no bindable property " + Quoted(property));
            if (!source.is_string()) throw ValueError(path, "expected the name of a member or getter, got " + DescribeJson(source));
            const Name sourceName(source.get<std::string>());
            EWidgetBindingKind kind = EWidgetBindingKind::Property;
            if (Function* fn = cls_.FindFunctionByName(sourceName)) {
                kind = EWidgetBindingKind::Function;
                bool returns = false;
                for (const FunctionParam& p : fn->Params()) returns = returns || p.IsReturn();
                if (!returns) throw ValueError(path, "the function " + Quoted(sourceName.str()) + " returns nothing");
            } else if (!cls_.FindPropertyByName(sourceName)) {
                throw ValueError(path, cls_.GetName() + " has no member or function " + Quoted(sourceName.str()));
            }
            data_.Bindings.push_back({w.GetFName(), Name(property), sourceName, kind});
        }
    }

    void ReadAnimation(const json& j, size_t index) {
        std::string name;
        const std::string where = file_ + ": animation " + std::to_string(index);
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
            throw ContentError(where + ": expected an object with \"name\", got " + DescribeJson(j.is_object() && j.contains("name") ? j["name"] : j));
        name = j["name"].get<std::string>();
        auto* animation = NewObject<WidgetAnimation>(&cls_, Name(name));
        data_.Animations.push_back(animation);
        try {
            ForEachKey(j, "an animation", {"name", "StartTime", "EndTime", "tracks"}, [&](const std::string& key, const json& v) {
                if (key == "StartTime") animation->StartTime = ReadNumber(v);
                else if (key == "EndTime") animation->EndTime = ReadNumber(v);
                else if (key == "tracks") {
                    if (!v.is_array()) Fail("an array of tracks", v);
                    for (size_t i = 0; i < v.size(); ++i) {
                        try {
                            ReadTrack(*animation, v[i]);
                        } catch (const ValueError& e) {
                            throw e.Within("[" + std::to_string(i) + "]");
                        }
                    }
                }
            });
        } catch (const ValueError& e) {
            Throw(file_ + ": animation " + Quoted(name), e);
        }
    }

    // A track: the widget, the property ("RenderTransform" or a colour), and one section given in
    // the track itself or several under "sections".
    void ReadTrack(WidgetAnimation& animation, const json& j) {
        if (!j.is_object() || !j.contains("widget") || !j.contains("property")) Fail("a track with \"widget\" and \"property\"", j);
        const std::string widgetName = ReadString(j["widget"]);
        Widget* w = tree_->FindWidget(Name(widgetName));
        if (!w) throw ValueError(".widget", "no widget " + Quoted(widgetName) + " in the tree");
        const std::string property = ReadString(j["property"]);
        const bool transform = property == "RenderTransform";
        LinearColor colour;
        if (!transform && !w->GetColorProperty(Name(property), colour))
            throw ValueError(".property", w->GetClass()->GetName() + " has no animatable property " + Quoted(property) +
                                              " (RenderTransform or a colour)");
        WidgetAnimationTrack track{transform ? EWidgetTrackKind::Transform2D : EWidgetTrackKind::Color, Name(property), {}};
        ForEachKey(j, "a track", {"widget", "property", "StartTime", "EndTime", "CompletionMode", "channels", "sections"},
                   [&](const std::string&, const json&) {});
        if (j.contains("sections")) {
            if (j.contains("channels") || j.contains("StartTime") || j.contains("EndTime") || j.contains("CompletionMode"))
                throw ValueError(".sections", "a track gives either \"sections\" or one section's fields, not both");
            const json& sections = j["sections"];
            if (!sections.is_array()) throw ValueError(".sections", "expected an array, got " + DescribeJson(sections));
            for (size_t i = 0; i < sections.size(); ++i) {
                try {
                    track.Sections.push_back(ReadSection(sections[i], transform, false));
                } catch (const ValueError& e) {
                    throw e.Within(".sections[" + std::to_string(i) + "]");
                }
            }
        } else {
            track.Sections.push_back(ReadSection(j, transform, true));
        }
        // The builders keep one binding per widget, its tracks in file order.
        WidgetAnimationBinding* binding = nullptr;
        for (WidgetAnimationBinding& b : animation.Bindings)
            if (b.WidgetName == Name(widgetName)) binding = &b;
        if (!binding) binding = &animation.Bindings.emplace_back(WidgetAnimationBinding{Name(widgetName), {}});
        binding->Tracks.push_back(std::move(track));
    }

    WidgetAnimationSection ReadSection(const json& j, bool transform, bool inTrack) {
        WidgetAnimationSection s;
        // A new colour section restores the widget's colour when it completes; a transform keeps its state.
        s.CompletionMode = transform ? EMovieSceneCompletionMode::KeepState : EMovieSceneCompletionMode::RestoreState;
        s.Channels.resize(transform ? size_t{TransformChannel::Count} : size_t{ColorChannel::Count});
        if (!j.is_object()) Fail("a section object", j);
        for (const auto& [key, v] : j.items()) {
            if (key.starts_with("_") || (inTrack && (key == "widget" || key == "property"))) continue;
            try {
                if (key == "StartTime") s.StartTime = ReadNumber(v);
                else if (key == "EndTime") s.EndTime = ReadNumber(v);
                else if (key == "CompletionMode") s.CompletionMode = static_cast<EMovieSceneCompletionMode>(ReadEnumName(*StaticEnumOf(EMovieSceneCompletionMode{}), v));
                else if (key == "channels") ReadChannels(s, v, transform);
                else throw ValueError("", "a section has no such field (fields: StartTime, EndTime, CompletionMode, channels)");
            } catch (const ValueError& e) {
                throw e.Within("." + key);
            }
        }
        return s;
    }

    static void ReadChannels(WidgetAnimationSection& s, const json& j, bool transform) {
        static const char* const kTransform[] = {"TranslationX", "TranslationY", "Angle", "ScaleX", "ScaleY", "ShearX", "ShearY"};
        static const char* const kColour[] = {"Red", "Green", "Blue", "Alpha"};
        const char* const* names = transform ? kTransform : kColour;
        const size_t count = transform ? 7 : 4;
        if (!j.is_object()) Fail("an object of channel: keys", j);
        for (const auto& [key, keys] : j.items()) {
            size_t channel = count;
            for (size_t i = 0; i < count; ++i)
                if (key == names[i]) channel = i;
            if (channel == count) {
                std::string list;
                for (size_t i = 0; i < count; ++i) list += (i ? ", " : "") + std::string(names[i]);
                throw ValueError("." + key, std::string("no such channel (channels: ") + list + ")");
            }
            if (!keys.is_array()) throw ValueError("." + key, "expected an array of keys, got " + DescribeJson(keys));
            for (size_t k = 0; k < keys.size(); ++k) {
                try {
                    ReadKey(s.Channels[channel], keys[k]);
                } catch (const ValueError& e) {
                    throw e.Within("." + key + "[" + std::to_string(k) + "]");
                }
            }
        }
    }

    // [Time, Value, InterpMode, ArriveTangent, LeaveTangent, TangentMode], from InterpMode on optional
    // (Linear, 0, 0, Auto); or the same as an object by those names.
    static void ReadKey(FloatCurve& curve, const json& j) {
        static const char* const kFields[] = {"Time", "Value", "InterpMode", "ArriveTangent", "LeaveTangent", "TangentMode"};
        json fields = json::object();
        if (j.is_array()) {
            if (j.size() < 2 || j.size() > 6) Fail("a key [Time, Value, InterpMode, ArriveTangent, LeaveTangent, TangentMode]", j);
            for (size_t i = 0; i < j.size(); ++i) fields[kFields[i]] = j[i];
        } else if (j.is_object()) {
            fields = j;
        } else {
            Fail("a key [Time, Value, InterpMode, ArriveTangent, LeaveTangent, TangentMode]", j);
        }
        RichCurveKey key;
        bool hasTime = false, hasValue = false;
        ForEachKey(fields, "a key", {"Time", "Value", "InterpMode", "ArriveTangent", "LeaveTangent", "TangentMode"},
                   [&](const std::string& name, const json& v) {
                       if (name == "Time") key.Time = ReadNumber(v), hasTime = true;
                       else if (name == "Value") key.Value = ReadNumber(v), hasValue = true;
                       else if (name == "InterpMode") key.InterpMode = static_cast<ERichCurveInterpMode>(ReadEnumName(*StaticEnumOf(ERichCurveInterpMode{}), v));
                       else if (name == "ArriveTangent") key.ArriveTangent = ReadNumber(v);
                       else if (name == "LeaveTangent") key.LeaveTangent = ReadNumber(v);
                       else key.TangentMode = static_cast<ERichCurveTangentMode>(ReadEnumName(*StaticEnumOf(ERichCurveTangentMode{}), v));
                   });
        if (!hasTime || !hasValue) Fail("a key with a Time and a Value", j);
        const int index = curve.AddKey(key.Time, key.Value, key.InterpMode, key.ArriveTangent, key.LeaveTangent);
        curve.Keys[static_cast<size_t>(index)].TangentMode = key.TangentMode;
    }

    void CheckMembers() {
        for (const Class* c = &cls_; c && c != UserWidget::StaticClass(); c = c->GetSuperClass())
            for (const auto& p : c->OwnProperties()) {
                const std::string at = file_ + ": member " + Quoted(p->GetName());
                const TypeDesc& type = p->Type();
                if (IsTreeWidgetMember(*p)) {
                    Widget* w = tree_->FindWidget(p->GetFName());
                    if (!w) throw ContentError(at + ": no widget of that name in the tree");
                    if (!w->IsA(type.objectClass()))
                        throw ContentError(at + ": the widget is of kind " + w->GetClass()->GetName() + ", the member holds a " + type.objectClass()->GetName());
                } else if (type.kind == TypeKind::Object && type.objectClass && type.objectClass()->IsChildOf(WidgetAnimation::StaticClass()) &&
                           !(p->Flags() & (PropertyFlags::Edit | PropertyFlags::Transient))) {
                    // An editable or transient animation reference is a variable of the class, not one of its animations.
                    bool found = false;
                    for (const ObjectRef<WidgetAnimation>& a : data_.Animations)
                        found = found || (a && (a->GetName() == p->GetName() || a->GetName() == p->GetName() + "_INST"));
                    if (!found) throw ContentError(at + ": no animation " + Quoted(p->GetName()) + " or " + Quoted(p->GetName() + "_INST"));
                }
            }
    }

    const std::string& file_;
    Class& cls_;
    WidgetClassData& data_;
    WidgetFieldContext context_;
    WidgetTree* tree_ = nullptr;
    std::set<std::string> names_;
};

std::vector<std::string>& ExtraFolders() {
    static std::vector<std::string> folders;
    return folders;
}

class WidgetTreeFiles final : public WidgetClassSource {
public:
    bool LoadWidgetClass(Class& cls, WidgetClassData& data, std::string& error) override {
        namespace fs = std::filesystem;
        const std::string name = WidgetTreeFileName(cls);
        std::vector<fs::path> candidates{fs::path(ContentDir()) / "ui" / name};
        for (const std::string& folder : ExtraFolders()) candidates.push_back(fs::path(folder) / name);
        for (const fs::path& path : candidates)
            if (fs::exists(path)) return ReadWidgetTreeFile(path.string(), cls, data, error);
        // A class without widget members may do without a tree.
        if (!HasTreeWidgetMembers(cls)) return true;
        error = DisplayPath(candidates.front().string()) + ": missing: " + cls.GetName() + " has widget members";
        return false;
    }
};

WidgetTreeFiles& Files() {
    static WidgetTreeFiles files;
    return files;
}

[[maybe_unused]] const bool g_installed = (SetWidgetClassSource(&Files()), true);

}  // namespace

bool ReadWidgetTreeJson(const json& doc, const std::string& file, Class& cls, WidgetClassData& data, std::string& error) {
    WidgetClassData read;
    try {
        TreeReader(file, cls, read).Read(doc);
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    data = std::move(read);
    return true;
}

bool ReadWidgetTreeFile(const std::string& path, Class& cls, WidgetClassData& data, std::string& error) {
    json doc;
    if (!ReadJsonFile(path, doc, error)) return false;
    return ReadWidgetTreeJson(doc, DisplayPath(path), cls, data, error);
}

std::string WidgetTreeFileName(const Class& cls) {
    const Object* package = cls.GetOuter();
    std::string name = package ? package->GetName() : cls.GetName();
    if (const size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return name + ".json";
}

void AddWidgetTreeFolder(const std::string& folder) {
    for (const std::string& f : ExtraFolders())
        if (f == folder) return;
    ExtraFolders().push_back(folder);
}

}  // namespace veska
