#include "Engine/ui/draw/TextureCache.h"

#include <algorithm>
#include <optional>

#include "Engine/core/Resources.h"
#include "Engine/core/SideBySide.h"
#include "Engine/core/Time.h"
#include "Engine/render/Image.h"

namespace Engine {
namespace {

/// Long enough for a popup to come and go over its picture.
constexpr std::int64_t kFramesKeptUnused = 2 * 60;

/// Premultiplied, and whether it is opaque. Runs on any thread.
std::optional<Image> Decoded(const std::optional<std::string>& file, bool& isOpaque) {
    auto image = file ? Image::LoadFile(*file) : std::nullopt;
    if (!image) return image;
    for (std::size_t alpha = 3; alpha < image->pixels.size() && isOpaque; alpha += 4) {
        isOpaque = image->pixels[alpha] == 255;
    }
    image->Premultiply();
    return image;
}

}  // namespace

const LoadedTexture* TextureCache::Find(const std::string& path) {
    if (!m_textures.contains(path)) {
        Request(path);
        LoadRequested();
    }
    LoadedTexture& found = m_textures[path];
    found.lastUsedFrame = Time::FrameCount();
    return found.texture ? &found : nullptr;
}

void TextureCache::Request(const std::string& path) {
    if (const auto found = m_textures.find(path); found != m_textures.end()) {
        found->second.lastUsedFrame = Time::FrameCount();
    } else if (std::ranges::find(m_requested, path) == m_requested.end()) {
        m_requested.push_back(path);
    }
}

void TextureCache::LoadRequested() {
    // What a new screen loads takes the place of what left the screen before, not room beside it.
    const std::int64_t now = Time::FrameCount();
    const std::int64_t kept = m_requested.empty() ? kFramesKeptUnused : 1;
    std::erase_if(m_textures, [&](const auto& entry) { return now - entry.second.lastUsedFrame > kept; });

    const std::vector<std::string> requested = std::exchange(m_requested, {});
    std::vector<std::optional<std::string>> files;
    for (const std::string& path : requested) files.push_back(Resources::FindFile(path, ".png"));
    std::vector<std::optional<Image>> images(requested.size());
    std::vector<LoadedTexture> loaded(requested.size());
    RunSideBySide(static_cast<int>(requested.size()),
                  [&](int i) { images[i] = Decoded(files[i], loaded[i].isOpaque); });
    for (std::size_t i = 0; i < requested.size(); ++i) {
        const auto& image = images[i];
        if (image) loaded[i].texture = std::make_unique<Texture>(image->size, image->pixels.data(), Texture::Options{});
        loaded[i].lastUsedFrame = now;
        m_textures[requested[i]] = std::move(loaded[i]);
        images[i].reset();
    }
}

}  // namespace Engine
