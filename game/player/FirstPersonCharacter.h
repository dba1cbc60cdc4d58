#pragma once
// The player character: walks, looks, presses in-world screens by aiming and creates the HUD.
// Its arms and guns are carried hidden; the camera follows the control rotation, and the
// widget-interaction component on it is the one pointer of every in-world screen. While a movement
// axis is held two looping timers run: `Walk` plays a footstep every 0.6 s, `Floor` does nothing.
#include "engine/world/Actor.h"
#include "engine/world/CameraComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/MotionControllerComponent.h"
#include "engine/world/ShapeComponent.h"
#include "engine/ui/WidgetInteractionComponent.h"

namespace veska {
class SoundCue;
class UserWidget;
}  // namespace veska

namespace veska::game {

class HUDWidget;
class VESKA_GameInstance;

class FirstPersonCharacter : public Character {
    VESKA_GAME_CLASS(FirstPersonCharacter, Character)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    FirstPersonCharacter();

    // ---- Components ----
    ObjectRef<WidgetInteractionComponent> WidgetInteraction;
    ObjectRef<SkeletalMeshComponent> VR_Gun;
    ObjectRef<SphereComponent> VR_Marker;
    ObjectRef<MotionControllerComponent> R_MotionController;
    ObjectRef<MotionControllerComponent> L_MotionController;
    ObjectRef<SphereComponent> Sphere;
    ObjectRef<SkeletalMeshComponent> FP_Gun;
    ObjectRef<SkeletalMeshComponent> Mesh2P;
    ObjectRef<CameraComponent> FirstPersonCamera;

    // ---- Design members ----
    Vector GunOffset{100.f, 0.f, -10.f};
    // Scales of the rate axes, in degrees per second at full deflection.
    float BaseTurnRate = 45.f;
    float BaseLookUpRate = 45.f;
    bool UsingMotionControllers = false;  // registered "UsingMotionControllers?"
    ObjectRef<SoundCue> Step0;
    bool Landed = true;
    ObjectRef<HUDWidget> HUDReference;  // registered "HUD Reference"
    bool isInverted = false;

    // ---- Own operations, in their slot order ----
    virtual void HideHUD();
    virtual void ConstructHUD();
    virtual void InpAxisEvt_LookUpRate_K2Node_InputAxisEvent_62(float AxisValue);
    virtual void InpAxisEvt_TurnRate_K2Node_InputAxisEvent_34(float AxisValue);
    virtual void InpAxisEvt_MoveRight_K2Node_InputAxisEvent_192(float AxisValue);
    virtual void InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181(float AxisValue);
    virtual void InpAxisEvt_LookUp_K2Node_InputAxisEvent_172(float AxisValue);
    virtual void InpAxisEvt_Turn_K2Node_InputAxisEvent_157(float AxisValue);
    virtual void InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_2(Key InKey);
    virtual void InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_3(Key InKey);
    virtual void InpActEvt_Interact_K2Node_InputActionEvent_2(Key InKey);
    virtual void InpActEvt_Interact_K2Node_InputActionEvent_3(Key InKey);
    virtual void Walk();
    virtual void Floor();
    virtual void GetHUDRef(ObjectRef<UserWidget>& HUDRef);

    // ---- Engine events ----
    void ReceiveBeginPlay();
    void UserConstructionScript();

    // Marks the nine own components as made by the constructor again, after the actor base's step.
    void PostLoadSubobjects() override;

private:
    // One-shot gate of a movement axis: lets one pass, then stays closed until reopened.
    struct FootstepGate {
        bool& isClosed;
        bool& hasBeenInitd;
    };
    // Starts the footstep timers on the first non-zero value of an axis; stops them and reopens
    // both gates once both movement axes rest.
    void FootstepControl(float axisValue, FootstepGate gate);
    void PressPointer();
    void ReleasePointer();

    // Event-graph temporaries: the last value of each axis, the footstep gates and the results kept
    // between steps.
    float lookUpRateValue_ = 0.f;   // K2Node_InputAxisEvent_AxisValue
    float turnRateValue_ = 0.f;     // ..._AxisValue2
    float moveRightValue_ = 0.f;    // ..._AxisValue3
    float moveForwardValue_ = 0.f;  // ..._AxisValue4
    float lookUpValue_ = 0.f;       // ..._AxisValue5
    float turnValue_ = 0.f;         // ..._AxisValue6
    bool rightGateClosed_ = false;
    bool rightGateInitd_ = false;
    bool forwardGateClosed_ = false;
    bool forwardGateInitd_ = false;
    bool headMountedDisplay_ = false;
    Vector selectDefault_;
    Key interactReleasedKey_;
    Key interactPressedKey_;
    Key mousePressedKey_;
    Key mouseReleasedKey_;
    Key pressedPointerKey_;
    Key releasedPointerKey_;
    ObjectRef<VESKA_GameInstance> castGameInstance_;
    bool castSucceeded_ = false;
};

}  // namespace veska::game
