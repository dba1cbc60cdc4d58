/*
 * Reads JSON values into the properties of UI widgets and their slots, and writes those properties
 * back as JSON. A table gives each class its named fields, and a field's reader and writer come
 * from the codec for the property's C++ type. ReadWidgetFields collects the fields along the
 * target's class chain, finds each key among them and calls its reader, which descends through
 * struct codecs to plain values. A bad value throws a ValueError that gains a key or an index at
 * the levels it passes. Nothing is rolled back: properties set before the error keep their new
 * values.
 */
#include "engine/content/WidgetFields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <type_traits>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/object/Class.h"
#include "engine/object/Dependency.h"
#include "engine/object/Enum.h"
#include "engine/ui/BackgroundBlur.h"
#include "engine/ui/Border.h"
#include "engine/ui/BoxPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScaleBox.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UserWidget.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/ui/WrapBox.h"

namespace veska {
namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;
using Ctx = WidgetFieldContext;

// The path is left blank because the reader doesn't know where its value sits; callers add that
// with Within as the error passes them. Being noreturn, it lets the code after a failed check rely
// on the value having the right form.
[[noreturn]] void Fail(const std::string& expected, const json& got) {
    throw ValueError("", "expected " + expected + ", got " + DescribeJson(got));
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// ---- Values: Codec<T>::Read writes into a value (keeping what the JSON leaves out of a struct),
// Codec<T>::Write gives the JSON that reads back the same value. ----

template <class T, class Enable = void>
struct Codec;

float ReadFloat(const json& v) {
    float out = 0.f;
    if (!JsonToFloat(v, out)) Fail("a number", v);
    return out;
}

// Reads an array of `n` floats.
void ReadFloats(const json& v, float* out, size_t n) {
    // The caller must have checked that v is an array of at least n elements, since indexing a
    // const json array past its end is undefined.
    for (size_t i = 0; i < n; ++i) {
        try {
            out[i] = ReadFloat(v[i]);
        } catch (const ValueError& e) {
            // Adds the index to the error's path. A bad second number in a canvas slot's Alignment
            // gets [1] here and .Alignment in ReadWidgetFields.
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
}

// The general Codec is declared but not defined, so a field whose type has no specialization fails
// to compile. Read takes the context everywhere, so that struct codecs can hand it down to the
// object references inside them, which look up used assets in it.
template <>
struct Codec<float> {
    static void Read(float& out, const json& v, const Ctx&) { out = ReadFloat(v); }
    static ojson Write(float v) { return FloatJson(v); }
};
template <>
struct Codec<int32_t> {
    static void Read(int32_t& out, const json& v, const Ctx&) {
        if (!JsonToInt32(v, out)) Fail("an integer", v);
    }
    static ojson Write(int32_t v) { return v; }
};
template <>
struct Codec<bool> {
    // Numbers and strings are refused, so 1 or "true" is an error and not a truth value.
    static void Read(bool& out, const json& v, const Ctx&) {
        if (!v.is_boolean()) Fail("true or false", v);
        out = v.get<bool>();
    }
    static ojson Write(bool v) { return v; }
};
template <>
struct Codec<Name> {
    static void Read(Name& out, const json& v, const Ctx&) {
        if (!v.is_string()) Fail("a name", v);
        out = Name(v.get<std::string>());
    }
    static ojson Write(const Name& v) { return v.str(); }
};
template <>
struct Codec<Text> {
    // A plain string, or a localizable literal {"namespace", "key", "source"}.
    static void Read(Text& out, const json& v, const Ctx&) {
        if (v.is_string()) {
            out = Text::FromString(v.get<std::string>());
            return;
        }
        // contains has to come before v["source"], because operator[] on a const object with a
        // missing key is undefined.
        if (!v.is_object() || !v.contains("source") || !v["source"].is_string())
            Fail("a text (a string, or an object with \"namespace\", \"key\" and \"source\")", v);
        // Unlike the struct reader, this one has no exception for keys that begin with an
        // underscore: a note inside a text object is an error. The loop also makes sure each part
        // is a string, which the value and get calls below need in order not to throw the JSON
        // library's own type error.
        for (const auto& [key, part] : v.items()) {
            if (key != "namespace" && key != "key" && key != "source") throw ValueError("." + key, "a text has no such field (fields: namespace, key, source)");
            if (!part.is_string()) throw ValueError("." + key, "expected a string, got " + DescribeJson(part));
        }
        // Only source is required; namespace and key may be left out.
        out = Text::Localized(v.value("namespace", ""), v.value("key", ""), v["source"].get<std::string>());
    }
    // A text that isn't localized is written as a plain string, the form that Read turns back into
    // one with FromString.
    static ojson Write(const Text& v) {
        if (!v.IsLocalized()) return v.ToString();
        ojson j;
        j["namespace"] = v.Namespace();
        j["key"] = v.Key();
        j["source"] = v.ToString();
        return j;
    }
};
template <>
struct Codec<Vector2D> {
    static void Read(Vector2D& out, const json& v, const Ctx&) {
        if (!v.is_array() || v.size() != 2) Fail("[x, y]", v);
        float f[2];
        ReadFloats(v, f, 2);
        out = {f[0], f[1]};
    }
    static ojson Write(const Vector2D& v) { return ojson::array({FloatJson(v.X), FloatJson(v.Y)}); }
};
template <>
struct Codec<LinearColor> {
    static void Read(LinearColor& out, const json& v, const Ctx&) {
        if (!v.is_array() || v.size() != 4) Fail("a linear colour [r, g, b, a]", v);
        float f[4];
        ReadFloats(v, f, 4);
        out = {f[0], f[1], f[2], f[3]};
    }
    static ojson Write(const LinearColor& c) { return ojson::array({FloatJson(c.R), FloatJson(c.G), FloatJson(c.B), FloatJson(c.A)}); }
};
template <>
struct Codec<Margin> {
    // 4, [horizontal, vertical] or [left, top, right, bottom].
    static void Read(Margin& out, const json& v, const Ctx&) {
        // The single number is tested first because the array check below would reject it.
        if (v.is_number()) {
            out = Margin(ReadFloat(v));
            return;
        }
        if (!v.is_array() || (v.size() != 2 && v.size() != 4)) Fail("a margin (a number, [horizontal, vertical] or [left, top, right, bottom])", v);
        float f[4];
        ReadFloats(v, f, v.size());
        // With two elements only f[0] and f[1] have been filled, so the choice must follow
        // v.size(): [8, 4] gives Margin(8, 4), and f[2] and f[3] are never read.
        out = v.size() == 2 ? Margin(f[0], f[1]) : Margin(f[0], f[1], f[2], f[3]);
    }
    // Writes all four sides, whichever of the shorter forms was read.
    static ojson Write(const Margin& m) {
        return ojson::array({FloatJson(m.Left), FloatJson(m.Top), FloatJson(m.Right), FloatJson(m.Bottom)});
    }
};
template <>
struct Codec<Anchors> {
    // 0.5, [x, y] (both anchors at one point) or [minX, minY, maxX, maxY].
    static void Read(Anchors& out, const json& v, const Ctx&) {
        if (v.is_number()) {
            out = Anchors(ReadFloat(v));
            return;
        }
        if (!v.is_array() || (v.size() != 2 && v.size() != 4)) Fail("anchors (a number, [x, y] or [minX, minY, maxX, maxY])", v);
        float f[4];
        ReadFloats(v, f, v.size());
        // As for margins, the two-element form leaves f[2] and f[3] unset and must not touch them.
        out = v.size() == 2 ? Anchors(f[0], f[1]) : Anchors(f[0], f[1], f[2], f[3]);
    }
    static ojson Write(const Anchors& a) {
        return ojson::array({FloatJson(a.Minimum.X), FloatJson(a.Minimum.Y), FloatJson(a.Maximum.X), FloatJson(a.Maximum.Y)});
    }
};
// Covers every enum type through one partial specialization. The E{} argument carries no meaning
// as a value; its type selects the Enum whose names are used. Write gives the name without its
// scope, which ReadEnumName accepts.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(E& out, const json& v, const Ctx&) { out = static_cast<E>(ReadEnumName(*StaticEnumOf(E{}), v)); }
    static ojson Write(E v) { return ShortEnumName(*StaticEnumOf(E{}), static_cast<int64_t>(v)); }
};
template <>
struct Codec<ObjectRef<Object>> {
    // A used-asset number of the class, or an object path ("/Game/UI/Images/T_X.T_X", or without the
    // repeated name).
    static void Read(ObjectRef<Object>& out, const json& v, const Ctx& ctx) {
        // null clears the reference. This differs from leaving the key out, which keeps the
        // reference already there.
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (v.is_number_integer()) {
            // The cast gives null when the context has no class or one that isn't a DynamicClass.
            // The count is then 0, so every number is refused below before cls is used.
            auto* cls = dynamic_cast<DynamicClass*>(ctx.widgetClass);
            const size_t count = cls ? cls->UsedAssets.size() : 0;
            // A huge unsigned number reads as no used asset, not as a negative one.
            const int64_t n = v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max() : v.get<int64_t>();
            // With three used assets, 0 to 2 pass, while 3 and -1 are refused.
            if (n < 0 || static_cast<size_t>(n) >= count)
                throw ValueError("", "no used asset " + std::to_string(n) + " (the class has " + std::to_string(count) + ")");
            // The number is in range but its slot is empty. The class's asset list is fetched only
            // to put the asset's path into the message; if the class gives no list, or one too
            // short, the message does without the path.
            if (!cls->UsedAssets[static_cast<size_t>(n)]) {
                std::vector<DependencyRecord> records;
                if (cls->Info().usedAssetList) cls->Info().usedAssetList(records);
                const std::string path = static_cast<size_t>(n) < records.size() ? " (" + records[static_cast<size_t>(n)].Object.ObjectPath() + ")" : "";
                throw ValueError("", "used asset " + std::to_string(n) + path + " is not loaded (no such asset in the manifest?)");
            }
            out = cls->UsedAssets[static_cast<size_t>(n)];
            return;
        }
        if (!v.is_string()) Fail("a used-asset number or an asset path", v);
        std::string path = v.get<std::string>();
        Object* found = FindObjectByPath(path);
        // The path is tried as written first, then with its last segment repeated after a dot:
        // /Game/UI/Images/T_X becomes /Game/UI/Images/T_X.T_X. Without a slash, rfind gives npos,
        // and adding 1 wraps it to 0, so the whole string is repeated. A path that already has a
        // dot gets no second try.
        if (!found && path.find('.') == std::string::npos) found = FindObjectByPath(path + "." + path.substr(path.rfind('/') + 1));
        if (!found) throw ValueError("", "no asset " + Quote(path));
        out = found;
    }
    // Writes the path, not the used-asset number, so the result can be read back without the class
    // whose list the number counts in.
    static ojson Write(const ObjectRef<Object>& o) { return o ? ojson(o->GetPathName()) : ojson(nullptr); }
};

// Structs: their fields by name; what the JSON leaves out keeps its value.
template <class S>
struct StructField {
    // One named member of S with its type hidden behind two functions, so that members of
    // different types fit in one list. Both must be set, as WriteStruct calls write on each entry.
    const char* name;
    std::function<void(S&, const json&, const Ctx&)> read;
    std::function<ojson(const S&)> write;
};
// T is deduced from the member pointer and picks the codec, so a change of the member's type
// changes the accepted JSON too.
template <class S, class T>
StructField<S> Member(const char* name, T S::*p) {
    return {name, [p](S& s, const json& v, const Ctx& c) { Codec<T>::Read(s.*p, v, c); }, [p](const S& s) { return Codec<T>::Write(s.*p); }};
}
template <class S>
void ReadStruct(S& s, const json& v, const Ctx& c, const std::vector<StructField<S>>& fields, const char* typeName) {
    if (!v.is_object()) Fail(std::string("an object with the fields of ") + typeName, v);
    for (const auto& [key, value] : v.items()) {
        // Keys that begin with an underscore are skipped without a look at their values, which
        // leaves room for notes in the data.
        if (key.starts_with("_")) continue;
        const StructField<S>* field = nullptr;
        for (const StructField<S>& f : fields)
            if (key == f.name) field = &f;
        // An unknown key is an error, so a misspelt field can't silently keep its old value. The
        // message lists the names that would have been accepted.
        if (!field) {
            std::vector<std::string> names;
            for (const StructField<S>& f : fields) names.emplace_back(f.name);
            throw ValueError("." + key, std::string(typeName) + " has no such field (fields: " + Joined(names) + ")");
        }
        try {
            field->read(s, value, c);
        } catch (const ValueError& e) {
            throw e.Within("." + key);
        }
    }
}
template <class S>
ojson WriteStruct(const S& s, const std::vector<StructField<S>>& fields) {
    // ordered_json keeps the order of insertion, so the output follows the order of the field
    // list, whereas a plain json object would sort its keys.
    ojson j = ojson::object();
    for (const StructField<S>& f : fields) j[f.name] = f.write(s);
    return j;
}

// Makes the codec of a struct from its list of members. The list is variadic because the Member
// calls contain commas, and it is a function-local static, so it is built once, on first use.
// #Type puts the struct's name into the error messages.
#define VESKA_STRUCT_CODEC(Type, ...)                                                                      \
    template <>                                                                                            \
    struct Codec<Type> {                                                                                   \
        static const std::vector<StructField<Type>>& Fields() {                                            \
            static const std::vector<StructField<Type>> fields{__VA_ARGS__};                               \
            return fields;                                                                                 \
        }                                                                                                  \
        static void Read(Type& out, const json& v, const Ctx& c) { ReadStruct(out, v, c, Fields(), #Type); } \
        static ojson Write(const Type& v) { return WriteStruct(v, Fields()); }                             \
    };

template <>
struct Codec<SlateBrush> {
    // Written out by hand because Asset isn't a member of the brush: it is a check on
    // ResourceObject, which the macro's codecs have no place for.
    static const std::vector<StructField<SlateBrush>>& Fields() {
        static const std::vector<StructField<SlateBrush>> fields{
            Member("ResourceObject", &SlateBrush::ResourceObject), Member("ImageSize", &SlateBrush::ImageSize),
            Member("TintColor", &SlateBrush::TintColor), Member("DrawAs", &SlateBrush::DrawAs), Member("Margin", &SlateBrush::Margin),
            // The name of the asset the brush shows, beside its used-asset number: the file then reads
            // against its design, and a number that names another asset is caught.
            {"Asset", [](SlateBrush&, const json& v, const Ctx&) {
                 // Checks the type only. The comparison can't be made here, because a json object
                 // gives its keys in sorted order, so Asset comes before ResourceObject and the
                 // brush may still show its old asset.
                 if (!v.is_string()) Fail("the name of the brush's asset", v);
             },
             [](const SlateBrush& b) { return b.ResourceObject ? ojson(b.ResourceObject->GetName()) : ojson(nullptr); }}};
        return fields;
    }
    static void Read(SlateBrush& out, const json& v, const Ctx& c) {
        ReadStruct(out, v, c, Fields(), "SlateBrush");
        // From here all fields have been read, so the name is compared with the final asset, even
        // one the brush held before and the JSON left out. The get below can rely on a string,
        // since the Asset reader has refused anything else. A brush without an asset matches the
        // name "nothing".
        if (!v.contains("Asset")) return;
        const std::string named = v["Asset"].get<std::string>();
        const std::string shown = out.ResourceObject ? out.ResourceObject->GetName() : std::string("nothing");
        if (named != shown) throw ValueError(".Asset", "names " + Quote(named) + ", but the brush shows " + Quote(shown));
    }
    static ojson Write(const SlateBrush& v) {
        ojson j = WriteStruct(v, Fields());
        j.erase("Asset");  // the dump names the asset by its path already
        return j;
    }
};
// The codecs stand in order of use: a specialization has to be declared before the first code that
// needs it, so a struct comes after the structs it contains.
VESKA_STRUCT_CODEC(SlateFontInfo, Member("TypefaceFontName", &SlateFontInfo::TypefaceFontName), Member("Size", &SlateFontInfo::Size))
VESKA_STRUCT_CODEC(WidgetTransform, Member("Translation", &WidgetTransform::Translation), Member("Scale", &WidgetTransform::Scale),
                   Member("Shear", &WidgetTransform::Shear), Member("Angle", &WidgetTransform::Angle))
VESKA_STRUCT_CODEC(ButtonStyle, Member("Normal", &ButtonStyle::Normal), Member("Hovered", &ButtonStyle::Hovered),
                   Member("Pressed", &ButtonStyle::Pressed), Member("Disabled", &ButtonStyle::Disabled),
                   Member("NormalPadding", &ButtonStyle::NormalPadding), Member("PressedPadding", &ButtonStyle::PressedPadding))
VESKA_STRUCT_CODEC(ProgressBarStyle, Member("BackgroundImage", &ProgressBarStyle::BackgroundImage),
                   Member("FillImage", &ProgressBarStyle::FillImage), Member("MarqueeImage", &ProgressBarStyle::MarqueeImage))

template <>
struct Codec<SlateChildSize> {
    // "Automatic", "Fill" (a share of 1), or {"SizeRule": "Fill", "Value": 2}.
    static const std::vector<StructField<SlateChildSize>>& Fields() {
        static const std::vector<StructField<SlateChildSize>> fields{Member("SizeRule", &SlateChildSize::SizeRule),
                                                                     Member("Value", &SlateChildSize::Value)};
        return fields;
    }
    static void Read(SlateChildSize& out, const json& v, const Ctx& c) {
        // The short form sets SizeRule only; Value keeps what out held before the call.
        if (v.is_string()) {
            Codec<ESlateSizeRule>::Read(out.SizeRule, v, c);
            return;
        }
        ReadStruct(out, v, c, Fields(), "SlateChildSize");
    }
    static ojson Write(const SlateChildSize& v) { return WriteStruct(v, Fields()); }
};

#undef VESKA_STRUCT_CODEC

// ---- Fields of widgets and slots ----

template <class W, class T>
WidgetField Field(const char* name, T W::*p) {
    // The static_cast isn't checked at run time. It holds because a field is listed under W or a
    // class derived from it, and WidgetFieldsOf offers it only to objects with that class in their
    // chain.
    return {name, [p](Object& o, const json& v, const Ctx& c) { Codec<T>::Read(static_cast<W&>(o).*p, v, c); },
            [p](const Object& o) { return Codec<T>::Write(static_cast<const W&>(o).*p); }};
}
// A field inside a member struct (a canvas slot's LayoutData).
template <class W, class T>
WidgetField Nested(const char* name, T& (*at)(W&)) {
    // The accessor takes a mutable reference so that one function serves both directions. The
    // const_cast in the writer is there only to call it; the result is read, not changed.
    return {name, [at](Object& o, const json& v, const Ctx& c) { Codec<T>::Read(at(static_cast<W&>(o)), v, c); },
            [at](const Object& o) { return Codec<T>::Write(at(const_cast<W&>(static_cast<const W&>(o)))); }};
}

// The fields shared by slots that derive from AlignedSlot, followed by the slot's own. Each caller
// gets its own copy for its table entry.
std::vector<WidgetField> AlignedSlotFields(std::vector<WidgetField> more = {}) {
    std::vector<WidgetField> fields{Field("Padding", &AlignedSlot::Padding), Field("HorizontalAlignment", &AlignedSlot::HorizontalAlignment),
                                    Field("VerticalAlignment", &AlignedSlot::VerticalAlignment)};
    for (WidgetField& f : more) fields.push_back(std::move(f));
    return fields;
}

const std::map<const Class*, std::vector<WidgetField>>& FieldTable() {
    // Built on the first call and not changed afterwards, so pointers to its fields stay valid. A
    // class lists just the fields it adds, as WidgetFieldsOf brings in those of its base classes.
    // A property that isn't listed can't be set from JSON.
    static const std::map<const Class*, std::vector<WidgetField>> table = [] {
        std::map<const Class*, std::vector<WidgetField>> t;
        t[Widget::StaticClass()] = {Field("Visibility", &Widget::Visibility), Field("bIsEnabled", &Widget::bIsEnabled),
                                    Field("RenderTransform", &Widget::RenderTransform),
                                    Field("RenderTransformPivot", &Widget::RenderTransformPivot)};
        t[TextBlock::StaticClass()] = {Field("Text", &TextBlock::Text),
                                       Field("Font", &TextBlock::Font),
                                       Field("ColorAndOpacity", &TextBlock::ColorAndOpacity),
                                       Field("Justification", &TextBlock::Justification),
                                       Field("AutoWrapText", &TextBlock::AutoWrapText),
                                       Field("WrapTextAt", &TextBlock::WrapTextAt),
                                       Field("ShadowOffset", &TextBlock::ShadowOffset),
                                       Field("ShadowColorAndOpacity", &TextBlock::ShadowColorAndOpacity),
                                       Field("TextMargin", &TextBlock::TextMargin),
                                       Field("LineHeightPercentage", &TextBlock::LineHeightPercentage)};
        t[Image::StaticClass()] = {Field("Brush", &Image::Brush), Field("ColorAndOpacity", &Image::ColorAndOpacity)};
        t[Button::StaticClass()] = {Field("WidgetStyle", &Button::WidgetStyle), Field("ColorAndOpacity", &Button::ColorAndOpacity),
                                    Field("BackgroundColor", &Button::BackgroundColor)};
        t[ProgressBar::StaticClass()] = {Field("WidgetStyle", &ProgressBar::WidgetStyle), Field("Percent", &ProgressBar::Percent),
                                         Field("BarFillType", &ProgressBar::BarFillType),
                                         Field("FillColorAndOpacity", &ProgressBar::FillColorAndOpacity)};
        t[Border::StaticClass()] = {Field("Background", &Border::Background),
                                    Field("BrushColor", &Border::BrushColor),
                                    Field("ContentColorAndOpacity", &Border::ContentColorAndOpacity),
                                    Field("Padding", &Border::Padding),
                                    Field("HorizontalAlignment", &Border::HorizontalAlignment),
                                    Field("VerticalAlignment", &Border::VerticalAlignment)};
        t[ScaleBox::StaticClass()] = {Field("Stretch", &ScaleBox::Stretch), Field("StretchDirection", &ScaleBox::StretchDirection),
                                      Field("UserSpecifiedScale", &ScaleBox::UserSpecifiedScale)};
        t[WrapBox::StaticClass()] = {Field("InnerSlotPadding", &WrapBox::InnerSlotPadding), Field("WrapWidth", &WrapBox::WrapWidth),
                                     Field("bExplicitWrapWidth", &WrapBox::bExplicitWrapWidth)};
        t[WidgetSwitcher::StaticClass()] = {Field("ActiveWidgetIndex", &WidgetSwitcher::ActiveWidgetIndex)};
        t[BackgroundBlur::StaticClass()] = {Field("BlurStrength", &BackgroundBlur::BlurStrength)};
        t[UserWidget::StaticClass()] = {Field("ColorAndOpacity", &UserWidget::ColorAndOpacity), Field("Padding", &UserWidget::Padding)};

        // Canvas slots: Offsets, or the shorthands Position and Size (offsets left/top and right/bottom).
        t[CanvasPanelSlot::StaticClass()] = {
            Nested<CanvasPanelSlot, Margin>("Offsets", [](CanvasPanelSlot& s) -> Margin& { return s.LayoutData.Offsets; }),
            Nested<CanvasPanelSlot, Anchors>("Anchors", [](CanvasPanelSlot& s) -> Anchors& { return s.LayoutData.Anchors; }),
            Nested<CanvasPanelSlot, Vector2D>("Alignment", [](CanvasPanelSlot& s) -> Vector2D& { return s.LayoutData.Alignment; }),
            Field("ZOrder", &CanvasPanelSlot::ZOrder),
            Field("bAutoSize", &CanvasPanelSlot::bAutoSize),
            {"Position",
             [](Object& o, const json& v, const Ctx& c) {
                 // Position and Size sort after Offsets in a json object, so when both forms are
                 // given the shorthand is applied last. Neither has a writer, as Offsets already
                 // carries the values; code that writes fields must test for an empty write
                 // function before calling it.
                 Vector2D p;
                 Codec<Vector2D>::Read(p, v, c);
                 static_cast<CanvasPanelSlot&>(o).SetPosition(p);
             },
             {}},
            {"Size",
             [](Object& o, const json& v, const Ctx& c) {
                 Vector2D s;
                 Codec<Vector2D>::Read(s, v, c);
                 static_cast<CanvasPanelSlot&>(o).SetSize(s);
             },
             {}}};
        // Listed under the base class, so slots derived from BoxSlotBase find these fields through
        // their class chain.
        t[BoxSlotBase::StaticClass()] = AlignedSlotFields({Field("Size", &BoxSlotBase::Size)});
        t[WrapBoxSlot::StaticClass()] = AlignedSlotFields({Field("bFillEmptySpace", &WrapBoxSlot::bFillEmptySpace)});
        for (Class* aligned : {OverlaySlot::StaticClass(), ScaleBoxSlot::StaticClass(), WidgetSwitcherSlot::StaticClass(),
                               ButtonSlot::StaticClass(), BackgroundBlurSlot::StaticClass()})
            t[aligned] = AlignedSlotFields();
        return t;
    }();
    return table;
}

}  // namespace

float ReadFloatField(const json& value) { return ReadFloat(value); }

LinearColor ReadColourField(const json& value) {
    LinearColor c;
    // An empty context will do, because the colour codec doesn't use it.
    Codec<LinearColor>::Read(c, value, Ctx{});
    return c;
}

// Goes through the shortest text that reads back as the same float, so 0.1f is written as 0.1 and
// not as 0.10000000149011612, which a direct conversion to double would give.
ojson FloatJson(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, result.ptr, shortest);
    // Whole numbers below 1e9 in size become integers, so 2.f is written as 2 and not 2.0. The
    // bound keeps the cast to int64_t well within range; larger values, infinities and NaN stay
    // doubles.
    if (shortest == std::floor(shortest) && std::fabs(shortest) < 1e9) return static_cast<int64_t>(shortest);
    return shortest;
}

// Accepts three spellings: for an enumerator E::A_Left these are E::A_Left, A_Left and Left. The
// short form starts after the first underscore. Should two enumerators share one, the first in the
// enum's order wins. A value that isn't a string matches nothing and ends in the error, with the
// full list of choices.
int64_t ReadEnumName(const Enum& e, const json& value) {
    std::vector<std::string> choices;
    for (const auto& [name, v] : e.Enums()) {
        std::string full = name.str();
        if (const size_t colons = full.rfind("::"); colons != std::string::npos) full = full.substr(colons + 2);
        // Names ending in _MAX are neither accepted nor offered in the message.
        if (full.ends_with("_MAX")) continue;
        const size_t underscore = full.find('_');
        const std::string brief = underscore == std::string::npos ? full : full.substr(underscore + 1);
        if (value.is_string() && (value.get<std::string>() == full || value.get<std::string>() == brief || value.get<std::string>() == name.str()))
            return v;
        choices.push_back(full);
    }
    throw ValueError("", "expected a name of " + e.GetName() + " (" + Joined(choices) + "), got " + DescribeJson(value));
}

std::string ShortEnumName(const Enum& e, int64_t value) {
    std::string full = e.GetNameByValue(value).str();
    if (const size_t colons = full.rfind("::"); colons != std::string::npos) full = full.substr(colons + 2);
    return full;
}

std::vector<const WidgetField*> WidgetFieldsOf(const Object& target) {
    std::vector<const Class*> chain;
    // Inserting at the front puts the root class first and the target's own class last, an order
    // ReadWidgetFields depends on.
    for (const Class* c = target.GetClass(); c; c = c->GetSuperClass()) chain.insert(chain.begin(), c);
    std::vector<const WidgetField*> fields;
    for (const Class* c : chain)
        if (auto it = FieldTable().find(c); it != FieldTable().end())
            for (const WidgetField& f : it->second) fields.push_back(&f);
    return fields;
}

void ReadWidgetFields(Object& target, const json& fields, const WidgetFieldContext& context, const std::vector<std::string>& structuralKeys) {
    if (!fields.is_object()) Fail("an object", fields);
    const std::vector<const WidgetField*> known = WidgetFieldsOf(target);
    for (const auto& [key, value] : fields.items()) {
        if (key.starts_with("_")) continue;
        // Structural keys are left for the caller to handle, but they appear in the list of names
        // when an unknown key is reported.
        bool structural = false;
        for (const std::string& s : structuralKeys) structural = structural || s == key;
        if (structural) continue;
        const WidgetField* field = nullptr;
        // The loop doesn't stop at the first match, so when a base and a derived class list the
        // same name, the derived class's field is used.
        for (const WidgetField* f : known)
            if (f->name == key) field = f;
        if (!field) {
            std::vector<std::string> names = structuralKeys;
            for (const WidgetField* f : known) names.push_back(f->name);
            throw ValueError("." + key, target.GetClass()->GetName() + " has no such field (fields: " + Joined(names) + ")");
        }
        try {
            field->read(target, value, context);
        } catch (const ValueError& e) {
            throw e.Within("." + key);
        }
    }
}

}  // namespace veska
