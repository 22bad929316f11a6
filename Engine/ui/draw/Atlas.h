#pragma once

#include <memory>
#include <vector>

#include "Engine/render/Texture.h"
#include "Engine/ui/Rect.h"

namespace Engine {

struct Image;

/// Where a picture lies in the atlas. `uv.min` is its bottom left corner. There is no page for an empty picture.
struct AtlasEntry {
    const Texture* page = nullptr;
    Rect uv;
    bool isPlainWhite = false;
};

/// The textures that sprites and glyphs are packed into as they are first drawn, so that widgets share a batch.
/// Only for use while drawing.
class Atlas {
public:
    /// `image` is premultiplied.
    AtlasEntry Add(const Image& image);

    /// Starts afresh when too many pages have filled up. Call it between frames.
    void Trim();
    /// Entries are good until this changes.
    int Generation() const { return m_generation; }

private:
    /// A row of pictures of about the same height.
    struct Shelf {
        Texture* page;
        glm::ivec2 next;
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    std::vector<std::unique_ptr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;
    int m_usedHeight = 0;  ///< Of the last page.
    int m_generation = 0;
};

}  // namespace Engine
