#pragma once
// The engine's game user settings: the screen resolution, the window mode and the scalability
// qualities. Setters store a value; the Apply operations make the stored values the applied ones
// (what a window would show; headless runs log them). Nothing is ever written to disk.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/object/MathStructs.h"
#include "engine/object/Registration.h"

namespace veska {

enum class EWindowMode : uint8_t { Fullscreen = 0, WindowedFullscreen = 1, Windowed = 2 };
Enum* StaticEnumOf(EWindowMode);

class GameUserSettings : public Object {
    VESKA_CLASS(GameUserSettings, Object)

public:
    // The settings object of the engine running the context's world (reached through its game
    // instance), or nullptr when there is none: a world without an engine, or no context.
    static GameUserSettings* GetGameUserSettings(const Object* worldContextObject);

    void SetScreenResolution(IntPoint Resolution);
    IntPoint GetScreenResolution() const { return {ResolutionSizeX, ResolutionSizeY}; }
    void SetFullscreenMode(EWindowMode InFullscreenMode) { FullscreenMode = InFullscreenMode; }
    EWindowMode GetFullscreenMode() const { return FullscreenMode; }

    void SetAntiAliasingQuality(int32_t Value) { AntiAliasingQuality = Value; }
    void SetFoliageQuality(int32_t Value) { FoliageQuality = Value; }
    void SetPostProcessingQuality(int32_t Value) { PostProcessQuality = Value; }
    void SetShadowQuality(int32_t Value) { ShadowQuality = Value; }
    void SetTextureQuality(int32_t Value) { TextureQuality = Value; }
    void SetVisualEffectQuality(int32_t Value) { EffectsQuality = Value; }
    void SetViewDistanceQuality(int32_t Value) { ViewDistanceQuality = Value; }
    int32_t GetAntiAliasingQuality() const { return AntiAliasingQuality; }
    int32_t GetFoliageQuality() const { return FoliageQuality; }
    int32_t GetPostProcessingQuality() const { return PostProcessQuality; }
    int32_t GetShadowQuality() const { return ShadowQuality; }
    int32_t GetTextureQuality() const { return TextureQuality; }
    int32_t GetVisualEffectQuality() const { return EffectsQuality; }
    int32_t GetViewDistanceQuality() const { return ViewDistanceQuality; }

    // Applies the stored resolution together with the stored window mode.
    void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
    // Applies everything but the resolution and window mode: the qualities.
    virtual void ApplyNonResolutionSettings();
    void ApplySettings(bool bCheckForCommandLineOverrides);

    // What is in effect.
    struct Applied {
        IntPoint resolution;
        EWindowMode windowMode = EWindowMode::Windowed;
        int32_t antiAliasing = 3, foliage = 3, postProcess = 3, shadow = 3, texture = 3, effects = 3, viewDistance = 3;
        int resolutionApplications = 0;     // how often the resolution settings were applied
        int nonResolutionApplications = 0;  // and the others
    };
    const Applied& GetApplied() const { return applied_; }

    int32_t ResolutionSizeX = 1280;
    int32_t ResolutionSizeY = 720;
    EWindowMode FullscreenMode = EWindowMode::Windowed;
    int32_t ViewDistanceQuality = 3;
    int32_t AntiAliasingQuality = 3;
    int32_t ShadowQuality = 3;
    int32_t PostProcessQuality = 3;
    int32_t TextureQuality = 3;
    int32_t EffectsQuality = 3;
    int32_t FoliageQuality = 3;

private:
    Applied applied_{{1280, 720}};
};

}  // namespace veska
