/*
 * Keeps the display and quality settings twice: as stored values, which the setters change, and in
 * applied_, which follows only when an Apply operation copies them over. Each apply also raises a
 * counter and records a "settings" event. The rest finds the settings object from a world context
 * and registers the enum and the class for reflection.
 */
#include "engine/app/GameUserSettings.h"

#include "engine/core/EventLog.h"
#include "engine/core/Format.h"
#include "engine/world/EngineServices.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/World.h"

namespace veska {
namespace {
// Serves the log line only; a value outside the three enumerators falls past the switch to "?".
const char* ModeName(EWindowMode mode) {
    switch (mode) {
        case EWindowMode::Fullscreen: return "Fullscreen";
        case EWindowMode::WindowedFullscreen: return "WindowedFullscreen";
        case EWindowMode::Windowed: return "Windowed";
    }
    return "?";
}
}  // namespace

// The parameter is unnamed because only its type matters, to select this overload. The numbers
// must match the C++ enum; the MAX entry, 3, has no C++ enumerator, so ModeName would give "?" for
// it.
Enum* StaticEnumOf(EWindowMode) {
    return FindOrCreateEnum("/Script/Engine", "EWindowMode", [](Enum& e) {
        e.SetEnums({{Name("EWindowMode::Fullscreen"), 0},
                    {Name("EWindowMode::WindowedFullscreen"), 1},
                    {Name("EWindowMode::Windowed"), 2},
                    {Name("EWindowMode::EWindowMode_MAX"), 3}});
    });
}

// Each link is tested before the next is followed, so callers must be ready for nullptr.
GameUserSettings* GameUserSettings::GetGameUserSettings(const Object* worldContextObject) {
    const World* world = GetWorldFromContext(worldContextObject);
    EngineServices* engine = world ? world->GetEngine() : nullptr;
    return engine ? engine->GetGameUserSettings() : nullptr;
}

// Stores the size unchecked. From the defaults, setting 1920 by 1080 makes GetScreenResolution
// return that at once, while GetApplied still holds 1280 by 720 until the resolution is applied.
void GameUserSettings::SetScreenResolution(IntPoint Resolution) {
    ResolutionSizeX = Resolution.X;
    ResolutionSizeY = Resolution.Y;
}

void GameUserSettings::ApplyResolutionSettings(bool /*bCheckForCommandLineOverrides: no command-line overrides here*/) {
    // A window of 0 by 0 (nothing chosen yet) is the platform's affair; it is applied as given.
    applied_.resolution = {ResolutionSizeX, ResolutionSizeY};
    applied_.windowMode = FullscreenMode;
    // Counts calls, not changes: applying the same resolution twice adds 2 and records two events.
    ++applied_.resolutionApplications;
    events::Record("settings", Printf("resolution %dx%d %s", ResolutionSizeX, ResolutionSizeY, ModeName(FullscreenMode)));
}

// Being virtual, an override also runs from ApplySettings. As applied_ is private, an override
// that does not call this version leaves the applied qualities and their counter as they were.
void GameUserSettings::ApplyNonResolutionSettings() {
    applied_.antiAliasing = AntiAliasingQuality;
    applied_.foliage = FoliageQuality;
    applied_.postProcess = PostProcessQuality;
    applied_.shadow = ShadowQuality;
    applied_.texture = TextureQuality;
    applied_.effects = EffectsQuality;
    applied_.viewDistance = ViewDistanceQuality;
    ++applied_.nonResolutionApplications;
    // The arguments must keep the order of the labels; all seven are integers, so a swap would
    // compile and only mislabel the log.
    events::Record("settings", Printf("qualities aa %d foliage %d post %d shadow %d texture %d effects %d view %d", AntiAliasingQuality,
                                      FoliageQuality, PostProcessQuality, ShadowQuality, TextureQuality, EffectsQuality, ViewDistanceQuality));
}

// The resolution goes first, so its event precedes the qualities event, and each counter rises by
// one.
void GameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides) {
    ApplyResolutionSettings(bCheckForCommandLineOverrides);
    ApplyNonResolutionSettings();
}

VESKA_IMPLEMENT_CLASS(GameUserSettings, "/Script/Engine", "GameUserSettings", "GameUserSettings", 0)
void GameUserSettings::RegisterReflection(ClassBuilder<GameUserSettings>& b) {
    // Only the resolution and window mode are registered as properties; reflection reaches the
    // qualities through the setters below.
    constexpr uint64_t config = PropertyFlags::NativePublic;
    b.Property("ResolutionSizeX", &GameUserSettings::ResolutionSizeX, config)
        .Property("ResolutionSizeY", &GameUserSettings::ResolutionSizeY, config)
        .Property("FullscreenMode", &GameUserSettings::FullscreenMode, config);
    b.Function<&GameUserSettings::SetScreenResolution>("SetScreenResolution", {"Resolution"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::GetScreenResolution>("GetScreenResolution", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&GameUserSettings::SetFullscreenMode>("SetFullscreenMode", {"InFullscreenMode"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::GetFullscreenMode>("GetFullscreenMode", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&GameUserSettings::SetAntiAliasingQuality>("SetAntiAliasingQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::SetFoliageQuality>("SetFoliageQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::SetPostProcessingQuality>("SetPostProcessingQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::SetShadowQuality>("SetShadowQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::SetTextureQuality>("SetTextureQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::SetVisualEffectQuality>("SetVisualEffectQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::SetViewDistanceQuality>("SetViewDistanceQuality", {"Value"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::ApplyResolutionSettings>("ApplyResolutionSettings", {"bCheckForCommandLineOverrides"}, FunctionFlags::Callable)
        .Function<&GameUserSettings::ApplyNonResolutionSettings>("ApplyNonResolutionSettings", {}, FunctionFlags::Callable)
        .Function<&GameUserSettings::ApplySettings>("ApplySettings", {"bCheckForCommandLineOverrides"}, FunctionFlags::Callable);
}

}  // namespace veska
