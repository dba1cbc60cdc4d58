#pragma once
// Engine modules: a module registers an initializer under its name before the engine starts; the
// module manager makes the module object when the module is loaded and shuts it down on unload.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veska {

class ModuleInterface {
public:
    virtual ~ModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void ShutdownModule() {}
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual bool SupportsDynamicReloading() const { return true; }
    virtual bool SupportsAutomaticShutdown() const { return true; }
    virtual bool IsGameModule() const { return false; }
};

class ModuleManager {
public:
    using Initializer = std::unique_ptr<ModuleInterface> (*)();

    static ModuleManager& Get();

    // Called by a static initialiser of a statically linked module; a name registered twice is fatal.
    void RegisterStaticModule(const std::string& name, Initializer initializer);
    bool IsModuleRegistered(const std::string& name) const { return initializers_.contains(name); }
    // Loads the module (made and started once; a loaded module is returned as it is); nullptr for
    // a name nothing registered.
    ModuleInterface* LoadModule(const std::string& name);
    ModuleInterface* GetModule(const std::string& name) const;
    bool IsModuleLoaded(const std::string& name) const { return loaded_.contains(name); }
    // Shuts the module down and destroys its object; false when it was not loaded.
    bool UnloadModule(const std::string& name);
    std::vector<std::string> RegisteredModuleNames() const;

private:
    std::map<std::string, Initializer> initializers_;
    std::map<std::string, std::unique_ptr<ModuleInterface>> loaded_;
};

}  // namespace veska
