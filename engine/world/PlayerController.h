#pragma once
// Controllers possess pawns and own the control rotation. The player controller also owns the
// input stack: input components pushed by EnableInput (last pushed first), then its own, then its
// pawn's. The input mode (game, UI or both) is the viewport's (engine/ui/GameViewport.h). A consumed action, key or axis does not reach components lower on the stack.
#include <vector>

#include "engine/world/Actor.h"

namespace veska {

class HUD;
class InputComponent;

// Defined with the viewport (engine/ui/GameViewport.h): GameOnly = 0, UIOnly, GameAndUI.
enum class EInputMode : uint8_t;

enum class EMouseCursor : uint8_t { None = 0, Default = 1 };
Enum* StaticEnumOf(EMouseCursor);

class Controller : public Actor {
    VESKA_CLASS(Controller, Actor)

public:
    ObjectRef<veska::Pawn> Pawn;
    ObjectRef<veska::Character> Character;
    Rotator ControlRotation;

    virtual void Possess(veska::Pawn* InPawn);
    virtual void UnPossess();
    veska::Pawn* GetPawn() const { return Pawn.Get(); }
    ObjectRef<veska::Pawn> K2_GetPawn() const { return Pawn; }
    Rotator GetControlRotation() const { return ControlRotation; }
    void SetControlRotation(Rotator NewRotation);
    bool IsPlayerController() const;
};

class PlayerController : public Controller {
    VESKA_CLASS(PlayerController, Controller)

public:
    PlayerController();
    bool bShowMouseCursor = false;
    bool bEnableClickEvents = false;
    bool bEnableMouseOverEvents = false;
    EMouseCursor DefaultMouseCursor = EMouseCursor::Default;
    // The last input mode set for this player (the viewport applies it).
    EInputMode InputMode = static_cast<EInputMode>(0);
    // Look input scales of the engine's input configuration.
    float InputYawScale = 2.5f;
    float InputPitchScale = -2.5f;
    float InputRollScale = 1.f;
    // Look input gathered this frame, applied after input processing.
    Rotator RotationInput;
    std::vector<ObjectRef<InputComponent>> CurrentInputStack;
    // The player's HUD actor, made by the world when it has a HUD class.
    ObjectRef<veska::HUD> MyHUD;
    veska::HUD* GetHUD() const;

    void AddYawInput(float Val);
    void AddPitchInput(float Val);
    void AddRollInput(float Val);
    // Applies RotationInput to the control rotation (pitch limited to +-89.9) and turns the pawn.
    void UpdateRotation();

    void PushInputComponent(InputComponent* input);
    bool PopInputComponent(InputComponent* input);
    // The stack from top to bottom, as input is processed.
    std::vector<InputComponent*> BuildInputStack() const;

    void SetInputMode(EInputMode mode) { InputMode = mode; }
    // Where the player sees (and hears) from: the pawn's first active camera, else the pawn's
    // location with the control rotation; false without a pawn.
    bool GetPlayerViewPoint(Vector& location, Rotator& rotation) const;
    bool SetPause(bool bPause);
    bool IsPaused() const;
    void Possess(veska::Pawn* InPawn) override;
};

}  // namespace veska
