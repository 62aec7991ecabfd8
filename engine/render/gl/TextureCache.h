#pragma once
// Textures on the GPU at their effective size: the quality settings' texture limit halves them
// when they are uploaded, and changing the limit uploads them again. Render textures get their
// storage and a framebuffer to draw into instead; they keep their full size. Entries of
// textures that are gone are freed by Collect().
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace fp::gl {

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture for it; a 1x1 white texture for null.
    GLuint Get(const std::shared_ptr<Texture>& texture);
    // The framebuffer that draws into a render texture (with a depth buffer).
    GLuint Framebuffer(const std::shared_ptr<RenderTexture>& target);
    // The size it was uploaded at (0x0 when not uploaded).
    TextureSize UploadedSize(const Texture* texture) const;
    GLuint white() const { return white_; }
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::uint64_t version = 0;
        int limit = -1;
        TextureSize size;
        GLuint id = 0;
        GLuint framebuffer = 0;
        GLuint depth = 0;
    };
    Entry& Find(const std::shared_ptr<Texture>& texture);
    void Upload(const Texture& texture, Entry& entry);
    void CreateTarget(const Texture& texture, Entry& entry);
    static void Free(Entry& entry);

    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace fp::gl
