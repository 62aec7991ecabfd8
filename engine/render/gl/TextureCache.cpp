/*
 * Keeps GL copies of textures, keyed by address and guarded by a weak pointer. Get is the main
 * path: Find settles which entry belongs to the texture, then an ordinary image is uploaded when
 * its version or the texture limit has changed, while a render texture gets its storage once.
 * Framebuffer builds on Get. Entries don't keep their textures alive, so GL objects linger until
 * Collect, a reused address or the destructor frees them. All but the size lookup need a current
 * GL context.
 */
#include "engine/render/gl/TextureCache.h"

#include "engine/render/QualitySettings.h"

namespace fp::gl {
namespace {

// Acts on whichever texture is bound. Only level 0 is ever uploaded, so the minifying filter must
// be one without mipmaps; GL's default would leave the texture incomplete.
void ApplySampling(const Texture& texture) {
    const GLint wrap = texture.wrap == TextureWrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = texture.filter == TextureFilter::kPoint ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

TextureCache::TextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) Free(entry);
    glDeleteTextures(1, &white_);
}

TextureCache::Entry& TextureCache::Find(const std::shared_ptr<Texture>& texture) {
    Entry& entry = entries_[texture.get()];
    // A new texture can be allocated at the address of one that is gone. The weak pointer tells
    // them apart, and the old GL objects are freed before the entry is reset, since Entry has no
    // destructor to do it.
    if (entry.texture.lock() != texture) {
        Free(entry);
        entry = Entry{};
        entry.texture = texture;
    }
    return entry;
}

GLuint TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    Entry& entry = Find(texture);
    if (dynamic_cast<const RenderTexture*>(texture.get()) != nullptr) {
        if (entry.id == 0) CreateTarget(*texture, entry);
        return entry.id;
    }
    const int limit = QualitySettings::TextureLimit();
    // A fresh entry has id 0 and limit -1, so it uploads at once. Later, a limit going from 0 to 1
    // uploads again even though the pixels are unchanged.
    if (entry.id == 0 || entry.version != texture->version() || entry.limit != limit) {
        Upload(*texture, entry);
        entry.version = texture->version();
        entry.limit = limit;
    }
    return entry.id;
}

GLuint TextureCache::Framebuffer(const std::shared_ptr<RenderTexture>& target) {
    // Get runs first for its side effect: it creates the framebuffer that the next line reads.
    Get(target);
    return Find(target).framebuffer;
}

TextureSize TextureCache::UploadedSize(const Texture* texture) const {
    auto it = entries_.find(texture);
    return it == entries_.end() ? TextureSize{} : it->second.size;
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
    // An existing id is kept and its storage replaced, so a new version or limit doesn't change
    // the texture's name.
    if (entry.id == 0) glGenTextures(1, &entry.id);
    const TextureSize size = texture.EffectiveSize();
    const int halvings = QualitySettings::TextureLimit();
    const std::vector<Rgba8> pixels =
        halvings > 0 ? texture.PixelsAfter(halvings) : texture.pixels();
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 of the image is the bottom row, as GL expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    ApplySampling(texture);
    entry.size = size;
}

void TextureCache::CreateTarget(const Texture& texture, Entry& entry) {
    glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &entry.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(),
                          texture.height());
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry.depth);
    // Leaves the default framebuffer bound, so a caller must bind its own target after asking for
    // a render texture, not before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    entry.size = {texture.width(), texture.height()};
}

void TextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            Free(it->second);
            // erase returns the next entry, so only the other branch advances.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Free(Entry& entry) {
    if (entry.framebuffer != 0) glDeleteFramebuffers(1, &entry.framebuffer);
    if (entry.depth != 0) glDeleteRenderbuffers(1, &entry.depth);
    if (entry.id != 0) glDeleteTextures(1, &entry.id);
    // Zeroed names make a second Free harmless and let an entry be filled again.
    entry.framebuffer = entry.depth = entry.id = 0;
}

}  // namespace fp::gl
