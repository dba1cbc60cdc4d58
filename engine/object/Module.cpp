/*
 * Keeps two maps by module name: initializers, filled by registration, and loaded modules, made
 * from them on demand. Loading makes the object, stores it and then starts it. Unloading runs its
 * callbacks and destroys it but keeps the initializer, so the name can be loaded again as a new
 * object.
 */
#include "engine/object/Module.h"

#include "engine/core/Check.h"
#include "engine/core/Format.h"

namespace veska {

ModuleManager& ModuleManager::Get() {
    static ModuleManager manager;
    return manager;
}

void ModuleManager::RegisterStaticModule(const std::string& name, Initializer initializer) {
    if (initializers_.contains(name)) VESKA_FATAL(Printf("Module %s is registered twice", name.c_str()));
    initializers_[name] = initializer;
}

ModuleInterface* ModuleManager::LoadModule(const std::string& name) {
    if (ModuleInterface* loaded = GetModule(name)) return loaded;
    auto it = initializers_.find(name);
    if (it == initializers_.end()) return nullptr;
    std::unique_ptr<ModuleInterface> module = it->second();
    ModuleInterface* raw = module.get();
    // Stored before StartupModule runs, so a startup that looks up its own name gets this object,
    // not a second one.
    loaded_[name] = std::move(module);
    raw->StartupModule();
    return raw;
}

ModuleInterface* ModuleManager::GetModule(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

bool ModuleManager::UnloadModule(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return false;
    it->second->PreUnloadCallback();
    it->second->ShutdownModule();
    loaded_.erase(it);
    return true;
}

std::vector<std::string> ModuleManager::RegisteredModuleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, initializer] : initializers_) names.push_back(name);
    return names;
}

}  // namespace veska
