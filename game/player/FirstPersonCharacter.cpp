/*
 * Turns the player's input into looking, walking, footstep sounds and presses on in-world widgets.
 * The constructor builds the component tree, and class setup creates binding records that name the
 * handler for each key and axis. Each handler first stores its input in a field and then acts on
 * it; the two movement handlers share the footstep timers and judge rest by each other's stored
 * value. Begin play copies the mouse inversion option, which the two pitch handlers read. The HUD
 * exists only after ConstructHUD has run, and the other HUD methods work on the widget it stored.
 */
#include "game/player/FirstPersonCharacter.h"

#include "engine/audio/SoundBase.h"
#include "engine/ui/UserWidget.h"
#include "engine/world/Assets.h"
#include "engine/world/DelegateBindings.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/HeadMountedDisplay.h"
#include "engine/world/MovementComponent.h"
#include "engine/world/SystemLibrary.h"
#include "engine/world/World.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/hud/HUDWidget.h"
#include "game/module/ComponentSetup.h"
#include "game/module/GameTypes.h"
#include "game/player/FirstPerson_AnimBP.h"

namespace veska::game {

namespace {

// The small marker spheres on both guns.
constexpr Vector kMarkerScale{0.11765f, 0.11765f, 0.114726f};

// Passed to the widget pointer in place of the key that fired, so widgets see a left click even
// when Interact was used.
const Key kPointerKey{Name("LeftMouseButton")};

}  // namespace

FirstPersonCharacter::FirstPersonCharacter() {
    veska::CapsuleComponent* capsule = GetCapsuleComponent();
    // Radius, then half height: the capsule is 192 units tall, which the navigation agent height
    // below matches. The agent radius of 48 is a little smaller than the capsule's 55.
    capsule->SetCapsuleSize(55.f, 96.f, false);
    CharacterMovementComponent* movement = GetCharacterMovement();
    // Crouching does not slow the player, as both limits are 250.
    movement->MaxWalkSpeed = 250.f;
    movement->MaxWalkSpeedCrouched = 250.f;
    movement->NavAgentProps.AgentRadius = 48.f;
    movement->NavAgentProps.AgentHeight = 192.f;
    movement->bUseAccelerationForPaths = false;

    // Made in member order, attached once all exist (the pointer hangs on the camera made last).
    auto* interaction = CreateDefaultSubobject<WidgetInteractionComponent>("WidgetInteraction");
    auto* vrGun = CreateDefaultSubobject<SkeletalMeshComponent>("VR_Gun");
    auto* vrMarker = CreateDefaultSubobject<SphereComponent>("VR_Marker");
    auto* rightHand = CreateDefaultSubobject<MotionControllerComponent>("R_MotionController");
    auto* leftHand = CreateDefaultSubobject<MotionControllerComponent>("L_MotionController");
    auto* sphere = CreateDefaultSubobject<SphereComponent>("Sphere");
    auto* fpGun = CreateDefaultSubobject<SkeletalMeshComponent>("FP_Gun");
    auto* arms = CreateDefaultSubobject<SkeletalMeshComponent>("Mesh2P");
    auto* camera = CreateDefaultSubobject<CameraComponent>("FirstPersonCamera");
    // The fields take the pointers before anything is attached; PostLoadSubobjects later reads the
    // components back through them.
    WidgetInteraction = interaction;
    VR_Gun = vrGun;
    VR_Marker = vrMarker;
    R_MotionController = rightHand;
    L_MotionController = leftHand;
    Sphere = sphere;
    FP_Gun = fpGun;
    Mesh2P = arms;
    FirstPersonCamera = camera;

    // The number given to GetUsedAsset is a position in this class's GetUsedAssetList: 0 is the
    // arms mesh, 1 the gun mesh and 2 the footstep cue. Reordering that list changes what is
    // loaded here.
    const Class* cls = FirstPersonCharacter::StaticClass();
    camera->SetupAttachment(capsule);
    camera->RelativeLocation = {-39.4844f, 1.75277f, 64.2484f};
    // The camera takes its rotation from the controller, so the yaw and pitch input added by the
    // look handlers turns the view, and with it everything attached to the camera.
    camera->bUsePawnControlRotation = true;

    arms->SetupAttachment(camera);
    arms->SetSkeletalMesh(GetUsedAsset<SkeletalMesh>(cls, 0), true);
    arms->AnimClass = ClassRef<AnimInstance>(FirstPerson_AnimBP::StaticClass());
    arms->SetCollisionProfileName("CharacterMesh");
    arms->bOnlyOwnerSee = true;
    arms->CastShadow = false;
    arms->bVisible = false;
    // Lets a character step up on the arms mesh.
    arms->CanCharacterStepUpOn = ECanBeCharacterBase::ECB_Yes;
    Place(*arms, {3.29332f, -4.99876f, -161.327f}, {1.92114f, -19.9113f, 5.28779f});

    // Attached to the arms without a socket for now; UserConstructionScript moves it to the grip
    // socket.
    fpGun->SetupAttachment(arms);
    fpGun->SetSkeletalMesh(GetUsedAsset<SkeletalMesh>(cls, 1), true);
    fpGun->CastShadow = false;
    fpGun->bVisible = false;

    sphere->SetupAttachment(fpGun);
    sphere->bGenerateOverlapEvents = false;
    Place(*sphere, {-0.12275f, 53.4968f, 10.7764f}, {2.66166f, 83.9603f, 7.57327f}, kMarkerScale);

    // Hanging on the camera, the pointer aims where the player looks. A widget farther than 125
    // units along that line is out of its reach.
    interaction->SetupAttachment(camera);
    interaction->InteractionDistance = 125.f;
    Place(*interaction, {19.6588f, 0.247235f, -5.25608f}, {0.000157f, 0.f, 0.f});

    // Both controllers hang on the capsule and not on the camera, so pitching the view does not
    // swing the hands.
    leftHand->SetupAttachment(capsule);
    leftHand->Hand = EControllerHand::Left;
    rightHand->SetupAttachment(capsule);
    rightHand->Hand = EControllerHand::Right;

    vrGun->SetupAttachment(rightHand);
    // The same mesh asset as the first-person gun, hence the same position 1.
    vrGun->SetSkeletalMesh(GetUsedAsset<SkeletalMesh>(cls, 1), true);
    vrGun->CastShadow = false;
    vrGun->bVisible = false;
    // Hidden by two separate flags: setting bVisible alone would not make this gun appear in the
    // game.
    vrGun->bHiddenInGame = true;
    vrGun->RelativeRotation = {0.f, -90.f, 0.f};

    vrMarker->SetupAttachment(vrGun);
    vrMarker->bGenerateOverlapEvents = false;
    // The marker's 90 degree turn cancels the gun's -90, so it ends up aligned with the
    // controller. The gun's turn also maps its Y axis onto the controller's X, so the offset of 54
    // along Y puts the marker 54 units ahead of the hand and 10 above it.
    Place(*vrMarker, {0.000004f, 54.f, 10.f}, {0.f, 90.f, 0.f}, kMarkerScale);

    Step0 = GetUsedAsset<SoundCue>(cls, 2);
}

void FirstPersonCharacter::PostLoadSubobjects() {
    Character::PostLoadSubobjects();
    // A component added to the constructor has to be added to this list as well, since nothing
    // here finds it by itself.
    MarkNative({WidgetInteraction.Get(), VR_Gun.Get(), VR_Marker.Get(), R_MotionController.Get(), L_MotionController.Get(), Sphere.Get(),
                FP_Gun.Get(), Mesh2P.Get(), FirstPersonCamera.Get()});
}

// ---- Engine events ----

void FirstPersonCharacter::UserConstructionScript() {
    // Snapping all three parts drops any offset the gun had from the arms and puts it exactly on
    // the GripPoint socket. Without a gun the step is skipped.
    if (SkeletalMeshComponent* gun = FP_Gun.Get())
        gun->K2_AttachToComponent(Mesh2P, Name("GripPoint"), EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                  EAttachmentRule::SnapToTarget, true);
}

void FirstPersonCharacter::ReceiveBeginPlay() {
    // The cast gives null when the running game instance is of another class; isInverted then
    // keeps the value it already had, false by default.
    castGameInstance_ = Cast<VESKA_GameInstance>(GetGameInstance(this));
    castSucceeded_ = castGameInstance_.Get() != nullptr;
    if (!castSucceeded_) return;
    // Copied once at begin play. A later change of the option does not reach the look handlers
    // unless isInverted is set too.
    isInverted = castGameInstance_->InvertMouse;
}

// ---- HUD ----

void FirstPersonCharacter::ConstructHUD() {
    // The reference is stored before the null test, so a failed creation leaves it null and
    // HideHUD and GetHUDRef see no HUD. Each call creates a new widget and points HUDReference at
    // that one.
    HUDReference = CreateWidget<HUDWidget>(GetWorld());
    if (HUDWidget* hud = HUDReference.Get()) hud->AddToViewport(0);
}

// Gives null until ConstructHUD has made the widget, so callers have to test the result.
void FirstPersonCharacter::GetHUDRef(ObjectRef<UserWidget>& HUDRef) { HUDRef = HUDReference.Get(); }

void FirstPersonCharacter::HideHUD() {
    // Does nothing when there is no HUD yet. The widget stays referenced afterwards, so GetHUDRef
    // still returns it.
    if (HUDWidget* hud = HUDReference.Get()) hud->HideUI();
}

// ---- Interaction: whatever key fired, the pointer presses its left mouse button ----

void FirstPersonCharacter::PressPointer() {
    // Presses and releases keep their key in separate fields, so a release does not overwrite what
    // the last press recorded.
    pressedPointerKey_ = kPointerKey;
    if (WidgetInteractionComponent* pointer = WidgetInteraction.Get()) pointer->PressPointerKey(pressedPointerKey_);
}

void FirstPersonCharacter::ReleasePointer() {
    releasedPointerKey_ = kPointerKey;
    // Has to name the same key as PressPointer, or the pointer would keep its button held down.
    if (WidgetInteractionComponent* pointer = WidgetInteraction.Get()) pointer->ReleasePointerKey(releasedPointerKey_);
}

void FirstPersonCharacter::InpActEvt_Interact_K2Node_InputActionEvent_2(Key InKey) {
    // Only recorded; the pointer is given its own fixed key instead.
    interactPressedKey_ = InKey;
    PressPointer();
}

void FirstPersonCharacter::InpActEvt_Interact_K2Node_InputActionEvent_3(Key InKey) {
    interactReleasedKey_ = InKey;
    ReleasePointer();
}

void FirstPersonCharacter::InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_2(Key InKey) {
    // Shares PressPointer with the Interact action, so a widget cannot tell the two inputs apart.
    mousePressedKey_ = InKey;
    PressPointer();
}

void FirstPersonCharacter::InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_3(Key InKey) {
    mouseReleasedKey_ = InKey;
    ReleasePointer();
}

// ---- Look: the vertical axes invert with the option, yaw never ----

void FirstPersonCharacter::InpAxisEvt_Turn_K2Node_InputAxisEvent_157(float AxisValue) {
    turnValue_ = AxisValue;
    // Mouse movement is already an amount per frame, so it is not multiplied by the frame time as
    // the rate axis below is.
    AddControllerYawInput(turnValue_);
}

void FirstPersonCharacter::InpAxisEvt_TurnRate_K2Node_InputAxisEvent_34(float AxisValue) {
    turnRateValue_ = AxisValue;
    // Scaling by the frame time makes the turn speed independent of the frame rate. Full
    // deflection in a 0.02 s frame adds 1 * 45 * 0.02 = 0.9; at 0.01 s it adds 0.45, twice as
    // often.
    AddControllerYawInput(turnRateValue_ * BaseTurnRate * GetWorldDeltaSeconds(this));
}

void FirstPersonCharacter::InpAxisEvt_LookUp_K2Node_InputAxisEvent_172(float AxisValue) {
    lookUpValue_ = AxisValue;
    // With inversion on, a value of 0.3 is passed on as -0.3; the stored field keeps the sign that
    // came in.
    AddControllerPitchInput(isInverted ? -lookUpValue_ : lookUpValue_);
}

void FirstPersonCharacter::InpAxisEvt_LookUpRate_K2Node_InputAxisEvent_62(float AxisValue) {
    lookUpRateValue_ = AxisValue;
    // Computed once and then negated if needed, so both directions have the same speed: half
    // deflection in a 0.02 s frame gives 0.45, or -0.45 when inverted.
    const float pitch = lookUpRateValue_ * BaseLookUpRate * GetWorldDeltaSeconds(this);
    AddControllerPitchInput(isInverted ? -pitch : pitch);
}

// ---- Movement and footsteps ----

void FirstPersonCharacter::InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181(float AxisValue) {
    // Must be stored before FootstepControl runs, because that method reads this field to decide
    // whether both axes rest.
    moveForwardValue_ = AxisValue;
    AddMovementInput(GetActorForwardVector(), moveForwardValue_, false);
    // The braces bind references to the forward pair of flags, so the gate changes the character's
    // own fields.
    FootstepControl(moveForwardValue_, {forwardGateClosed_, forwardGateInitd_});
}

void FirstPersonCharacter::InpAxisEvt_MoveRight_K2Node_InputAxisEvent_192(float AxisValue) {
    moveRightValue_ = AxisValue;
    const Vector actorRight = GetActorRightVector();
    // A missing camera gives a zero vector, which means no sideways movement while a headset is in
    // use.
    const Vector cameraRight = FirstPersonCamera ? FirstPersonCamera->GetRightVector() : Vector();
    // Asked on each call, so switching the headset on or off takes effect with the next input.
    headMountedDisplay_ = IsHeadMountedDisplayEnabled();
    // With a headset the player strafes relative to where the camera faces; otherwise the body's
    // own right direction is used.
    AddMovementInput(headMountedDisplay_ ? cameraRight : actorRight, moveRightValue_, false);
    FootstepControl(moveRightValue_, {rightGateClosed_, rightGateInitd_});
}

// Called for each axis value that arrives, zero included. Any non-zero value counts as walking,
// whatever its sign or size, so swinging from 1 to -1 without passing a zero does not restart the
// steps.
void FirstPersonCharacter::FootstepControl(float axisValue, FootstepGate gate) {
    if (axisValue != 0.f) {
        if (!gate.hasBeenInitd) gate.hasBeenInitd = true;  // starts open
        // A closed gate keeps a held axis from setting the timers again on each call, which would
        // keep pushing the first step back. Each axis passes once: with forward held from 0 s and
        // right pressed at 0.7 s, the right gate is still open, the timers restart and the next
        // step comes at 1.3 s instead of 1.2 s.
        if (gate.isClosed) return;
        gate.isClosed = true;
        // Setting a running timer again restarts it: the next step comes a full period later.
        K2_SetTimer(this, Name("Walk"), 0.6f, true);
        K2_SetTimer(this, Name("Floor"), 1.f, true);
        return;
    }
    // One axis at rest is not enough. If forward is let go while right is held, the timers run on
    // and the forward gate stays closed, so pressing forward again does not disturb the rhythm.
    if (moveForwardValue_ != 0.f || moveRightValue_ != 0.f) return;
    // Clearing uses the same object and function names as the setting above, and the two must stay
    // in step. A tap shorter than 0.6 s ends here before Walk has fired, so it makes no sound.
    K2_ClearTimer(this, Name("Walk"));
    K2_ClearTimer(this, Name("Floor"));
    // Reopened, the forward gate first: open again and counted as used.
    for (FootstepGate reopened : {FootstepGate{forwardGateClosed_, forwardGateInitd_}, FootstepGate{rightGateClosed_, rightGateInitd_}}) {
        // The loop variable is a copy, but its members are references, so these writes land in the
        // character's fields.
        reopened.isClosed = false;
        reopened.hasBeenInitd = true;
    }
}

void FirstPersonCharacter::Walk() {
    // The step sounds at the centre of the capsule, with the actor's location as the fallback when
    // there is no capsule.
    const Vector at = GetCapsuleComponent() ? GetCapsuleComponent()->K2_GetComponentLocation() : K2_GetActorLocation();
    SpawnSoundAtLocation(this, Step0.Get(), at, Rotator(), 1.f, 1.f, 0.f, nullptr, nullptr, true);
}

// The one-second timer calls this by name, so the method and its registration belong with the
// timer calls in FootstepControl.
void FirstPersonCharacter::Floor() {}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonCharacter, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter")

void FirstPersonCharacter::RegisterReflection(ClassBuilder<FirstPersonCharacter>& b) {
    using T = FirstPersonCharacter;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t any = PropertyFlags::EditAnywhere;
    const uint64_t temp = PropertyFlags::Temporary;
    // The registered names are fixed strings, some with characters a C++ name cannot hold. The
    // numbering of the temporaries follows no single rule: the unnumbered action key is the
    // release while the unnumbered mouse key is the press, and the unnumbered gate belongs to the
    // right axis. Match them by the pairs below, not by their suffix.
    b.Property("WidgetInteraction", &T::WidgetInteraction, component)
        .Property("VR_Gun", &T::VR_Gun, component)
        .Property("VR_Marker", &T::VR_Marker, component)
        .Property("R_MotionController", &T::R_MotionController, component)
        .Property("L_MotionController", &T::L_MotionController, component)
        .Property("Sphere", &T::Sphere, component)
        .Property("FP_Gun", &T::FP_Gun, component)
        .Property("Mesh2P", &T::Mesh2P, component)
        .Property("FirstPersonCamera", &T::FirstPersonCamera, component)
        .Property("GunOffset", &T::GunOffset, any)
        .Property("BaseTurnRate", &T::BaseTurnRate, any)
        .Property("BaseLookUpRate", &T::BaseLookUpRate, any)
        .Property("UsingMotionControllers?", &T::UsingMotionControllers, any)
        .Property("Step0", &T::Step0, any)
        .Property("Landed", &T::Landed, any)
        .Property("HUD Reference", &T::HUDReference, any)
        .Property("isInverted", &T::isInverted, any)
        .Property("K2Node_InputAxisEvent_AxisValue", &T::lookUpRateValue_, temp)
        .Property("K2Node_InputAxisEvent_AxisValue2", &T::turnRateValue_, temp)
        .Property("K2Node_InputAxisEvent_AxisValue3", &T::moveRightValue_, temp)
        .Property("K2Node_InputAxisEvent_AxisValue4", &T::moveForwardValue_, temp)
        .Property("K2Node_InputAxisEvent_AxisValue5", &T::lookUpValue_, temp)
        .Property("K2Node_InputAxisEvent_AxisValue6", &T::turnValue_, temp)
        .Property("Temp_bool_IsClosed_Variable", &T::rightGateClosed_, temp)
        .Property("Temp_bool_Has_Been_Initd_Variable", &T::rightGateInitd_, temp)
        .Property("Temp_bool_IsClosed_Variable2", &T::forwardGateClosed_, temp)
        .Property("Temp_bool_Has_Been_Initd_Variable2", &T::forwardGateInitd_, temp)
        .Property("Temp_bool_Variable", &T::headMountedDisplay_, temp)
        .Property("K2Node_Select_Default", &T::selectDefault_, temp)
        .Property("K2Node_InputActionEvent_Key", &T::interactReleasedKey_, temp)
        .Property("K2Node_InputActionEvent_Key2", &T::interactPressedKey_, temp)
        .Property("K2Node_InputKeyEvent_Key", &T::mousePressedKey_, temp)
        .Property("K2Node_InputKeyEvent_Key2", &T::mouseReleasedKey_, temp)
        .Property("Temp_struct_Variable", &T::pressedPointerKey_, temp)
        .Property("Temp_struct_Variable2", &T::releasedPointerKey_, temp)
        .Property("K2Node_DynamicCast_AsVESKA_Game_Instance", &T::castGameInstance_, temp)
        .Property("K2Node_DynamicCast_bSuccess", &T::castSucceeded_, temp);

    const uint32_t call = FunctionFlags::Callable;
    const uint32_t handler = FunctionFlags::BoundHandler;
    // The handler names here are the ones InitializeClass binds to, so a rename has to be made in
    // both places.
    b.Function<&T::ConstructHUD>("ConstructHUD", {}, call)
        .Function<&T::GetHUDRef>("GetHUDRef", {"HUDRef"}, call)
        .Function<&T::HideHUD>("HideHUD", {}, call)
        .Function<&T::InpActEvt_Interact_K2Node_InputActionEvent_2>("InpActEvt_Interact_K2Node_InputActionEvent_2", {"Key"}, handler)
        .Function<&T::InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_2>("InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_2", {"Key"}, handler)
        .Function<&T::InpActEvt_Interact_K2Node_InputActionEvent_3>("InpActEvt_Interact_K2Node_InputActionEvent_3", {"Key"}, handler)
        .Function<&T::InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_3>("InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_3", {"Key"}, handler)
        .Function<&T::InpAxisEvt_LookUpRate_K2Node_InputAxisEvent_62>("InpAxisEvt_LookUpRate_K2Node_InputAxisEvent_62", {"AxisValue"}, handler)
        .Function<&T::InpAxisEvt_TurnRate_K2Node_InputAxisEvent_34>("InpAxisEvt_TurnRate_K2Node_InputAxisEvent_34", {"AxisValue"}, handler)
        .Function<&T::InpAxisEvt_MoveRight_K2Node_InputAxisEvent_192>("InpAxisEvt_MoveRight_K2Node_InputAxisEvent_192", {"AxisValue"}, handler)
        .Function<&T::InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181>("InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181", {"AxisValue"}, handler)
        .Function<&T::InpAxisEvt_LookUp_K2Node_InputAxisEvent_172>("InpAxisEvt_LookUp_K2Node_InputAxisEvent_172", {"AxisValue"}, handler)
        .Function<&T::InpAxisEvt_Turn_K2Node_InputAxisEvent_157>("InpAxisEvt_Turn_K2Node_InputAxisEvent_157", {"AxisValue"}, handler)
        .Function<&T::Walk>("Walk", {}, call)
        .Function<&T::Floor>("Floor", {}, call)
        .Function<&T::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// The order matters: the constructor picks its assets by position in this list.
void FirstPersonCharacter::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {0, 1, 2}); }

void FirstPersonCharacter::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{3, Dep::Uses, Dep::Creates},  {4, Dep::Uses, Dep::Creates},  {5, Dep::Uses, 0},
                             {6, Dep::Uses, Dep::Creates},  {7, Dep::Uses, 0},             {8, Dep::Uses, Dep::Creates},
                             {9, Dep::Uses, Dep::Creates},  {10, Dep::Uses, 0},            {11, Dep::Uses, 0},
                             {12, Dep::Type, 0},            {13, Dep::Type, 0},            {14, Dep::Uses, 0},
                             {15, Dep::Uses, 0},            {16, Dep::Uses, 0},            {17, Dep::Uses, 0},
                             {18, Dep::Uses, 0},            {19, Dep::Uses, 0},            {20, Dep::Uses, 0},
                             {21, Dep::Uses, 0},            {22, Dep::Uses, 0},            {23, Dep::Uses, 0},
                             {25, Dep::Type, 0},            {29, Dep::Type, 0},            {31, Dep::Uses, 0},
                             {32, Dep::Uses, 0}});
}

void FirstPersonCharacter::InitializeClass(DynamicClass& cls) {
    // The game classes that the methods above rely on: the arms' animation, the HUD widget and the
    // target of the game instance cast.
    cls.ReferencedConvertedFields.push_back(FirstPerson_AnimBP::StaticClass());
    cls.ReferencedConvertedFields.push_back(HUDWidget::StaticClass());
    cls.ReferencedConvertedFields.push_back(VESKA_GameInstance::StaticClass());

    // The class is the outer of each binding object, so the bindings belong to the class and not
    // to one character.
    auto* actions = NewObject<InputActionDelegateBinding>(&cls, "InputActionDelegateBinding_1");
    BlueprintInputActionDelegateBinding released;
    released.InputActionName = Name("Interact");
    released.InputKeyEvent = EInputEvent::Released;
    released.FunctionNameToBind = Name("InpActEvt_Interact_K2Node_InputActionEvent_3");
    // Starts as a copy of the release record to take over the action name; the event and the
    // handler must then both be replaced, or a press would run the release handler.
    BlueprintInputActionDelegateBinding pressed = released;
    pressed.InputKeyEvent = EInputEvent::Pressed;
    pressed.FunctionNameToBind = Name("InpActEvt_Interact_K2Node_InputActionEvent_2");
    actions->InputActionDelegateBindings = {released, pressed};
    cls.DynamicBindingObjects.push_back(actions);

    auto* keys = NewObject<InputKeyDelegateBinding>(&cls, "InputKeyDelegateBinding_1");
    BlueprintInputKeyDelegateBinding mouseDown;
    mouseDown.InputKey = Key(Name("LeftMouseButton"));
    mouseDown.InputKeyEvent = EInputEvent::Pressed;
    mouseDown.FunctionNameToBind = Name("InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_2");
    // The copy keeps the key, and only the event and the handler differ.
    BlueprintInputKeyDelegateBinding mouseUp = mouseDown;
    mouseUp.InputKeyEvent = EInputEvent::Released;
    mouseUp.FunctionNameToBind = Name("InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_3");
    keys->InputKeyDelegateBindings = {mouseDown, mouseUp};
    cls.DynamicBindingObjects.push_back(keys);

    // The rate axes and the mouse axes consume their input; only the rate axes replace a parent's binding.
    struct Axis {
        const char* axis;
        const char* handler;
        bool consume;
        bool overrideParent;
    };
    // Each row ties an input axis to its handler. The two movement axes leave their input
    // unconsumed, so other listeners can still receive it.
    const Axis axes[] = {
        {"LookUpRate", "InpAxisEvt_LookUpRate_K2Node_InputAxisEvent_62", true, true},
        {"TurnRate", "InpAxisEvt_TurnRate_K2Node_InputAxisEvent_34", true, true},
        {"MoveRight", "InpAxisEvt_MoveRight_K2Node_InputAxisEvent_192", false, false},
        {"MoveForward", "InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181", false, false},
        {"LookUp", "InpAxisEvt_LookUp_K2Node_InputAxisEvent_172", true, false},
        {"Turn", "InpAxisEvt_Turn_K2Node_InputAxisEvent_157", true, false},
    };
    auto* axisBinding = NewObject<InputAxisDelegateBinding>(&cls, "InputAxisDelegateBinding_1");
    for (const Axis& a : axes) {
        // A fresh record for each row, so no flag carries over from the row before.
        BlueprintInputAxisDelegateBinding record;
        record.InputAxisName = Name(a.axis);
        record.bConsumeInput = a.consume;
        record.bOverrideParentBinding = a.overrideParent;
        record.FunctionNameToBind = Name(a.handler);
        axisBinding->InputAxisDelegateBindings.push_back(record);
    }
    // Added once all six axes are in, like the action and key bindings before it.
    cls.DynamicBindingObjects.push_back(axisBinding);
}

}  // namespace veska::game
