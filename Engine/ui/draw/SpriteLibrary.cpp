/*
 * Reads the sizes and borders of sprites from an index, and puts their pictures into the atlas at
 * a resolution that suits the drawing. Request and Picture turn a size into a number of halvings;
 * Request only queues the pair, while Picture loads a missing one at once, along with the rest of
 * the queue. Pictures are forgotten when the atlas changes its generation. They are keyed by the
 * address of a SpriteInfo, which holds because a std::map does not move its elements.
 */
#include "Engine/ui/draw/SpriteLibrary.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Engine/core/SideBySide.h"
#include "Engine/core/System.h"
#include "Engine/render/Image.h"
#include "Engine/render/Portrait.h"

namespace Engine {
namespace {

constexpr std::string_view kIndex = "Sprites/Index";
constexpr float kBakedPixelsPerUnit = 2;
constexpr float kPortraitSize = 128;
constexpr float kMostHalvings = 3;
constexpr float kMostPortraitHalvings = 2;
/// A halved picture is enlarged by at most this much before the larger one is preferred.
constexpr float kMostEnlargement = 1.15F;
constexpr int kChannels = 4;

// Averages squares of 2 by 2 pixels. An odd size rounds up and the last row or column is repeated:
// a width of 5 becomes 3, the third pixel made of column 4 twice.
Image Halved(const Image& image) {
    Image half{(image.size + 1) / 2, {}};
    const auto at = [&](int x, int y, int channel) -> int {
        return image.pixels[(std::min(y, image.size.y - 1) * image.size.x + std::min(x, image.size.x - 1)) * kChannels +
                            channel];
    };
    for (int y = 0; y < image.size.y; y += 2) {
        for (int x = 0; x < image.size.x; x += 2) {
            for (int c = 0; c < kChannels; ++c) {
                const int sum = at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c);
                // Adding 2 rounds to the nearest: a sum of 7 gives 2.
                half.pixels.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return half;
}

/// How often the baked picture can be halved for this size. A portrait can also be made larger than a baked one.
int HalvingsFor(const SpriteInfo& sprite, float pixelsPerUnit) {
    // At 1 pixel per unit, log2(2.3) gives 1 halving; at 1.2 it gives 0, as the half would be
    // enlarged by more than 1.15. A portrait at 2.5 gets -1, which is a doubling.
    const float halvings = std::floor(std::log2(kBakedPixelsPerUnit * kMostEnlargement / pixelsPerUnit));
    return static_cast<int>(sprite.isPortrait ? std::clamp(halvings, -1.0F, kMostPortraitHalvings)
                                              : std::clamp(halvings, 0.0F, kMostHalvings));
}

/// Premultiplied and halved, as the atlas takes it.
Image Prepared(Image image, int halvings) {
    // Comes before halving, so that the colour of clear pixels does not bleed into the edges.
    image.Premultiply();
    for (int i = 0; i < halvings; ++i) image = Halved(image);
    return image;
}

Image LoadPortrait(const SpriteInfo& sprite, int halvings) {
    // Rendered at its final size instead of being halved: 256 pixels for 0, 512 for -1, 64 for 2.
    const auto pixels = static_cast<int>(std::ldexp(kPortraitSize * kBakedPixelsPerUnit, -halvings));
    Image image = RenderPortrait(sprite.path, pixels);
    image.Premultiply();
    return image;
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    for (const auto& [name, entry] : Json::Load(kIndex).Members()) {
        SpriteInfo sprite{.path = "Sprites/Pictures/" + name, .size = entry["size"].As<Vec2>()};
        Vec4 border(0);  // left, top, right, bottom
        sprite.stretches = entry.Read("border", border);
        // A border of 1, 2, 3, 4 gives (1, 4) here and (3, 2) for the high side.
        sprite.lowBorder = {border[0], border[3]};
        sprite.highBorder = {border[2], border[1]};
        m_sprites.emplace(name, std::move(sprite));
    }
}

const SpriteInfo* SpriteLibrary::Find(const std::string& name) {
    if (const auto found = m_sprites.find(name); found != m_sprites.end()) return &found->second;
    if (name.find('/') == std::string::npos || !HasPortrait(name)) return nullptr;
    return &(m_sprites[name] = {.path = name, .size = Vec2(kPortraitSize), .isPortrait = true});
}

void SpriteLibrary::FollowAtlas() {
    const int generation = System<Atlas>().Generation();
    if (std::exchange(m_atlasGeneration, generation) != generation) m_pictures.clear();
}

AtlasEntry SpriteLibrary::Picture(const SpriteInfo& sprite, float pixelsPerUnit) {
    FollowAtlas();
    const Key key{&sprite, HalvingsFor(sprite, pixelsPerUnit)};
    if (const auto found = m_pictures.find(key); found != m_pictures.end()) return found->second;
    m_requested.push_back(key);
    LoadRequested();
    return m_pictures[key];
}

void SpriteLibrary::Request(const SpriteInfo& sprite, float pixelsPerUnit) {
    FollowAtlas();
    const Key key{&sprite, HalvingsFor(sprite, pixelsPerUnit)};
    if (!m_pictures.contains(key) && std::ranges::find(m_requested, key) == m_requested.end()) {
        m_requested.push_back(key);
    }
}

void SpriteLibrary::LoadRequested() {
    const std::vector<Key> requested = std::exchange(m_requested, {});
    std::vector<std::optional<std::string>> files;
    // One slot for each request, so that the threads below can write without a lock.
    std::vector<Image> images(requested.size());
    for (std::size_t i = 0; i < requested.size(); ++i) {
        const auto& [sprite, halvings] = requested[i];
        // A portrait is drawn with GL, which only this thread may use.
        if (sprite->isPortrait) images[i] = LoadPortrait(*sprite, halvings);
        files.push_back(sprite->isPortrait ? std::nullopt : Resources::FindFile(sprite->path, ".png"));
    }
    RunSideBySide(static_cast<int>(requested.size()), [&](int i) {
        // A picture that fails to load stays empty. Its entry is kept all the same, so it is not
        // tried again until the atlas starts afresh.
        if (files[i]) images[i] = Prepared(Image::LoadFile(*files[i]).value_or(Image{}), requested[i].second);
    });
    Atlas& atlas = System<Atlas>();
    for (std::size_t i = 0; i < requested.size(); ++i) m_pictures[requested[i]] = atlas.Add(images[i]);
}

}  // namespace Engine
