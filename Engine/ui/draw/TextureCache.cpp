#include "Engine/ui/draw/TextureCache.h"

#include "Engine/core/Time.h"
#include "Engine/render/Image.h"

namespace Engine {
namespace {

constexpr std::int64_t kFramesKeptUnused = 60 * 60;

LoadedTexture Load(const std::string& path) {
    LoadedTexture loaded;
    auto image = Image::Load(path);
    if (!image) return loaded;
    for (std::size_t alpha = 3; alpha < image->pixels.size() && loaded.isOpaque; alpha += 4) {
        loaded.isOpaque = image->pixels[alpha] == 255;
    }
    image->Premultiply();
    loaded.texture = std::make_unique<Texture>(image->size, image->pixels.data(), Texture::Options{});
    return loaded;
}

}  // namespace

const LoadedTexture* TextureCache::Find(const std::string& path) {
    const std::int64_t now = Time::FrameCount();
    auto found = m_textures.find(path);
    if (found == m_textures.end()) {
        std::erase_if(m_textures,
                      [now](const auto& entry) { return now - entry.second.lastUsedFrame > kFramesKeptUnused; });
        found = m_textures.emplace(path, Load(path)).first;
    }
    found->second.lastUsedFrame = now;
    return found->second.texture ? &found->second : nullptr;
}

}  // namespace Engine
