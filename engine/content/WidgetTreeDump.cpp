/*
 * Builds ordered JSON from a live user widget, then lays JSON out as text. WidgetTreeToJson writes
 * the class data and member references, walks the widgets down from the root with WidgetJson, and
 * ends with the animations. Ordered JSON keeps keys as they were first assigned, so the order of
 * the assignments here is the order of the output. The printing half knows nothing of widgets:
 * Print asks Flat for the one-line form of a value and splits it when that is too wide.
 */
#include "engine/content/WidgetTreeDump.h"

#include "engine/content/WidgetFields.h"
#include "engine/object/Class.h"
#include "engine/object/Enum.h"
#include "engine/ui/UserWidget.h"

namespace veska {
namespace {

using ojson = nlohmann::ordered_json;

// The reader puts "/Script/UMG." before a kind without a slash, so a class of that package is
// written as "TextBlock" and one from elsewhere needs its full path.
std::string KindOf(const Widget& w) {
    const Class* cls = w.GetClass();
    const Object* package = cls->GetOuter();
    return package && package->GetName() == "/Script/UMG" ? cls->GetName() : cls->GetPathName();
}

ojson Fields(const Object& target) {
    ojson j = ojson::object();
    // A shorthand has no writer, and calling an empty std::function would throw.
    for (const WidgetField* f : WidgetFieldsOf(target))
        if (f->write) j[f->name] = f->write(target);
    return j;
}

// The owner goes down the recursion unchanged, because event handlers at each depth are looked up
// on the user widget being dumped.
ojson WidgetJson(const Widget& w, const UserWidget& owner) {
    ojson j;
    j["name"] = w.GetName();
    j["kind"] = KindOf(w);
    // A widget without a slot gets no "slot" key, which the reader refuses on the root.
    if (w.Slot) {
        ojson slot;
        slot["name"] = w.Slot->GetName();
        // Kept in a local because items() only refers to the object: before C++23, a temporary
        // would be gone before the loop body ran.
        const ojson fields = Fields(*w.Slot);
        for (const auto& [key, value] : fields.items()) slot[key] = value;
        j["slot"] = slot;
    }
    const ojson fields = Fields(w);
    for (const auto& [key, value] : fields.items()) j[key] = value;
    for (const Class* c = w.GetClass(); c; c = c->GetSuperClass())
        for (const auto& p : c->OwnProperties()) {
            if (p->Type().kind != TypeKind::Delegate) continue;
            // Const is cast away only to reach the value, which is then just read.
            const auto* delegate = p->ValuePtrAs<MulticastDelegate>(const_cast<Object*>(static_cast<const Object*>(&w)));
            // Handlers bound to objects other than the owner are left out. The file holds one
            // function name per event, so the first is written.
            const std::vector<Name> handlers = delegate ? delegate->FunctionsBoundTo(&owner) : std::vector<Name>{};
            if (!handlers.empty()) j[p->GetName()] = handlers.front().str();
        }
    if (!w.Bindings().empty()) {
        ojson bind = ojson::object();
        for (const WidgetBinding& b : w.Bindings()) bind[b.property.str()] = b.sourceName.str();
        j["bind"] = bind;
    }
    // A nested user widget shows its own tree in its own dump.
    if (!w.IsA(UserWidget::StaticClass())) {
        ojson children = ojson::array();
        w.ForEachChild([&](Widget& child) { children.push_back(WidgetJson(child, owner)); });
        // The reader refuses "children" on a kind that is no panel, even when empty, so the key
        // appears only with entries.
        if (!children.empty()) j["children"] = children;
    }
    return j;
}

ojson SectionJson(const WidgetAnimationSection& s, bool transform) {
    // The position in these lists is the channel index, in the same order as in the reader's
    // ReadChannels. A section may hold at most seven transform or four colour channels, or the
    // index would run past the names.
    static const char* const kTransform[] = {"TranslationX", "TranslationY", "Angle", "ScaleX", "ScaleY", "ShearX", "ShearY"};
    static const char* const kColour[] = {"Red", "Green", "Blue", "Alpha"};
    ojson j;
    j["StartTime"] = FloatJson(s.StartTime);
    j["EndTime"] = FloatJson(s.EndTime);
    j["CompletionMode"] = ShortEnumName(*StaticEnumOf(EMovieSceneCompletionMode{}), static_cast<int64_t>(s.CompletionMode));
    ojson channels = ojson::object();
    for (size_t i = 0; i < s.Channels.size(); ++i) {
        // Leaving out an empty channel loses nothing, since the reader creates the full set of
        // channels before it fills in keys.
        if (s.Channels[i].Keys.empty()) continue;
        ojson keys = ojson::array();
        // ReadKey maps array entries to fields by position, so these six must keep its order.
        for (const RichCurveKey& k : s.Channels[i].Keys)
            keys.push_back(ojson::array({FloatJson(k.Time), FloatJson(k.Value),
                                         ShortEnumName(*StaticEnumOf(ERichCurveInterpMode{}), static_cast<int64_t>(k.InterpMode)),
                                         FloatJson(k.ArriveTangent), FloatJson(k.LeaveTangent),
                                         ShortEnumName(*StaticEnumOf(ERichCurveTangentMode{}), static_cast<int64_t>(k.TangentMode))}));
        channels[transform ? kTransform[i] : kColour[i]] = keys;
    }
    j["channels"] = channels;
    return j;
}

// Flattens bindings into one track list: a binding with two tracks and another with one give three
// entries, each naming its widget. The reader groups them again by that name.
ojson AnimationJson(const WidgetAnimation& a) {
    ojson j;
    j["name"] = a.GetName();
    j["StartTime"] = FloatJson(a.StartTime);
    j["EndTime"] = FloatJson(a.EndTime);
    ojson tracks = ojson::array();
    for (const WidgetAnimationBinding& b : a.Bindings)
        for (const WidgetAnimationTrack& t : b.Tracks) {
            ojson track;
            track["widget"] = b.WidgetName.str();
            track["property"] = t.PropertyName.str();
            const bool transform = t.Kind == EWidgetTrackKind::Transform2D;
            // A single section is merged into its track. None or several go under "sections",
            // because the reader takes a track without that key as exactly one section.
            if (t.Sections.size() == 1) {
                const ojson section = SectionJson(t.Sections[0], transform);
                for (const auto& [key, value] : section.items()) track[key] = value;
            } else {
                ojson sections = ojson::array();
                for (const WidgetAnimationSection& s : t.Sections) sections.push_back(SectionJson(s, transform));
                track["sections"] = sections;
            }
            tracks.push_back(track);
        }
    j["tracks"] = tracks;
    return j;
}

// One line, with a space after each separator.
std::string Flat(const ojson& v) {
    if (!v.is_structured()) return v.dump();
    std::string out = v.is_array() ? "[" : "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        out += first ? "" : ", ";
        first = false;
        // Passing the key through JSON quotes and escapes it.
        if (v.is_object()) out += ojson(it.key()).dump() + ": ";
        out += Flat(*it);
    }
    return out + (v.is_array() ? "]" : "}");
}

// The caller has already written the indent or key before the value, so the first line gets no
// padding and the last no newline.
void Print(const ojson& v, std::ostream& out, int indent) {
    const std::string flat = Flat(v);
    // The width is that of the value plus its indent, without the key. At indent 4 a value of 116
    // characters stays on one line, and a structured one of 117 is split.
    if (!v.is_structured() || flat.size() + static_cast<size_t>(indent) <= 120) {
        out << flat;
        return;
    }
    const std::string pad(static_cast<size_t>(indent) + 2, ' ');
    if (v.is_array()) {
        out << "[\n";
        for (size_t i = 0; i < v.size(); ++i) {
            out << pad;
            Print(v[i], out, indent + 2);
            out << (i + 1 < v.size() ? ",\n" : "\n");
        }
        out << std::string(static_cast<size_t>(indent), ' ') << "]";
        return;
    }
    out << "{\n";
    // items() gives no position, so this counts entries to leave the comma off the last.
    size_t i = 0;
    for (const auto& [key, value] : v.items()) {
        out << pad << ojson(key).dump() << ": ";
        Print(value, out, indent + 2);
        out << (++i < v.size() ? ",\n" : "\n");
    }
    out << std::string(static_cast<size_t>(indent), ' ') << "}";
}

}  // namespace

ojson WidgetTreeToJson(const UserWidget& widget) {
    ojson j;
    j["_class"] = widget.GetClass()->GetPathName();
    // Which widget or animation each reflected member of the instance refers to.
    ojson members = ojson::object();
    // Stops below UserWidget, so only members added by derived classes are listed.
    for (const Class* c = widget.GetClass(); c && c != UserWidget::StaticClass(); c = c->GetSuperClass())
        for (const auto& p : c->OwnProperties()) {
            const TypeDesc& type = p->Type();
            if (type.kind != TypeKind::Object || !type.getObject || !type.objectClass) continue;
            Class* target = type.objectClass();
            if (!target->IsChildOf(Widget::StaticClass()) && !target->IsChildOf(WidgetAnimation::StaticClass())) continue;
            const Object* o = type.getObject(p->ValuePtr(const_cast<UserWidget*>(&widget)));
            // A member that refers to nothing is shown as null rather than dropped. Both branches
            // are wrapped to give the conditional one type.
            members[p->GetName()] = o ? ojson(o->GetName()) : ojson(nullptr);
        }
    j["_members"] = members;
    // Animations belong to the class, not the instance; the result is tested for null before use.
    const WidgetClassData* data = FindWidgetClassData(widget.GetClass());
    const LinearColor& tint = widget.ColorAndOpacity;
    // The tint is the instance's current one, in the r, g, b, a order that ReadColourField takes.
    j["ColorAndOpacity"] = ojson::array({FloatJson(tint.R), FloatJson(tint.G), FloatJson(tint.B), FloatJson(tint.A)});
    if (const Widget* root = widget.GetRootWidget()) j["root"] = WidgetJson(*root, widget);
    if (data && !data->Animations.empty()) {
        ojson animations = ojson::array();
        for (const ObjectRef<WidgetAnimation>& a : data->Animations)
            if (a) animations.push_back(AnimationJson(*a));
        j["animations"] = animations;
    }
    return j;
}

void PrintReadableJson(const ojson& value, std::ostream& out) {
    Print(value, out, 0);
    out << "\n";
}

}  // namespace veska
