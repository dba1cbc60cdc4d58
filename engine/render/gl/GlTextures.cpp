/*
 * Uploads CPU pictures to GL textures and keeps one GL copy per Texture2D pointer, uploading again
 * under the same id when the revision differs. The copies live until the cache is destroyed, which
 * needs the GL context current.
 */
#include "engine/render/gl/GlTextures.h"

#include <epoxy/gl.h>

#include "engine/render/Texture2D.h"

namespace veska::gl {

namespace {
void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned TextureCache::White() {
    if (!white_) {
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        SetSampling(GL_NEAREST);
    }
    return white_;
}

// A cached hit returns without binding the texture while an upload leaves it bound, so the caller
// has to bind the returned id itself.
unsigned TextureCache::Get(const Texture2D* texture) {
    if (!texture || texture->GetSizeX() <= 0 || texture->GetSizeY() <= 0) return White();
    Entry& entry = entries_[texture];
    // The id is tested too because a new entry starts at revision 0, which alone could match a
    // texture that was not uploaded yet.
    if (entry.id && entry.revision == texture->Revision()) return entry.id;
    if (!entry.id) glGenTextures(1, &entry.id);
    entry.revision = texture->Revision();
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, texture->GetSizeX(), texture->GetSizeY(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    SetSampling(GL_LINEAR);
    return entry.id;
}

// Float texels are sampled as given, with no sRGB decoding; `rgba` must hold width * height * 4
// floats.
unsigned MakeLinearTexture(int width, int height, const float* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, rgba);
    SetSampling(GL_LINEAR);
    return id;
}

}  // namespace veska::gl
