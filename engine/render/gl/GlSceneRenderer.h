#pragma once
// The OpenGL back-end of the scene list: the sky, the stand-in solids lit by a sun and a sky
// light (face normals from the surface itself, so every solid reads as flat-shaded facets), the
// in-world screens self-lit like displays, debug lines, and the solids in view (arms, gun) over
// everything else.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SceneList.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

namespace veska::gl {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(std::string& error);
    // Draws the scene into the bound target of this size (colour and depth are overwritten).
    // `screenTextures[i]` is the picture of screen i (a Target's texture, rows from the bottom).
    void Draw(const SceneList& scene, const std::vector<unsigned>& screenTextures, int width, int height, TextureCache& textures);

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    void Upload(Mesh& mesh, const std::vector<float>& vertices);
    void DrawShape(const SceneShape& shape, TextureCache& textures);

    Program shapes_, sky_;
    Mesh box_, sphere_, quad_, lines_;
    unsigned skyVao_ = 0;
    int uViewProj_ = -1, uCenter_ = -1, uAxisX_ = -1, uAxisY_ = -1, uAxisZ_ = -1, uColor_ = -1, uEmissive_ = -1, uMode_ = -1,
        uEye_ = -1, uTex_ = -1;
    std::vector<std::pair<float, size_t>> order_;  // the solids' draw order: squared distance, index
    int uSkyF_ = -1, uSkyR_ = -1, uSkyU_ = -1, uSkyTan_ = -1, uZenith_ = -1, uHorizon_ = -1, uGround_ = -1;
};

}  // namespace veska::gl
