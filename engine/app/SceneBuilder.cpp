/*
 * Flattens the world into simple shapes, lines and screen quads that can be drawn without walking
 * actors and components again. The camera is settled first, because the mesh pass uses it to mark
 * shapes attached to the view and the screen pass uses it to drop one-sided screens seen from
 * behind. Meshes then go through AddMesh, debug lines are copied, and widget screens come last.
 * Screens are passed on as indices into the frame's paint, so the list has to be drawn with the
 * same FramePaint it was built from.
 */
#include "engine/app/SceneBuilder.h"

#include <algorithm>
#include <string>

#include "engine/app/FramePaint.h"
#include "engine/render/Material.h"
#include "engine/render/SceneList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/world/Assets.h"
#include "engine/world/CameraComponent.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

namespace {

// One palette of muted, well-separated colours (linear); a mesh keeps its colour from its name.
LinearColor PaletteColour(const std::string& mesh) {
    static const LinearColor palette[] = {
        {0.42f, 0.40f, 0.36f, 1.f}, {0.20f, 0.29f, 0.40f, 1.f}, {0.45f, 0.24f, 0.16f, 1.f}, {0.22f, 0.36f, 0.24f, 1.f},
        {0.50f, 0.44f, 0.22f, 1.f}, {0.31f, 0.23f, 0.38f, 1.f}, {0.18f, 0.34f, 0.36f, 1.f}, {0.36f, 0.30f, 0.28f, 1.f},
    };
    if (mesh == "Cube") return {0.30f, 0.29f, 0.27f, 1.f};  // floors and walls: concrete
    // FNV-1a over the bytes of the name: unlike std::hash it gives the same value with any
    // standard library, so colours do not change between builds. The cast to unsigned char keeps
    // bytes above 127 from being sign-extended where char is signed.
    uint32_t hash = 2166136261u;
    for (const char c : mesh) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // With 8 palette entries this is the hash modulo 8, so two mesh names can share a colour.
    return palette[hash % (sizeof palette / sizeof palette[0])];
}

// Goes by substrings of the mesh name, case included: "SM_Head01" is drawn as a sphere, "head" as
// a box.
bool IsRound(const std::string& mesh) {
    return mesh.find("Sphere") != std::string::npos || mesh.find("Head") != std::string::npos || mesh.find("Projectile") != std::string::npos;
}

// The walk starts at the component itself, so a component counts as attached to itself; a null
// component gives false.
bool IsAttachedTo(const SceneComponent* component, const SceneComponent* ancestor) {
    for (const SceneComponent* c = component; c; c = c->GetAttachParent())
        if (c == ancestor) return true;
    return false;
}

void AddMesh(const MeshComponent& mesh, const std::string& name, Vector origin, Vector extent, const CameraComponent* camera, SceneList& out) {
    const Transform t = mesh.GetComponentTransform();
    SceneShape shape;
    shape.kind = IsRound(name) ? SceneShapeKind::Sphere : SceneShapeKind::Box;
    shape.center = t.TransformPosition(origin);
    // Each local axis is transformed on its own, so the solid turns with its component instead of
    // staying aligned to the world axes.
    shape.axisX = t.TransformVector({extent.X, 0.f, 0.f});
    shape.axisY = t.TransformVector({0.f, extent.Y, 0.f});
    shape.axisZ = t.TransformVector({0.f, 0.f, extent.Z});
    // A ball larger than any room is a sky box: the sky is drawn behind everything instead.
    constexpr float kSkyRadius = 5000.f;
    // All three axes must exceed the limit: axes of 6000, 6000 and 200 still make a solid, 6000 on
    // all three is left out.
    if (shape.kind == SceneShapeKind::Sphere && shape.axisX.Size() > kSkyRadius && shape.axisY.Size() > kSkyRadius && shape.axisZ.Size() > kSkyRadius)
        return;
    shape.color = PaletteColour(name);
    // Without a camera component this stays false, even when the pawn's eyes supply the view.
    shape.inView = camera && IsAttachedTo(&mesh, camera);
    // Several material slots fold into one solid: the strongest glow wins whatever the slot order,
    // while for textures the last usable one wins. A strength of 0.05 becomes an emissive of 0.5.
    for (int32_t i = 0; i < mesh.GetNumMaterials(); ++i) {
        const MaterialInterface* material = mesh.GetMaterial(i);
        if (!material) continue;
        // Face materials glow faintly at rest (0.05) and pulse a little above it: ten times the
        // strength, in units of the lit colour, reads as a display's glow.
        shape.emissive = std::max(shape.emissive, 10.f * material->GetScalarParameterValue("EmissiveStrength"));
        // A texture without a width is passed over, so it cannot displace a usable one from an
        // earlier slot.
        if (const Texture2D* texture = material->GetTextureParameterValue("Texture"); texture && texture->GetSizeX() > 0) shape.texture = texture;
    }
    out.shapes.push_back(shape);
}

const CameraComponent* ViewCamera(const Actor* pawn) {
    if (!pawn) return nullptr;
    for (const ObjectRef<ActorComponent>& c : pawn->GetComponents())
        if (auto* camera = Cast<CameraComponent>(c.Get())) return camera;
    return nullptr;
}

}  // namespace

void BuildSceneList(const World* world, const FramePaint& paint, SceneList& out) {
    out.Clear();
    if (!world) return;
    const PlayerController* player = world->GetFirstPlayerController();
    const Actor* pawn = player ? player->GetPawn() : nullptr;
    const CameraComponent* camera = ViewCamera(pawn);
    if (camera) {
        const Transform t = camera->GetComponentTransform();
        out.hasCamera = true;
        out.camera.location = t.Location;
        out.camera.forward = t.Rotation.GetForwardVector();
        out.camera.right = t.Rotation.GetRightVector();
        out.camera.up = t.Rotation.GetUpVector();
        out.camera.fieldOfView = camera->FieldOfView;
    } else if (pawn && player) {
        // A pawn without a camera sees from its eyes along the control rotation.
        const Rotator view = player->GetControlRotation();
        // fieldOfView is not set on this path and keeps the value it has after Clear.
        out.hasCamera = true;
        out.camera.location = pawn->K2_GetActorLocation() + Vector{0.f, 0.f, 64.f};
        out.camera.forward = view.GetForwardVector();
        out.camera.right = view.GetRightVector();
        out.camera.up = view.GetUpVector();
    }
    for (const ObjectRef<Actor>& actor : world->GetActors()) {
        if (!actor || actor->IsPendingKill()) continue;
        for (const ObjectRef<ActorComponent>& c : actor->GetComponents()) {
            auto* mesh = Cast<MeshComponent>(c.Get());
            if (!mesh || !mesh->IsVisibleInGame()) continue;
            // The asset supplies both name and bounds, so a mesh component with no asset set adds
            // nothing.
            if (auto* s = Cast<StaticMeshComponent>(mesh); s && s->StaticMesh)
                AddMesh(*s, s->StaticMesh->GetName(), s->StaticMesh->BoundsOrigin, s->StaticMesh->BoundsExtent, camera, out);
            else if (auto* k = Cast<SkeletalMeshComponent>(mesh); k && k->SkeletalMesh)
                AddMesh(*k, k->SkeletalMesh->GetName(), k->SkeletalMesh->BoundsOrigin, k->SkeletalMesh->BoundsExtent, camera, out);
        }
    }
    for (const DebugLine& line : world->GetDebugLines()) out.lines.push_back({line.start, line.end, line.color});
    // The index survives the skips below, because `screen` must name the paint's entry and not the
    // position in out.screens: if entry 0 is skipped, entry 1 still goes out as 1. With no camera
    // the test for one-sided screens is passed over and the screen stays.
    for (size_t i = 0; i < paint.ScreenCount(); ++i) {
        const auto* component = static_cast<const WidgetComponent*>(paint.ScreenComponent(i).Get());
        if (!component || component->Space != EWidgetSpace::World) continue;
        const Vector2D size = component->GetDrawSize();
        SceneScreen screen;
        // Three corners describe the quad, as an origin and two edges: an 800 by 600 widget is
        // measured at (0, 0), (800, 0) and (0, 600), and its tilt comes with the points.
        screen.topLeft = component->GetWorldLocationOfWidgetPoint({0.f, 0.f});
        screen.across = component->GetWorldLocationOfWidgetPoint({size.X, 0.f}) - screen.topLeft;
        screen.down = component->GetWorldLocationOfWidgetPoint({0.f, size.Y}) - screen.topLeft;
        screen.screen = static_cast<int>(i);
        screen.tint = component->TintColorAndOpacity;
        screen.opaque = component->BlendMode == EWidgetBlendMode::Opaque;
        // A one-sided screen is not seen from behind.
        if (!component->bIsTwoSided && out.hasCamera &&
            Vector::DotProduct(component->GetForwardVector(), out.camera.location - screen.topLeft) < 0.f)
            continue;
        out.screens.push_back(screen);
    }
}

}  // namespace veska
