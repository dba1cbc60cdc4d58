/*
 * Gives the level tests an actor, a widget and an asset that level files can name by path, and
 * writes what happens to them into one process-wide journal. Reflection registration is what
 * connects them to the loader: property flags decide which members a level may set, and registered
 * functions are what script steps call. The journal keeps its lines until a caller clears it, so a
 * test has to clear it before relying on positions or counts.
 */
#include "LevelFixtures.h"

#include "engine/object/Class.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/World.h"

namespace veska::test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Built on the first call and kept. Level files use the short member names: the loader tests write
// "Target" and get errors about "Goals[0].Target", without the suffix registered here.
ScriptStruct* BoxGoal::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Game/Tests/BoxGoal", "BoxGoal", MakeStructOps<BoxGoal>(false, false), [](ScriptStruct& st) {
        StructBuilder<BoxGoal>(st)
            .Property("Target_4_0123456789ABCDEF0123456789ABCDEF", &BoxGoal::Target, PropertyFlags::Edit)
            .Property("Achieved_5_0123456789ABCDEF0123456789ABCDEF", &BoxGoal::Achieved, PropertyFlags::Edit);
    });
    return s;
}

LevelBox::LevelBox() { SetRootComponent(CreateDefaultSubobject<SceneComponent>("Root")); }

void LevelBox::UserConstructionScript() {
    // Kept as a flag because Partner could be set later; it shows whether references were already
    // resolved when construction ran.
    PartnerSetAtConstruction = static_cast<bool>(Partner);
    Journal().push_back("construct " + GetName());
}
void LevelBox::ReceiveBeginPlay() { Journal().push_back("begin " + GetName()); }
// Amount may be negative and then lowers the total. Without a From the line ends after the number;
// with one it reads like "poke Alpha 7 from Beta".
void LevelBox::Poke(int32_t Amount, ObjectRef<LevelBox> From) {
    Poked += Amount;
    Journal().push_back("poke " + GetName() + " " + std::to_string(Amount) + (From ? " from " + From->GetName() : ""));
}
void LevelBox::CountPokes(int32_t& Total, bool& Any) {
    Total = Poked;
    Any = Poked > 0;
}
void LevelBox::OnFired() { Journal().push_back("fired at " + GetName()); }

VESKA_IMPLEMENT_CLASS(LevelBox, "/Script/LevelTests", "LevelBox", "Engine", 0)
void LevelBox::RegisterReflection(ClassBuilder<LevelBox>& b) {
    constexpr uint64_t edit = PropertyFlags::EditAnywhere;
    b.Property("Credit", &LevelBox::Credit, edit).Property("Speed", &LevelBox::Speed, edit).Property("Label", &LevelBox::Label, edit);
    b.Property("Caption", &LevelBox::Caption, edit).Property("Goals", &LevelBox::Goals, edit).Property("Partner", &LevelBox::Partner, edit);
    b.Property("Picture", &LevelBox::Picture, edit).Property("Sequence", &LevelBox::Sequence, edit);
    // This member and the next two are refused as instance values, each through different flags;
    // Shown is refused although it carries Edit, because EditConst comes with it.
    b.Property("DefaultsOnly", &LevelBox::DefaultsOnly, PropertyFlags::EditDefaultsOnly);
    b.Property("Internal", &LevelBox::Internal, PropertyFlags::BlueprintVisible);
    b.Property("Shown", &LevelBox::Shown, PropertyFlags::Edit | PropertyFlags::EditConst | PropertyFlags::BlueprintVisible);
    b.Property("Fired", &LevelBox::Fired, PropertyFlags::BlueprintAssignable);
    b.Function<&LevelBox::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent);
    b.Function<&LevelBox::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent);
    // These names are the argument keys in a script's call step and follow the order of the C++
    // parameters.
    b.Function<&LevelBox::Poke>("Poke", {"Amount", "From"}, FunctionFlags::Callable);
    b.Function<&LevelBox::CountPokes>("CountPokes", {"Total", "Any"}, FunctionFlags::Callable);
    b.Function<&LevelBox::Fire>("Fire", {}, FunctionFlags::Callable);
    b.Function<&LevelBox::OnFired>("OnFired", {}, FunctionFlags::BoundHandler);
}

void LevelScreen::Construct() {
    Journal().push_back("widget construct");
    // What a screen's Construct typically asks for: the pawn the player controls.
    const Pawn* pawn = GetPlayerPawn(this, 0);
    Journal().push_back("widget sees " + (pawn ? pawn->GetName() : std::string("no pawn")));
}
void LevelScreen::Resume(int32_t EntryPoint) { Journal().push_back("widget resumed " + std::to_string(EntryPoint)); }

VESKA_IMPLEMENT_CLASS(LevelScreen, "/Script/LevelTests", "LevelScreen", "Engine", 0)
void LevelScreen::RegisterReflection(ClassBuilder<LevelScreen>& b) {
    b.Function<&LevelScreen::Construct>("Construct", {}, FunctionFlags::EngineEvent);
    b.Function<&LevelScreen::Resume>("Resume", {"EntryPoint"}, FunctionFlags::EngineEvent);
}

LevelScreenActor::LevelScreenActor() {
    auto* component = CreateDefaultSubobject<WidgetComponent>("Screen");
    component->WidgetClass = LevelScreen::StaticClass();
}

VESKA_IMPLEMENT_CLASS(LevelScreenActor, "/Script/LevelTests", "LevelScreenActor", "Engine", 0)
void LevelScreenActor::RegisterReflection(ClassBuilder<LevelScreenActor>&) {}

Object* MakeFixturePicture() {
    Package* package = FindOrCreatePackage("/Game/Tests/Pictures/Pic");
    // Looked up first, so that repeated calls, one per test set-up, return the same object instead
    // of making a second of that name.
    if (Object* existing = FindObjectIn(package, Name("Pic"))) return existing;
    return NewObject<Package>(package, Name("Pic"));
}

}  // namespace veska::test
