// An anim graph file from any bytes, read for the player's arms (the game's one animation class).
// A rejected graph leaves no object behind. An accepted one becomes the class's graph: the player
// room is opened afresh, so that its arms start on that graph, and the player walks and stops
// while the state machines run for half a second.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHarness.h"
#include "engine/app/PlayInputFeeder.h"
#include "engine/content/AnimGraphFile.h"
#include "engine/object/Class.h"
#include "engine/world/AnimClassData.h"
#include "game/player/FirstPerson_AnimBP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veska;
    Engine& engine = fuzz::RunningEngine();
    const std::string file = "content/anim/FirstPerson_AnimBP.json";
    nlohmann::json doc;
    if (!fuzz::ParseOrExplain(data, size, file, doc)) return 0;
    auto* cls = Cast<DynamicClass>(game::FirstPerson_AnimBP::StaticClass());
    fuzz::Require(cls != nullptr, "the arms' animation class is not a game class");
    static const ObjectRef<Object> real = (cls->GetDefaultObject(), cls->AnimClassImplementation);
    std::string error;
    AnimClassData* read = ReadAnimGraphJson(*cls, doc, file, error);
    if (!read) {
        fuzz::CheckErrorLine(error, file);
        // The first try may make types and objects on first use, which stay; a second makes none.
        const int before = LiveObjectCount();
        fuzz::Require(!ReadAnimGraphJson(*cls, doc, file, error), "a rejected graph is read the second time");
        fuzz::Require(LiveObjectCount() == before, "a rejected graph left objects behind: " + error);
        return 0;
    }
    const ObjectRef<Object> previous = cls->AnimClassImplementation;
    cls->AnimClassImplementation = read;
    fuzz::Require(engine.LoadLevelNow("PlayerRoom", error), "the player room does not open: " + error);
    if (previous && previous.Get() != real.Get()) DestroyObject(previous.Get());  // the last input's graph
    const double now = engine.TimeSeconds();
    PlayInputFeeder feeder({{now, PlayInput::Kind::Move, "", 1.f, 0.f, 1}, {now + 0.25, PlayInput::Kind::Move, "", 0.f, 0.f, 2},
                            {now + 0.3, PlayInput::Kind::Look, "", 5.f, -2.f, 3}});
    for (int frame = 0; frame < 30; ++frame) {
        feeder.BeforeFrame(engine);
        engine.Tick(1.f / 60.f);
    }
    return 0;
}
