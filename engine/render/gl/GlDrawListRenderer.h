#pragma once
// The OpenGL back-end of the draw list: the same elements as the CPU renderer, drawn into the bound
// target in linear colour with the CPU renderer's blending (straight alpha "over"). Every element
// is expanded here into textured quads: rectangles (a nine-slice box into nine), text into one quad
// per glyph from the glyph atlas, material rectangles into a quad over the material shaded on the
// CPU at the element's pixel size (so the radial ring and any stand-in look match exactly).
// Clips are exact: each fragment walks its clip chain (the clips' inverse transforms in a small
// texture), as the CPU renderer tests each pixel.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlGlyphAtlas.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

namespace veska::gl {

class DrawListRenderer {
public:
    DrawListRenderer() = default;
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Compiles the shaders; false with the problem.
    bool Init(std::string& error);
    // Draws the list over what the bound target holds; `width` x `height` is its size in pixels.
    void Draw(const DrawList& list, int width, int height);
    TextureCache& Textures() { return textures_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, mode, clip;
    };
    enum Mode { kTextured = 0, kOpaque = 1, kCoverage = 2, kBlur = 3 };
    void Quad(const Affine2D& transform, Vector2D p0, Vector2D p1, Vector2D uv0, Vector2D uv1, LinearColor color, Mode mode, int clip);
    void SetTexture(unsigned texture, bool tile);
    void Flush();
    void AddRect(const DrawElement& e);
    void AddText(const DrawElement& e);
    void DrawBlur(const DrawList& list, const DrawElement& e);
    void UploadClips(const DrawList& list);

    Program program_;
    TextureCache textures_;
    GlyphAtlas atlas_;
    unsigned vao_ = 0, vbo_ = 0, clipTexture_ = 0, copyTexture_ = 0;
    int uSize_ = -1, uHeight_ = -1, uTex_ = -1, uClips_ = -1, uBlur_ = -1, uRegion_ = -1;
    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;
    bool tile_ = false;
    std::vector<unsigned> frameTextures_;  // made for this list only (shaded materials)
    int width_ = 0, height_ = 0;
    bool srgbTarget_ = false;
};

}  // namespace veska::gl
