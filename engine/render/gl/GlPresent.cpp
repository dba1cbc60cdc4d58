/*
 * Copies a finished target to the window by one of two paths, chosen by the target's encoding. An
 * sRGB target is blitted; any other is drawn with one triangle whose shader encodes each texel.
 * Init has to succeed before the second path can draw.
 */
#include "engine/render/gl/GlPresent.h"

#include <epoxy/gl.h>

#include "engine/render/gl/GlTarget.h"

namespace veska::gl {

namespace {
// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// viewport without a vertex buffer.
const char* kVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
const char* kFragment = R"(#version 330 core
uniform sampler2D uTex;
out vec4 oColor;
vec3 Encode(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
// The target is as large as the framebuffer: each pixel shows its own texel, unfiltered.
void main() {
    vec4 c = texelFetch(uTex, ivec2(gl_FragCoord.xy), 0);
    oColor = vec4(Encode(c.rgb), 1.0);
}
)";
}  // namespace

Presenter::~Presenter() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Presenter::Init(std::string& error) {
    if (!program_.Build(kVertex, kFragment, error)) return false;
    // It holds no attributes, but a core context draws nothing without a vertex array bound.
    glGenVertexArrays(1, &vao_);
    return true;
}

void Presenter::Present(const Target& target, int width, int height) {
    if (target.GetEncoding() == Encoding::Srgb) {
        BindWindow(width, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
        glBlitFramebuffer(0, 0, target.Width(), target.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return;
    }
    BindWindow(width, height);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // The shader has already encoded the colour; with this on, an sRGB framebuffer would encode it
    // a second time.
    glDisable(GL_FRAMEBUFFER_SRGB);
    program_.Use();
    glUniform1i(program_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.Texture());
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace veska::gl
