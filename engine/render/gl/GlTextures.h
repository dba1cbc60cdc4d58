#pragma once
// GPU copies of textures: sRGB8 uploads, so sampling decodes to linear as the CPU renderer's
// Sample does; a copy is refreshed when its texture's revision changes (render targets repaint).
#include <cstdint>
#include <unordered_map>

namespace veska {
class Texture2D;
}

namespace veska::gl {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture of `texture` (uploaded when new or changed); a 1x1 white one for nullptr or an
    // empty texture.
    unsigned Get(const Texture2D* texture);
    unsigned White();

private:
    struct Entry {
        unsigned id = 0;
        uint64_t revision = 0;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
    unsigned white_ = 0;
};

// A linear RGBA float texture of `width` x `height` texels (rows from the top), for pictures made
// on the CPU; the caller frees it with glDeleteTextures.
unsigned MakeLinearTexture(int width, int height, const float* rgba);

}  // namespace veska::gl
