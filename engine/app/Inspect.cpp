/*
 * Writes the registered reflection data as plain text to the stream the caller passes in. The
 * listing functions walk the registries, while the two dump functions look up a single path and
 * answer false, with a message on that same stream, when they cannot show it. Classes, enums and
 * structs are printed from their descriptions alone; only the widget dump creates an instance, and
 * for that it needs the asset manifest installed first.
 */
#include "engine/app/Inspect.h"

#include <filesystem>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/WidgetTreeDump.h"
#include "engine/object/Class.h"
#include "engine/object/Enum.h"
#include "engine/object/Struct.h"
#include "engine/ui/UserWidget.h"

namespace veska {
namespace {

void DumpProperty(const Property& p, std::ostream& out) {
    out << "  " << p.GetName() << " : " << p.Type().name() << " [" << PropertyFlags::ToString(p.Flags()) << "]\n";
}

// Parameters and return value sit in one list, so it is walked twice: first for what goes in the
// parentheses, then for the type after the arrow. The result reads like "Open(Door: A, out Code:
// B) -> C [flags]"; without a return parameter there is no arrow.
void DumpFunction(const Function& f, std::ostream& out) {
    out << "  " << f.GetName() << "(";
    bool first = true;
    for (const FunctionParam& p : f.Params()) {
        if (p.IsReturn()) continue;
        out << (first ? "" : ", ") << (p.IsOut() ? "out " : "") << p.name.str() << ": " << p.type->name();
        // Cleared only after a parameter was printed, so a return value standing first in the list
        // causes no leading comma.
        first = false;
    }
    out << ")";
    for (const FunctionParam& p : f.Params())
        if (p.IsReturn()) out << " -> " << p.type->name();
    out << " [" << FunctionFlags::ToString(f.Flags()) << "]\n";
}

// Lists only what the class itself declares; for inherited members, dump the path on the parent
// line.
void DumpClass(Class& cls, std::ostream& out) {
    out << "class " << cls.GetPathName() << "\n";
    out << "parent: " << (cls.GetSuperClass() ? cls.GetSuperClass()->GetPathName() : "none") << "\n";
    out << "flags: " << ClassFlags::ToString(cls.GetClassFlags()) << "\n";
    out << "config: " << cls.ConfigName() << "\n";
    out << "members: " << cls.OwnProperties().size() << "\n";
    for (const auto& p : cls.OwnProperties()) DumpProperty(*p, out);
    out << "functions: " << cls.OwnFunctions().size() << "\n";
    for (const auto& f : cls.OwnFunctions()) DumpFunction(*f, out);
}

}  // namespace

void ListClasses(std::ostream& out) {
    for (const ClassInfo* info : RegisteredClasses()) out << info->ObjectPath() << "\n";
}

void ListTypes(std::ostream& out) {
    for (const std::string& path : RegisteredObjectPaths()) out << path << "\n";
}

// Classes are tried first, then the deferred objects, then the other objects. An object that is
// neither an enum nor a struct gets the same "nothing is registered" answer as an unknown path.
bool DumpType(const std::string& objectPath, std::ostream& out) {
    if (Class* cls = FindClassByPath(objectPath)) {
        DumpClass(*cls, out);
        return true;
    }
    Object* object = FindDeferredObjectByPath(objectPath);
    if (!object) object = FindObjectByPath(objectPath);
    if (auto* e = Cast<Enum>(object)) {
        out << "enum " << e->GetPathName() << " (" << e->CppType() << ")\n";
        for (const auto& [name, value] : e->Enums())
            out << "  " << value << " " << name.str() << " \"" << e->GetDisplayNameTextByValue(value).ToString() << "\"\n";
        return true;
    }
    if (auto* s = Cast<ScriptStruct>(object)) {
        const auto& ops = s->GetOps();
        out << "struct " << s->GetPathName() << "\n";
        out << "plain data: " << (ops.plainData ? "yes" : "no") << ", hash: " << (ops.hasHash ? "yes" : "no") << "\n";
        for (const auto& p : s->Properties()) DumpProperty(*p, out);
        return true;
    }
    out << "nothing is registered at " << objectPath << "\n";
    return false;
}

bool DumpWidgetTree(const std::string& classPath, std::ostream& out) {
    Class* cls = FindClassByPath(classPath);
    if (!cls || !cls->IsChildOf(UserWidget::StaticClass())) {
        out << "no user widget class is registered at " << classPath << "\n";
        return false;
    }
    // Brushes name used assets: the class's used-asset list resolves against the manifest.
    AssetRegistry assets;
    if (!assets.Load((std::filesystem::path(ContentDir()) / "assets.json").string())) {
        // Shows the first manifest error, or a general line when loading failed without one.
        out << (assets.Errors().empty() ? "assets.json: cannot be loaded" : assets.Errors().front()) << "\n";
        return false;
    }
    // Has to come before the widget is created, since its brushes look their assets up there.
    assets.Install();
    // Asked before creating an instance, so a bad tree file is reported with its own error and not
    // as a missing tree.
    if (const std::string error = WidgetClassLoadError(*cls); !error.empty()) {
        out << error << "\n";
        return false;
    }
    UserWidget* widget = CreateWidget(FindOrCreatePackage("/Engine/Transient"), cls);
    if (!widget || !widget->GetRootWidget()) {
        out << cls->GetName() << " has no widget tree\n";
        return false;
    }
    PrintReadableJson(WidgetTreeToJson(*widget), out);
    return true;
}

}  // namespace veska
