/*
 * Packs images side by side on shelves across large texture pages and returns where each lies in
 * texture coordinates. Add gets room from ShelfFor, writes the image with its border there and
 * moves the shelf's next position on. Trim throws all pages away at once.
 */
#include "Engine/ui/draw/Atlas.h"

#include <algorithm>

#include "Engine/render/Image.h"

namespace Engine {
namespace {

constexpr int kPageSize = 2048;
constexpr std::size_t kMostPages = 4;
constexpr int kShelfStep = 8;
constexpr int kChannels = 4;

/// The image with its edge repeated once all round, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> WithGutter(const Image& image) {
    std::vector<std::uint8_t> pixels;
    for (int y = -1; y <= image.size.y; ++y) {
        // The clamp makes rows -1 and size.y repeat the first and last rows.
        const auto row = image.pixels.begin() + std::clamp(y, 0, image.size.y - 1) * image.size.x * kChannels;
        const auto end = row + image.size.x * kChannels;
        pixels.insert(pixels.end(), row, row + kChannels);
        pixels.insert(pixels.end(), row, end);
        pixels.insert(pixels.end(), end - kChannels, end);
    }
    return pixels;
}

}  // namespace

AtlasEntry Atlas::Add(const Image& image) {
    if (image.pixels.empty()) return {};
    const glm::ivec2 size = image.size + 2;
    Shelf& shelf = ShelfFor(size);
    shelf.page->Write(shelf.next, size, WithGutter(image).data());
    const Vec2 topLeft = Vec2(shelf.next + 1) / Vec2(shelf.page->Size());
    const Vec2 bottomRight = Vec2(shelf.next + 1 + image.size) / Vec2(shelf.page->Size());
    shelf.next.x += size.x;
    const bool isPlainWhite = std::ranges::all_of(image.pixels, [](std::uint8_t byte) { return byte == 255; });
    // The y values are swapped because rows run down from the top, while the rectangle starts at
    // the picture's bottom.
    return {shelf.page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, isPlainWhite};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    // Rounded up to steps of 8 so that images of similar height share a shelf: 33 becomes 40.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= shelf.page->Size().x) return shelf;
    }
    // New shelves go on the newest page alone, though older shelves still fill up. An image too
    // large for the usual page gets one enlarged to fit.
    if (m_pages.empty() || m_usedHeight + height > kPageSize || size.x > kPageSize) {
        m_pages.push_back(std::make_unique<Texture>(glm::max(size, kPageSize), nullptr, Texture::Options{}));
        m_usedHeight = 0;
    }
    m_shelves.push_back({m_pages.back().get(), {0, m_usedHeight}, height});
    m_usedHeight += height;
    return m_shelves.back();
}

void Atlas::Trim() {
    if (m_pages.size() <= kMostPages) return;
    // Shelves point into the pages, so both go together. Entries handed out earlier no longer
    // hold, and the raised generation marks this.
    m_pages.clear();
    m_shelves.clear();
    ++m_generation;
}

}  // namespace Engine
