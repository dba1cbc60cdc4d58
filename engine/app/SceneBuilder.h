#pragma once
// Builds the frame's scene list from the world, as the paint step builds its draw lists: every
// visible static and skeletal mesh as its stand-in solid (the manifest's bounds, a sphere for the
// round meshes) in the palette, a face material's "EmissiveStrength" as its glow, a material's
// "Texture" (a render target's picture) on its solid, every widget component of the frame's paint
// as a screen quad facing the way the component faces, the world's debug lines of the frame, and
// the player's camera. A sky sphere (a
// ball larger than any room) is the sky itself, not a solid.
namespace veska {

class FramePaint;
class World;
struct SceneList;

void BuildSceneList(const World* world, const FramePaint& paint, SceneList& out);

}  // namespace veska
