// What `veska --dump-class` shows of the level objects: members and functions in their registered
// order, with the flags and parameters that content and the engine rely on.
#include <gtest/gtest.h>

#include "game/module/ClassDumpChecks.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Checks the level objects' registered class data against two hand-written tables, without
// spawning an actor in either test. The first table gives, for each class path, the member names,
// the function names and a few whole dump lines, and each row goes to ExpectActorDump. The second
// pairs class paths with the names of the assets they use, which are compared with what
// UsedAssetNames returns. The order inside a list is part of what is checked, so a change to a
// class's registration has to be repeated here in the same position.
TEST(LevelObjectRegistrationTest, DumpsListMembersAndFunctionsInOrderWithTheirFlags) {
    // Flags shared by the component members sampled below, CollisionComponent and Terminal. The
    // text is appended to a member's name and type to form a whole dump line, so its spelling and
    // order must match the dump.
    const std::string component = "[BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]";
    // Flags of a member that holds an event's parameter between calls, sampled once through
    // K2Node_Event_Hit. Such values are neither saved nor copied when the object is duplicated.
    const std::string temp = "[Transient|DuplicateTransient]";
    // Unlike the two strings above, this is a complete line, including the dump's two-space
    // indent. The rows that list it show that the function is registered with identical flags in
    // each of those classes.
    const std::string construction = "  UserConstructionScript() [Final|Native|Event|Public|BlueprintCallable|BlueprintEvent]";
    // Each row reads path, members, functions, sampled lines. Names are the registered strings,
    // not C++ identifiers: "Door Start" has a space and the Driver members carry a long suffix, so
    // they must not be tidied. Event parameters appear twice: the eight of ReceiveHit come back,
    // in the same order, as the eight K2Node_Event_ members. ReceiveHit also has HasOutParms
    // although none of its parameters prints as out, so the flag and the out marks are checked
    // separately.
    const ClassDump classes[] = {
        {"/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonProjectile.FirstPersonProjectile_C",
         {"Projectile", "Sphere", "CollisionComponent", "K2Node_Event_MyComp", "K2Node_Event_Other", "K2Node_Event_OtherComp",
          "K2Node_Event_bSelfMoved", "K2Node_Event_HitLocation", "K2Node_Event_HitNormal", "K2Node_Event_NormalImpulse", "K2Node_Event_Hit"},
         {"ReceiveHit", "UserConstructionScript"},
         {"  CollisionComponent : SphereComponent* " + component, "  K2Node_Event_Hit : HitResult " + temp,
          "  ReceiveHit(MyComp: PrimitiveComponent*, Other: Actor*, OtherComp: PrimitiveComponent*, bSelfMoved: bool, HitLocation: Vector, "
          "HitNormal: Vector, NormalImpulse: Vector, Hit: HitResult) [Final|Native|Event|Public|HasOutParms|BlueprintEvent]",
          construction}},
        {"/Game/Blueprints/LockedDoor.LockedDoor_C",
         {"Audio", "Door", "DefaultSceneRoot", "Door Start", "Door End", "DoorUnlocked", "Driver", "Driver_Driver_496FE8284F2F140C4AFDC2983C628931",
          "Driver__Direction_496FE8284F2F140C4AFDC2983C628931", "Temp_bool_Has_Been_Initd_Variable", "Temp_bool_IsClosed_Variable",
          "CallFunc_K2_SetRelativeLocation_SweepHitResult"},
         {"Driver__FinishedFunc", "Driver__UpdateFunc", "UnlockRequirementFulfilled", "UserConstructionScript"},
         {"  Door Start : Vector [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]", "  DoorUnlocked : FString [Edit|BlueprintVisible|NativePublic]",
          "  Driver__Direction_496FE8284F2F140C4AFDC2983C628931 : ETimelineDirection [BlueprintVisible|NativePublic]",
          "  Driver__UpdateFunc() [Native|Public]", "  UnlockRequirementFulfilled() [Native|Public|BlueprintCallable]", construction}},
        {"/Game/Blueprints/WallListener.WallListener_C",
         {"DefaultSceneRoot", "CitizenSystem", "Locks", "LockIndex", "Da", "WallUnlocked", "DoorSequence", "K2Node_CustomEvent_CurrentLevel",
          "CallFunc_CheckIfUnlockable_UnlockPossible", "CallFunc_IncrementIndex_UpdatedIndex", "CallFunc_DoorUnlockCheck_CanUnlock",
          "CallFunc_GetLockSequence_SequencePlayer", "CallFunc_GetLockSequence_SequencePlayer2", "K2Node_Event_DeltaSeconds"},
         {"CheckIfUnlockable", "CheckUnlock", "DoorUnlockCheck", "GetLockSequence", "IncrementIndex", "PrintUnlock", "ReceiveTick",
          "UserConstructionScript"},
         {"  Locks : TArray<LevelSequenceActor*> [Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]",
          "  WallUnlocked : bool [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
          "  CheckUnlock(CurrentLevel: int32) [Native|Public|BlueprintCallable]",
          "  DoorUnlockCheck(LockIndex: int32, out CanUnlock: bool) [Native|Public|HasOutParms|BlueprintCallable]",
          "  GetLockSequence(SuggestedIndex: int32, out SequencePlayer: LevelSequencePlayer*) [Native|Public|HasOutParms|BlueprintCallable]",
          "  ReceiveTick(DeltaSeconds: float) [Final|Native|Event|Public|BlueprintEvent]"}},
        {"/Game/Assets/Materials/TextRender.TextRender_C",
         {"BenchScreens", "DefaultSceneRoot", "NewTexture", "Text input", "Texture", "K2Node_CreateDelegate_OutputDelegate", "K2Node_CustomEvent_Canvas",
          "K2Node_CustomEvent_Width", "K2Node_CustomEvent_Height"},
         {"CustomEvent_0", "ReceiveBeginPlay", "UserConstructionScript", "OnCanvasRenderTargetUpdate__DelegateSignature"},
         {"  NewTexture : CanvasRenderTarget2D* [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
          "  Text input : FString [Edit|BlueprintVisible|NativePublic]", "  Texture : Texture2D* [Edit|BlueprintVisible|NativePublic]",
          "  CustomEvent_0(Canvas: Canvas*, Width: int32, Height: int32) [Native|Public|BlueprintCallable]",
          "  OnCanvasRenderTargetUpdate__DelegateSignature(Canvas: Canvas*, Width: int32, Height: int32) [Public|Delegate]"}},
        {"/Game/SampleLevel/Blueprints/Skybox1.Skybox1_C",
         {"Skybox", "DefaultSceneRoot", "SkyboxMaterial"},
         {"UserConstructionScript"},
         {"  SkyboxMaterial : Material* [Edit|BlueprintVisible|NativePublic]", construction}},
        {"/Game/Blueprints/TestMenu.TestMenu_C",
         {"Terminal", "DefaultSceneRoot"},
         {"UserConstructionScript"},
         {"  Terminal : WidgetComponent* " + component, construction}},
    };
    // The rows are independent: a new class needs a row above and no code here.
    for (const ClassDump& c : classes) ExpectActorDump(c);
}

// Covers two classes that the dump table leaves out, the first-person character and its animation
// class. Both the set of assets and their sequence count, so swapping two entries in a class's
// registration fails just as a missing one does.
TEST(LevelObjectRegistrationTest, ClassesListTheirUsedAssetsInOrder) {
    // Assets are given by bare name, without their folder. An empty list is an expectation too:
    // WallListener and TestMenu must report no assets, so one added to either class shows up here.
    const std::pair<const char*, Strings> expected[] = {
        {"/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonProjectile.FirstPersonProjectile_C", {"FirstPersonProjectileMesh"}},
        {"/Game/Blueprints/LockedDoor.LockedDoor_C", {"Door_Up", "VE_SFX_Door_Open_Cue"}},
        {"/Game/Blueprints/WallListener.WallListener_C", {}},
        {"/Game/Assets/Materials/TextRender.TextRender_C", {"BenchScreens", "RenderTargetMat"}},
        {"/Game/SampleLevel/Blueprints/Skybox1.Skybox1_C", {"Sphere"}},
        {"/Game/Blueprints/TestMenu.TestMenu_C", {}},
        {"/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter.FirstPersonCharacter_C",
         {"SK_Mannequin_Arms", "SK_FPGun", "VE_SFX_Footstep_random_Cue"}},
        {"/Game/Assets/Characters/FirstPerson/Animations/FirstPerson_AnimBP.FirstPerson_AnimBP_C",
         {"FirstPerson_Run", "FirstPerson_JumpEnd", "FirstPerson_JumpLoop", "FirstPerson_JumpStart", "FirstPerson_Idle", "SK_Mannequin_Arms_Skeleton"}},
    };
    // Comparing whole vectors checks length, content and order at once. The path is printed
    // because the values alone would not tell which class failed, and EXPECT lets the remaining
    // rows run after a mismatch.
    for (const auto& [path, assets] : expected) EXPECT_EQ(UsedAssetNames(path), assets) << path;
}

}  // namespace
}  // namespace veska::test
