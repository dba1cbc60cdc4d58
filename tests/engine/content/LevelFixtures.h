#pragma once
// Test actors and a test screen for the level loader and the engine loop. Every engine event they
// receive is appended to Journal(), so tests can check the loading order.
#include <string>
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/object/Registration.h"
#include "engine/ui/UserWidget.h"
#include "engine/world/Actor.h"
#include "engine/world/LevelSequence.h"

namespace veska::test {

std::vector<std::string>& Journal();

struct BoxGoal {
    int32_t Target = 0;
    bool Achieved = false;
    static ScriptStruct* StaticStruct();
};

class LevelBox : public Actor {
    VESKA_CLASS(LevelBox, Actor)

public:
    int32_t Credit = 0;
    float Speed = 0.f;
    std::string Label;
    Text Caption;
    std::vector<BoxGoal> Goals;
    ObjectRef<LevelBox> Partner;
    ObjectRef<Object> Picture;
    ObjectRef<LevelSequence> Sequence;
    int32_t DefaultsOnly = 0;  // editable on the class defaults only
    int32_t Internal = 0;      // not editable at all
    int32_t Shown = 0;         // visible in the editor, read-only there
    MulticastDelegate Fired;
    LevelBox();
    // What the construction script saw of the instance values.
    bool PartnerSetAtConstruction = false;
    int32_t Poked = 0;

    void UserConstructionScript();
    void ReceiveBeginPlay();
    void Poke(int32_t Amount, ObjectRef<LevelBox> From);
    // Reports the pokes so far through its out parameters.
    void CountPokes(int32_t& Total, bool& Any);
    void Fire() { Fired.Broadcast(); }
    void OnFired();
};

class LevelScreen : public UserWidget {
    VESKA_CLASS(LevelScreen, UserWidget)

public:
    void Construct();
    // The resume of a delay (a latent action's execution function).
    void Resume(int32_t EntryPoint);
};

// An actor with a widget component showing a LevelScreen.
class LevelScreenActor : public Actor {
    VESKA_CLASS(LevelScreenActor, Actor)

public:
    LevelScreenActor();
};

// The asset the fixture level refers to by path.
Object* MakeFixturePicture();

}  // namespace veska::test
