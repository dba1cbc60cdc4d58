/*
 * Draws a 2D draw list with OpenGL, in list order. Rectangles and glyphs become quads in one
 * vertex array, which is sent when the texture or its tiling changes, when the glyph atlas is
 * reset, around a blur and at the end of the list. Transforms are applied on the CPU, while clips
 * go into a small texture that the fragment shader walks for each pixel. Init must succeed before
 * the first Draw, and both need the GL context current.
 */
#include "engine/render/gl/GlDrawListRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace veska::gl {

namespace {

// Maps pixels from the top left to clip space: with a size of 800 x 600, (0, 0) becomes (-1, 1)
// and (800, 600) becomes (1, -1). The clip index is rounded with floor because int() truncates
// toward zero and would turn -1, no clip, into clip 0.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aModeClip;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
flat out int vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = int(aModeClip.x + 0.5);
    vClip = int(floor(aModeClip.y + 0.5));
    gl_Position = vec4(aPos.x / uSize.x * 2.0 - 1.0, 1.0 - aPos.y / uSize.y * 2.0, 0.0, 1.0);
}
)";

// Pixels are addressed from the top, as the draw list addresses them.
const char* kFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform sampler2D uClips;
uniform float uHeight;
uniform ivec2 uBlur;    // radius, step
uniform ivec4 uRegion;  // blur region: x, y (from the bottom), width, height
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
flat in int vClip;
out vec4 oColor;
void main() {
    vec2 p = vec2(gl_FragCoord.x, uHeight - gl_FragCoord.y);
    int c = vClip;
    for (int i = 0; i < 64 && c >= 0; ++i) {
        vec4 m = texelFetch(uClips, ivec2(0, c), 0);
        vec4 t = texelFetch(uClips, ivec2(1, c), 0);
        vec2 l = vec2(m.x * p.x + m.z * p.y + t.x, m.y * p.x + m.w * p.y + t.y);
        if (l.x < 0.0 || l.y < 0.0 || l.x >= t.z || l.y >= t.w) discard;
        c = int(floor(texelFetch(uClips, ivec2(2, c), 0).x + 0.5));
    }
    vec4 color = vec4(vColor.rgb, clamp(vColor.a, 0.0, 1.0));
    if (vMode == 2) {
        oColor = vec4(color.rgb, color.a * texture(uTex, vUv).r);
    } else if (vMode == 3) {
        ivec2 q = ivec2(gl_FragCoord.xy) - uRegion.xy;
        vec4 sum = vec4(0.0);
        float n = 0.0;
        for (int dy = -uBlur.x; dy <= uBlur.x; dy += uBlur.y)
            for (int dx = -uBlur.x; dx <= uBlur.x; dx += uBlur.y) {
                sum += texelFetch(uTex, clamp(q + ivec2(dx, dy), ivec2(0), uRegion.zw - 1), 0);
                n += 1.0;
            }
        vec4 b = sum / n;
        oColor = vec4(b.rgb * 0.8, b.a);
    } else {
        vec4 s = color * texture(uTex, vUv);
        if (vMode == 1) s.a = 1.0;
        oColor = s;
    }
}
)";

}  // namespace

// The GL context must still be current here; objects that Init never created are skipped.
DrawListRenderer::~DrawListRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (clipTexture_) glDeleteTextures(1, &clipTexture_);
    if (copyTexture_) glDeleteTextures(1, &copyTexture_);
}

bool DrawListRenderer::Init(std::string& error) {
    // The shaders are built first, so a failure returns before the buffers and textures below are
    // created.
    if (!program_.Build(kVertex, kFragment, error)) return false;
    uSize_ = program_.Uniform("uSize");
    uHeight_ = program_.Uniform("uHeight");
    uTex_ = program_.Uniform("uTex");
    uClips_ = program_.Uniform("uClips");
    uBlur_ = program_.Uniform("uBlur");
    uRegion_ = program_.Uniform("uRegion");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [&](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        // The pointer call records the buffer bound at that moment in the vertex array, so vbo_
        // must be bound first. Later uploads reuse the same buffer name, which keeps these offsets
        // valid.
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, u));
    attribute(2, 4, offsetof(Vertex, r));
    attribute(3, 2, offsetof(Vertex, mode));
    glBindVertexArray(0);
    glGenTextures(1, &clipTexture_);
    glGenTextures(1, &copyTexture_);
    return true;
}

// Row i holds clip i, and a vertex carries only its innermost clip. The shader maps the pixel into
// that clip's local space, discards it outside [0, size), then follows the parent index until it
// is negative, for at most 64 clips.
void DrawListRenderer::UploadClips(const DrawList& list) {
    // Three texels a clip: the inverse transform's matrix, its translation and size, its parent.
    const size_t n = std::max<size_t>(list.Clips().size(), 1);
    // At least one row is allocated so that a list without clips still gives a valid texture. The
    // last three of a clip's twelve floats stay zero and unread.
    std::vector<float> data(n * 12, 0.f);
    for (size_t i = 0; i < list.Clips().size(); ++i) {
        const DrawClip& c = list.Clips()[i];
        float* t = &data[i * 12];
        t[0] = c.toLocal.A, t[1] = c.toLocal.B, t[2] = c.toLocal.C, t[3] = c.toLocal.D;
        t[4] = c.toLocal.TX, t[5] = c.toLocal.TY, t[6] = c.size.X, t[7] = c.size.Y;
        t[8] = static_cast<float>(c.parent);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, clipTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Float texels keep the values unclamped, including negative translations and a negative
    // parent index.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3, static_cast<GLsizei>(n), 0, GL_RGBA, GL_FLOAT, data.data());
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Unit 0 is made active again because the colour textures are bound there.
    glActiveTexture(GL_TEXTURE0);
}

// Sets the GL state that the quads rely on, then walks the elements. Depth testing is off, so list
// order alone decides what covers what.
void DrawListRenderer::Draw(const DrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    // A blur copies what lies beneath in the target's own encoding (an sRGB copy decodes when read).
    GLint framebuffer = 0, encoding = GL_LINEAR;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    // The default framebuffer has no colour attachment 0 to query, so it keeps the linear setting.
    if (framebuffer) glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
    srgbTarget_ = encoding == GL_SRGB;
    program_.Use();
    glUniform2f(uSize_, static_cast<float>(width), static_cast<float>(height));
    glUniform1f(uHeight_, static_cast<float>(height));
    glUniform1i(uTex_, 0);
    glUniform1i(uClips_, 1);
    UploadClips(list);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage builds up: 0.5 over 0.5 gives 0.75, where
    // the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    texture_ = 0;
    for (const DrawElement& e : list.Elements()) {
        switch (e.kind) {
            case DrawKind::Rect: AddRect(e); break;
            case DrawKind::Text: AddText(e); break;
            case DrawKind::Blur: DrawBlur(list, e); break;
        }
    }
    Flush();
    glBindVertexArray(0);
    // Queued quads may still refer to these textures, so they are deleted only after the last
    // flush.
    if (!frameTextures_.empty()) glDeleteTextures(static_cast<GLsizei>(frameTextures_.size()), frameTextures_.data());
    frameTextures_.clear();
}

void DrawListRenderer::SetTexture(unsigned texture, bool tile) {
    if (texture == texture_ && tile == tile_) return;
    // The queued quads belong to the old texture and must be drawn before it is replaced.
    Flush();
    texture_ = texture;
    tile_ = tile;
}

void DrawListRenderer::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const GLint wrap = tile_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Wrapping is state of the texture, not of the draw, so it is set for each batch: one element
    // may tile a texture that the next one clamps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

// Colour, mode and clip are repeated in each vertex, so quads that differ in these or in their
// transform can share a batch.
void DrawListRenderer::Quad(const Affine2D& t, Vector2D p0, Vector2D p1, Vector2D uv0, Vector2D uv1, LinearColor c, Mode mode, int clip) {
    const auto m = static_cast<float>(mode), k = static_cast<float>(clip);
    auto v = [&](float lx, float ly, float u, float w) {
        const Vector2D p = t.Apply({lx, ly});
        return Vertex{p.X, p.Y, u, w, c.R, c.G, c.B, c.A, m, k};
    };
    const Vertex a = v(p0.X, p0.Y, uv0.X, uv0.Y), b = v(p1.X, p0.Y, uv1.X, uv0.Y), d = v(p0.X, p1.Y, uv0.X, uv1.Y),
                 e = v(p1.X, p1.Y, uv1.X, uv1.Y);
    // Two triangles that share the diagonal from the first corner to the opposite one.
    vertices_.insert(vertices_.end(), {a, b, e, a, e, d});
}

// Draws a plain, textured, nine-sliced or material rectangle; an empty or fully transparent one
// adds nothing.
void DrawListRenderer::AddRect(const DrawElement& e) {
    if (e.size.X <= 0.f || e.size.Y <= 0.f || e.color.A <= 0.f) return;
    const Mode mode = e.opaque ? kOpaque : kTextured;
    const Vector2D p0 = e.position, p1 = e.position + e.size;
    // A texture takes precedence over a material when both are set.
    if (e.material && !e.texture) {
        // The material's look, shaded at the element's size in pixels (as many texels as pixels).
        const int w = std::clamp(static_cast<int>(std::ceil(e.transform.ApplyVector({e.size.X, 0.f}).Size())), 1, 2048);
        const int h = std::clamp(static_cast<int>(std::ceil(e.transform.ApplyVector({0.f, e.size.Y}).Size())), 1, 2048);
        std::vector<float> texels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Shading is done at texel centres, so the first of four texels is at 0.125.
                const float fu = (static_cast<float>(x) + 0.5f) / static_cast<float>(w), fv = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
                const LinearColor s = e.material->Shade(e.uvMin.X + (e.uvMax.X - e.uvMin.X) * fu, e.uvMin.Y + (e.uvMax.Y - e.uvMin.Y) * fv);
                float* t = &texels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
                t[0] = s.R, t[1] = s.G, t[2] = s.B, t[3] = s.A;
            }
        // The quad is only queued here, so the texture must outlive this call; Draw deletes it
        // after the final flush.
        frameTextures_.push_back(MakeLinearTexture(w, h, texels.data()));
        SetTexture(frameTextures_.back(), false);
        // The element's texture range was already applied while shading, so the quad shows the
        // whole picture.
        Quad(e.transform, p0, p1, {0.f, 0.f}, {1.f, 1.f}, e.color, mode, e.clip);
        return;
    }
    SetTexture(textures_.Get(e.texture), e.texture && e.tile);
    const auto uvAt = [&](Vector2D f) {
        return Vector2D{e.uvMin.X + (e.uvMax.X - e.uvMin.X) * f.X, e.uvMin.Y + (e.uvMax.Y - e.uvMin.Y) * f.Y};
    };
    float ax = 0, bx = 0, ay = 0, by = 0;
    const bool sliceX = e.texture && e.nineSlice && NineSliceEdges(e.size.X, e.imageSize.X, e.marginLeft, e.marginRight, ax, bx);
    const bool sliceY = e.texture && e.nineSlice && NineSliceEdges(e.size.Y, e.imageSize.Y, e.marginTop, e.marginBottom, ay, by);
    // An axis can be sliced alone, so only when neither is sliced does a single quad do.
    if (!sliceX && !sliceY) {
        Quad(e.transform, p0, p1, uvAt({0.f, 0.f}), uvAt({1.f, 1.f}), e.color, mode, e.clip);
        return;
    }
    // Three spans an axis: the edges stay their size, the middle stretches.
    struct Spans {
        float local[4], fraction[4];
        int count;
    };
    auto spans = [](bool sliced, float size, float a, float b, float ma, float mb) {
        if (!sliced) return Spans{{0.f, size, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, 1};
        // A size of 100 with edges of 10 and margins of 0.25 gives positions 0, 10, 90, 100 and
        // fractions 0, 0.25, 0.75, 1, so the picture's middle half stretches over 80 units.
        return Spans{{0.f, a, size - b, size}, {0.f, ma, 1.f - mb, 1.f}, 3};
    };
    const Spans sx = spans(sliceX, e.size.X, ax, bx, e.marginLeft, e.marginRight);
    const Spans sy = spans(sliceY, e.size.Y, ay, by, e.marginTop, e.marginBottom);
    for (int j = 0; j < sy.count; ++j)
        for (int i = 0; i < sx.count; ++i) {
            // Spans without extent are skipped, such as the middle when the two edges fill the
            // whole size.
            if (sx.local[i + 1] <= sx.local[i] || sy.local[j + 1] <= sy.local[j]) continue;
            Quad(e.transform, {p0.X + sx.local[i], p0.Y + sy.local[j]}, {p0.X + sx.local[i + 1], p0.Y + sy.local[j + 1]},
                 uvAt({sx.fraction[i], sy.fraction[j]}), uvAt({sx.fraction[i + 1], sy.fraction[j + 1]}), e.color, mode, e.clip);
        }
}

// Glyphs are placed in local units but rasterised at the size they have on screen, so a scaled
// text stays sharp and keeps its layout.
void DrawListRenderer::AddText(const DrawElement& e) {
    if (e.text.empty() || e.pixelSize <= 0.f || e.color.A <= 0.f) return;
    FontFace* face = FontLibrary::Get().Find(e.typeface);
    const float scale = e.transform.UniformScale();
    if (!face || scale <= 0.f) return;
    std::vector<PlacedGlyph> glyphs;
    face->Layout(e.text, e.pixelSize, glyphs);
    // The last entry marks the end of the line and is no glyph to draw.
    glyphs.pop_back();
    const float baseline = e.position.Y + face->Ascender(e.pixelSize);
    const float atlasTexel = 1.f / static_cast<float>(GlyphAtlas::kSize);
    // Rounded as Rasterise rounds it, so that an atlas slot is looked up under the same size as
    // its bitmap.
    const long size64 = std::lround(e.pixelSize * scale * 64.f);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& g = glyphs[i];
        const FontFace::Bitmap& bm = face->Rasterise(g.glyphIndex, e.pixelSize * scale);
        // A space has no picture, but its advance is already in the next glyph's position.
        if (bm.width == 0 || bm.height == 0) continue;
        GlyphAtlas::Slot slot;
        if (!atlas_.Place(face, g.glyphIndex, size64, bm, slot)) {
            // Queued quads still point into the atlas as it is now, so they must be drawn before
            // its contents are replaced.
            Flush();
            atlas_.Reset();
            if (!atlas_.Place(face, g.glyphIndex, size64, bm, slot)) continue;  // larger than the atlas
        }
        SetTexture(atlas_.Texture(), false);
        // The bitmap in local units (one texel is 1/scale units), widened by its clear border so
        // that the bilinear fade at its edges is drawn as the CPU renderer draws it.
        const float spacing = e.letterSpacing * static_cast<float>(i);
        // Bitmap offsets are in screen pixels and are divided by the scale: at a scale of 2, a top
        // of 20 lies 10 units above the baseline.
        const Vector2D origin{e.position.X + g.x + spacing + static_cast<float>(bm.left) / scale, baseline - static_cast<float>(bm.top) / scale};
        const float border = 1.f / scale;
        const Vector2D p0{origin.X - border, origin.Y - border};
        const Vector2D p1{origin.X + static_cast<float>(bm.width) / scale + border, origin.Y + static_cast<float>(bm.height) / scale + border};
        // One texel beyond the bitmap on each side matches the widened quad, so the atlas needs a
        // clear texel around each slot.
        const Vector2D uv0{static_cast<float>(slot.x - 1) * atlasTexel, static_cast<float>(slot.y - 1) * atlasTexel};
        const Vector2D uv1{static_cast<float>(slot.x + bm.width + 1) * atlasTexel, static_cast<float>(slot.y + bm.height + 1) * atlasTexel};
        Quad(e.transform, p0, p1, uv0, uv1, e.color, kCoverage, e.clip);
    }
}

// Replaces the pixels under the element with a darkened average of their surroundings. The shader
// addresses the copy by pixel position, so the quad's texture coordinates do not matter.
void DrawListRenderer::DrawBlur(const DrawList& list, const DrawElement& e) {
    const PixelBox box = PixelBoundsOf(list, e, e.position, e.size, width_, height_);
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
    // Everything queued so far lies beneath the blur and must be in the target before it is
    // copied.
    Flush();
    // GL counts rows from the bottom: in a target 600 high, a box from 100 to 150 starts at row
    // 450.
    const int w = box.x1 - box.x0, h = box.y1 - box.y0, yFromBottom = height_ - box.y1;
    // What lies beneath, copied out; the blur reads the copy and replaces the pixels (no blending).
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copyTexture_);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, srgbTarget_ ? GL_SRGB8_ALPHA8 : GL_RGBA16F, box.x0, yFromBottom, w, h, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A box of the element's radius, sampled at up to 17 x 17 points.
    const int radius = std::clamp(static_cast<int>(e.blurStrength), 0, 64);
    // The step grows with the radius to limit the samples: radius 64 steps by 8, which is 17 an
    // axis. It is at least 1 because the shader's loops would never end with a step of 0.
    glUniform2i(uBlur_, radius, std::max(1, radius / 8));
    glUniform4i(uRegion_, box.x0, yFromBottom, w, h);
    // Set directly, since the flush above left no quads that belong to another texture.
    texture_ = copyTexture_;
    tile_ = false;
    glDisable(GL_BLEND);
    Quad(e.transform, e.position, e.position + e.size, {0.f, 0.f}, {1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}, kBlur, e.clip);
    // Drawn at once, while blending is off and before another blur overwrites the copy and the
    // uniforms.
    Flush();
    glEnable(GL_BLEND);
    texture_ = 0;
}

}  // namespace veska::gl
