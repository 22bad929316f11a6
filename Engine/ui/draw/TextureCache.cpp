#include "Engine/ui/draw/TextureCache.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Engine/core/Resources.h"
#include "Engine/core/SideBySide.h"
#include "Engine/core/Time.h"
#include "Engine/render/Image.h"

namespace Engine {
namespace {

/// Long enough for a popup to come and go over its picture.
constexpr std::int64_t kFramesKeptUnused = 2 * 60;
constexpr std::int64_t kBytesDecodedTogether = 12 * 1024 * 1024;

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
    for (auto first = requested.begin(); first != requested.end();) {
        // Decoded pictures are large: a few at a time keeps the peak of memory down.
        std::vector<std::optional<std::string>> files;
        for (std::int64_t bytes = 0; first != requested.end(); ++first) {
            const glm::ivec2 size = Image::LoadSize(*first).value_or(glm::ivec2(0));
            bytes += std::int64_t{4} * size.x * size.y;
            if (!files.empty() && bytes > kBytesDecodedTogether) break;
            files.push_back(Resources::FindFile(*first, ".png"));
        }
        std::vector<std::optional<Image>> images(files.size());
        std::vector<LoadedTexture> loaded(files.size());
        RunSideBySide(static_cast<int>(files.size()),
                      [&](int i) { images[i] = Decoded(files[i], loaded[i].isOpaque); });
        const auto paths = first - std::ssize(files);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (images[i]) {
                loaded[i].texture =
                    std::make_unique<Texture>(images[i]->size, images[i]->pixels.data(), Texture::Options{});
            }
            images[i].reset();
            loaded[i].lastUsedFrame = now;
            m_textures[paths[i]] = std::move(loaded[i]);
        }
    }
}

}  // namespace Engine
