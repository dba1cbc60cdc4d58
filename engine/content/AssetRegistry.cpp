#include "engine/content/AssetRegistry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/JsonValue.h"
#include "engine/content/StandInPicture.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/object/Struct.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Assets.h"

namespace veska {
namespace {

using nlohmann::json;

// Manifest references name other assets by object path.
class PathResolver final : public ReferenceResolver {
public:
    // Looks among all existing objects, not just the manifest's, so a value may also name an
    // object made elsewhere. It finds manifest assets only because Load resolves values after the
    // first pass has made them.
    Object* Resolve(const std::string& reference, std::string& error) override {
        Object* object = FindObjectByPath(reference);
        if (!object) error = "no asset " + Quote(reference);
        return object;
    }
};

// Stores a stand-in value into a member of that name when the asset class has one of that kind:
// an int32 or float, or the engine struct of that name (matched by name, so the registry needs no
// reflection of its own for the maths types).
void SetIfPresent(Object* object, const char* member, int32_t value) {
    Property* p = object->FindProperty(Name(member));
    // The kind is tested before the cast because ValuePtr yields untyped memory: writing an int32
    // into a member of another kind would corrupt it. A missing or different member is passed over
    // silently, since not every asset class has one.
    if (p && p->Type().kind == TypeKind::Int) *static_cast<int32_t*>(p->ValuePtr(object)) = value;
}
void SetIfPresent(Object* object, const char* member, float value) {
    Property* p = object->FindProperty(Name(member));
    if (p && p->Type().kind == TypeKind::Float) *static_cast<float*>(p->ValuePtr(object)) = value;
}
template <class T>
void SetStructIfPresent(Object* object, const char* member, const char* structName, const T& value) {
    Property* p = object->FindProperty(Name(member));
    // The cast is unchecked, so the struct's name and its size must both match T before the
    // assignment. The size test catches a registered struct that shares the name but not the
    // layout size.
    if (p && p->Type().kind == TypeKind::Struct && p->Type().structType()->GetName() == structName &&
        p->Type().structType()->GetOps().size == sizeof(T))
        *static_cast<T*>(p->ValuePtr(object)) = value;
}

LinearColor ReadColour(const json& v, const std::string& what) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        throw ValueError("", what + ": expected [r, g, b] or [r, g, b, a], got " + DescribeJson(v));
    // Alpha starts at 1 and is overwritten only by a fourth element, so [1, 0, 0] gives the opaque
    // colour (1, 0, 0, 1).
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < v.size(); ++i)
        if (!JsonToFloat(v[i], c[i])) throw ValueError("", what + ": expected [r, g, b] or [r, g, b, a], got " + DescribeJson(v));
    return {c[0], c[1], c[2], c[3]};
}

Vector ReadVector(const json& v, const std::string& what) {
    float c[3] = {};
    // The array and size tests come first, and || stops at the first failure, so the elements are
    // indexed only when all three exist.
    if (!v.is_array() || v.size() != 3 || !JsonToFloat(v[0], c[0]) || !JsonToFloat(v[1], c[1]) || !JsonToFloat(v[2], c[2]))
        throw ValueError("", what + ": expected [x, y, z], got " + DescribeJson(v));
    return {c[0], c[1], c[2]};
}

// "bones": [{"name": "root"}, {"name": "head", "parent": "root", "location": [0, 0, 50], "rotation": [0, 0, 0]}]
// A parent is named and must come earlier in the list, so the hierarchy cannot loop.
std::vector<AssetBone> ReadBones(const json& list) {
    if (!list.is_array()) throw ValueError("", "\"bones\": expected an array, got " + DescribeJson(list));
    std::vector<AssetBone> bones;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "\"bones\"[" + std::to_string(i) + "]";
        const json& b = list[i];
        if (!b.is_object()) throw ValueError("", at + ": expected an object, got " + DescribeJson(b));
        // Unknown keys are rejected so that a misspelt optional field, such as "postion" for the
        // location, is reported instead of silently leaving the default pose.
        for (const auto& [key, value] : b.items())
            if (key != "name" && key != "parent" && key != "location" && key != "rotation") throw ValueError("", at + ": unknown field " + Quote(key));
        AssetBone bone;
        if (!b.contains("name") || !b["name"].is_string() || b["name"].get<std::string>().empty())
            throw ValueError("", at + ": \"name\": expected a bone name");
        bone.name = b["name"].get<std::string>();
        // Parents are looked up by name, so a name must stand for one bone only; a duplicate would
        // make later "parent" fields ambiguous.
        for (const AssetBone& other : bones)
            if (other.name == bone.name) throw ValueError("", at + ": \"name\": " + Quote(bone.name) + " is listed twice");
        if (b.contains("parent")) {
            if (!b["parent"].is_string()) throw ValueError("", at + ": \"parent\": expected a bone name, got " + DescribeJson(b["parent"]));
            const std::string parent = b["parent"].get<std::string>();
            // The loop ends at the first match because bone.parent then is no longer negative.
            // With "root" at index 0, a bone whose parent is "root" gets 0. The bone itself is not
            // in the list yet, so naming itself, or giving the first bone a parent, fails the
            // check below.
            for (size_t p = 0; p < bones.size() && bone.parent < 0; ++p)
                if (bones[p].name == parent) bone.parent = static_cast<int32_t>(p);
            if (bone.parent < 0) throw ValueError("", at + ": \"parent\": no earlier bone " + Quote(parent));
        } else if (!bones.empty()) {
            throw ValueError("", at + ": \"parent\": missing (only the first bone is the root)");
        }
        if (b.contains("location")) bone.pose.Location = ReadVector(b["location"], at + ": \"location\"");
        if (b.contains("rotation")) {
            const Vector r = ReadVector(b["rotation"], at + ": \"rotation\"");
            // The three numbers go into the rotation's fields in the order written, with no
            // conversion here.
            bone.pose.Rotation = {r.X, r.Y, r.Z};
        }
        bones.push_back(std::move(bone));
    }
    return bones;
}

// Fills info from the entry's optional fields; a field that is absent leaves the default in info.
// Values are written straight into info while they are checked, so after a throw it may be half
// filled and must be dropped, as Load does.
void ReadStandIns(AssetInfo& info, const json& entry) {
    if (entry.contains("size")) {
        const json& s = entry["size"];
        // Both sides must be whole numbers from 1 to 16384. Since they are accepted or refused
        // together, later code can test sizeX alone to learn whether a size was given.
        if (!s.is_array() || s.size() != 2 || !JsonToInt32(s[0], info.sizeX) || !JsonToInt32(s[1], info.sizeY) || info.sizeX <= 0 ||
            info.sizeY <= 0 || info.sizeX > 16384 || info.sizeY > 16384)
            throw ValueError("", "\"size\": expected [width, height] in pixels, got " + DescribeJson(s));
    }
    if (entry.contains("look")) {
        const json& l = entry["look"];
        if (!l.is_object()) throw ValueError("", "\"look\": expected an object, got " + DescribeJson(l));
        if (l.contains("pattern") && !l["pattern"].is_string())
            throw ValueError("", "\"look\": \"pattern\": expected flat, checker, stripes, frame or band, got " + DescribeJson(l["pattern"]));
        // A look without a "pattern" is flat, so {"colour": [1, 0, 0]} is enough for a plain red
        // picture.
        const std::string pattern = l.contains("pattern") ? l["pattern"].get<std::string>() : "flat";
        if (pattern == "flat") info.look.pattern = AssetLook::Pattern::Flat;
        else if (pattern == "checker") info.look.pattern = AssetLook::Pattern::Checker;
        else if (pattern == "stripes") info.look.pattern = AssetLook::Pattern::Stripes;
        else if (pattern == "frame") info.look.pattern = AssetLook::Pattern::Frame;
        else if (pattern == "band") info.look.pattern = AssetLook::Pattern::Band;
        else throw ValueError("", "\"look\": unknown pattern " + Quote(pattern) + " (flat, checker, stripes, frame, band)");
        if (l.contains("colour")) info.look.colour = ReadColour(l["colour"], "\"look\".\"colour\"");
        if (l.contains("colour2")) info.look.colour2 = ReadColour(l["colour2"], "\"look\".\"colour2\"");
        // "band" goes with the band pattern and no other: this test demands it there, and the next
        // refuses it elsewhere, so a range that would have no effect is reported.
        if (info.look.pattern == AssetLook::Pattern::Band && !l.contains("band"))
            throw ValueError("", "\"look\".\"band\": missing (the band pattern's [top, bottom])");
        if (info.look.pattern != AssetLook::Pattern::Band && l.contains("band"))
            throw ValueError("", "\"look\".\"band\": only the band pattern has one, this look is " + Quote(pattern));
        if (l.contains("symbol")) {
            const json& sym = l["symbol"];
            // The index found for the name is cast directly to AssetLook::Symbol, so the order of
            // the symbol names must match the enum. Anything that is not a string becomes -1 and
            // gets the same message as an unknown name.
            const int symbol = sym.is_string() ? FindStandInSymbol(sym.get<std::string>()) : -1;
            if (symbol < 0) throw ValueError("", "\"look\".\"symbol\": expected one of " + std::string(StandInSymbolNames()) + ", got " + DescribeJson(sym));
            info.look.symbol = static_cast<AssetLook::Symbol>(symbol);
        }
        if (l.contains("band")) {
            const json& b = l["band"];
            // The range must satisfy 0 <= top < bottom <= 1: [0.25, 0.75] passes, while [0.5, 0.5]
            // is refused as empty and [0.75, 0.25] as reversed. The condition is written as a
            // negated whole, so a NaN fails it too.
            if (!b.is_array() || b.size() != 2 || !JsonToFloat(b[0], info.look.bandTop) || !JsonToFloat(b[1], info.look.bandBottom) ||
                !(info.look.bandTop >= 0.f && info.look.bandTop < info.look.bandBottom && info.look.bandBottom <= 1.f))
                throw ValueError("", "\"look\".\"band\": expected [top, bottom], fractions of the height from 0 to 1, got " + DescribeJson(b));
        }
    }
    if (entry.contains("duration")) {
        const json& d = entry["duration"];
        // Zero is accepted as a duration; only negative numbers and values that are not numbers
        // are refused.
        if (!JsonToFloat(d, info.duration) || info.duration < 0.f) throw ValueError("", "\"duration\": expected seconds, got " + DescribeJson(d));
    }
    // Spoken by the build's sound maker (tools/make_sounds.cpp); the engine only checks its type.
    if (entry.contains("speech") && !entry["speech"].is_string())
        throw ValueError("", "\"speech\": expected a text to speak, got " + DescribeJson(entry["speech"]));
    if (entry.contains("bounds")) {
        const json& b = entry["bounds"];
        if (!b.is_object()) throw ValueError("", "\"bounds\": expected an object, got " + DescribeJson(b));
        if (b.contains("origin")) info.boundsOrigin = ReadVector(b["origin"], "\"bounds\".\"origin\"");
        if (b.contains("extent")) info.boundsExtent = ReadVector(b["extent"], "\"bounds\".\"extent\"");
    }
    if (entry.contains("bones")) info.bones = ReadBones(entry["bones"]);
}

// The stand-in values go into the members the asset classes register under the usual names.
void ApplyStandIns(const AssetInfo& info, Object* object) {
    // Size and colour are set together, so a "look" in an entry without a "size" does not reach
    // StandInColor.
    if (info.sizeX > 0) {
        SetIfPresent(object, "SizeX", info.sizeX);
        SetIfPresent(object, "SizeY", info.sizeY);
        SetStructIfPresent(object, "StandInColor", "LinearColor", info.look.colour);
    }
    // Duration and bounds are written even when the entry gives none, so an object taken over from
    // an earlier registry gets the defaults back instead of keeping old values.
    SetIfPresent(object, "Duration", info.duration);
    SetIfPresent(object, "SequenceLength", info.duration);
    SetStructIfPresent(object, "BoundsOrigin", "Vector", info.boundsOrigin);
    SetStructIfPresent(object, "BoundsExtent", "Vector", info.boundsExtent);
    // The three arrays run in parallel: index i is the same bone in each, and a parent index
    // points into that same order. They are cleared first because the object may already hold
    // bones from an earlier load. An entry without bones leaves them as they are.
    if (auto* skeleton = Cast<Skeleton>(object); skeleton && !info.bones.empty()) {
        skeleton->BoneNames.clear();
        skeleton->ParentIndices.clear();
        skeleton->RefBonePose.clear();
        for (const AssetBone& bone : info.bones) {
            skeleton->BoneNames.emplace_back(bone.name);
            skeleton->ParentIndices.push_back(bone.parent);
            skeleton->RefBonePose.push_back(bone.pose);
        }
    }
}

// The class each used asset of the module's classes must have, by object path: an asset of another
// class would stop the program where the class's code takes it as that class.
std::map<std::string, std::pair<Class*, std::string>> ExpectedAssetClasses() {
    std::map<std::string, std::pair<Class*, std::string>> expected;
    for (const ClassInfo* info : RegisteredClasses()) {
        if (!info->usedAssetList) continue;
        std::vector<DependencyRecord> records;
        info->usedAssetList(records);
        // A record whose class cannot be found by its "Package.Class" path adds no expectation, so
        // its asset is not checked against it.
        for (const DependencyRecord& r : records)
            if (Class* cls = FindClassByPath(r.Object.ClassPackageName.str() + "." + r.Object.ClassName.str())) {
                // Several classes may use one asset: the message names the first by name, whatever the registration order.
                auto [it, added] = expected.emplace(r.Object.ObjectPath(), std::make_pair(cls, info->name));
                // emplace keeps the existing record when the path is already there, so the smaller
                // name has to be put in by hand. If "B" registers first and "A" later, "A"
                // replaces it, and the expected class changes along with the name.
                if (!added && info->name < it->second.second) it->second = {cls, info->name};
            }
    }
    return expected;
}

}  // namespace

// Clears the global lookup only if Install ran on this registry; one that was merely loaded leaves
// the lookup alone. Without this the lookup would keep a pointer to a destroyed registry.
AssetRegistry::~AssetRegistry() {
    if (installed_) SetAssetLookup(nullptr);
}

void AssetRegistry::Install() {
    SetAssetLookup(this);
    installed_ = true;
}

// A file that cannot be read or parsed leaves one error and returns false before any object is
// made.
bool AssetRegistry::Load(const std::string& manifestFile) {
    json doc;
    if (std::string error; !ReadJsonFile(manifestFile, doc, error)) {
        errors_.push_back(error);
        return false;
    }
    return Load(doc, DisplayPath(manifestFile));
}

// False means the document has no "assets" array at all. A bad entry or member is recorded and
// skipped while the rest still load, so true does not mean that errors_ is empty.
bool AssetRegistry::Load(const json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
        errors_.push_back(file + ": expected an object with an \"assets\" array");
        return false;
    }

    // First every object, then the values: an asset may refer to another one later in the file.
    std::vector<std::pair<AssetInfo*, const json*>> made;
    const auto expected = ExpectedAssetClasses();
    for (const json& entry : doc["assets"]) {
        const std::string path = entry.is_object() && entry.contains("path") && entry["path"].is_string() ? entry["path"].get<std::string>() : "";
        const std::string where = file + ": asset " + Quote(path) + ": ";
        // The first dot splits the path into package and object name: "/Game/A.A" has it at index
        // 7, giving "/Game/A" and "A". A path ending in the dot is refused because the object name
        // would be empty.
        const size_t dot = path.find('.');
        if (path.empty() || path[0] != '/' || dot == std::string::npos || dot + 1 == path.size()) {
            errors_.push_back(file + ": an entry without a \"path\" of the form \"/Package/Name.Name\": " + DescribeJson(entry));
            continue;
        }
        // The first accepted entry wins. An entry rejected further down never reaches assets_, so
        // a later entry with the same path is judged afresh.
        if (assets_.contains(path)) {
            errors_.push_back(where + "listed twice");
            continue;
        }
        const std::string className = entry.contains("class") && entry["class"].is_string() ? entry["class"].get<std::string>() : "";
        Class* cls = className.empty() ? nullptr : FindClassByPath(className);
        if (!cls) {
            errors_.push_back(where + "unknown class " + Quote(className));
            continue;
        }
        if (cls->HasClassFlags(ClassFlags::Abstract)) {
            errors_.push_back(where + "class " + cls->GetName() + " is abstract");
            continue;
        }
        // A subclass of the expected class passes, since code that takes the asset as the base
        // class can use it. Paths that no registered class lists are not restricted.
        if (auto it = expected.find(path); it != expected.end() && !cls->IsChildOf(it->second.first)) {
            errors_.push_back(where + "class " + cls->GetName() + ", but " + it->second.second + " uses it as a " + it->second.first->GetName());
            continue;
        }
        AssetInfo info;
        info.path = path;
        info.cls = cls;
        try {
            ReadStandIns(info, entry);
            if (entry.contains("bones") && !cls->IsChildOf(Skeleton::StaticClass()))
                throw ValueError("", "\"bones\": class " + cls->GetName() + " is not a skeleton");
        } catch (const ValueError& e) {
            errors_.push_back(where + e.what());
            continue;
        }
        Package* package = FindOrCreatePackage(path.substr(0, dot));
        const Name objectName(path.substr(dot + 1));
        // Stand-ins are shared by the registries of a process: classes resolve their used assets
        // once, so a later engine must find the objects an earlier one made. A stand-in of that path
        // and class is taken over (and set anew); any other object there is an error.
        Object* object = FindObjectIn(package, objectName);
        if (object && (object->GetClass() != cls || !object->HasFlags(ObjectFlags::Public))) {
            errors_.push_back(where + "an object of that path exists already");
            continue;
        }
        if (!object) object = NewObjectOfClass(cls, package, objectName, ObjectFlags::Public);
        info.object = object;
        ApplyStandIns(info, object);
        // Must run before info is moved into assets_ on the next line, because it still reads the
        // size and look from it. Textures without a size get no pixels here.
        if (auto* texture = Cast<Texture2D>(object); texture && info.sizeX > 0) MakeStandInPixels(info, *texture);
        AssetInfo& stored = assets_[path] = std::move(info);
        // The second pass uses these pointers after more entries have been added, so assets_ must
        // be a container that keeps its elements in place as it grows.
        made.emplace_back(&stored, &entry);
    }

    PathResolver resolver;
    for (auto& [info, entry] : made) {
        if (!entry->contains("values")) continue;
        const json& values = (*entry)["values"];
        const std::string where = file + ": asset " + Quote(info->path) + ": ";
        if (!values.is_object()) {
            errors_.push_back(where + "\"values\": expected an object, got " + DescribeJson(values));
            continue;
        }
        Object* object = info->object.Get();
        for (const auto& [key, value] : values.items()) {
            Property* p = object->FindProperty(Name(key));
            if (!p) {
                errors_.push_back(where + "member " + Quote(key) + ": " + info->cls->GetName() + " has no such member");
                continue;
            }
            try {
                ReadJsonValue(p->Type(), p->ValuePtr(object), value, resolver);
            } catch (const ValueError& e) {
                // The path carried by the error is appended to the key, so the message points at
                // the place inside a nested value and not just at the member.
                errors_.push_back(where + "member " + Quote(key + e.Path()) + ": " + e.what());
            }
        }
    }
    for (const std::string& e : errors_) log::Write(log::Level::Error, "LogContent", e);
    return true;
}

// Gives nullptr for a path that has no accepted entry. The result points into assets_, so it must
// not be used after the registry is gone.
const AssetInfo* AssetRegistry::Find(const std::string& objectPath) const {
    auto it = assets_.find(objectPath);
    return it == assets_.end() ? nullptr : &it->second;
}

// Manifest entries come first; other paths fall back to a search of all existing objects, so
// assets made outside the manifest are found as well.
Object* AssetRegistry::FindAsset(const AssetReference& reference) {
    const std::string path = reference.ObjectPath();
    if (const AssetInfo* info = Find(path)) return info->object.Get();
    return FindObjectByPath(path);
}

}  // namespace veska
