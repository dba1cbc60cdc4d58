/*
 * Builds the settings objects and a game instance in the transient package and points the instance
 * back at this object, so a world given that instance by Attach can reach the methods here.
 * Travel, quit and console calls carry nothing out; they append a line to requests for a test to
 * read.
 */
#include "engine/world/TestEngineServices.h"

#include "engine/object/Class.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/World.h"

namespace veska::test {

TestEngineServices::TestEngineServices() : viewport_(std::make_unique<GameViewport>()) {
    Package* transient = FindOrCreatePackage("/Engine/Transient");
    input = NewObject<InputSettings>(transient);
    settings = NewObject<GameUserSettings>(transient);
    instance = NewObject<GameInstance>(transient);
    instance->SetEngine(this);
}

TestEngineServices::~TestEngineServices() {
    viewport_->Reset();
    // The instance goes first, as it was handed a pointer to this object.
    if (instance) DestroyObject(instance.Get());
    if (input) DestroyObject(input.Get());
    if (settings) DestroyObject(settings.Get());
}

void TestEngineServices::Attach(World* world) { instance->SetCurrentWorld(world); }

void TestEngineServices::OpenLevel(World*, const std::string& levelName, bool, const std::string&) { requests.push_back("open " + levelName); }
void TestEngineServices::QuitGame(World*, PlayerController*) { requests.push_back("quit"); }
void TestEngineServices::ExecuteConsoleCommand(World*, PlayerController*, const std::string& command) {
    requests.push_back("console " + command);
}
GameViewport* TestEngineServices::GetGameViewport() { return viewport_.get(); }

}  // namespace veska::test
