#pragma once

#include <map>
#include <string>
#include <utility>

#include "Engine/ui/draw/Atlas.h"

namespace Engine {

/// What is known of a sprite without loading its picture. Lengths are layout units.
struct SpriteInfo {
    std::string path;
    Vec2 size{0};
    Vec2 lowBorder{0};   ///< Left and bottom.
    Vec2 highBorder{0};  ///< Right and top.
    bool stretches = false;
    bool isPortrait = false;
};

/// All sprites by name: `System<SpriteLibrary>()`.
class SpriteLibrary {
public:
    SpriteLibrary();

    /// Null for an unknown name. A name with a slash is the path of a model's template, and stands for its portrait.
    const SpriteInfo* Find(const std::string& name);

    /// The picture, reduced as far as suits the size it is drawn at: small icons do not shimmer, and need no mipmaps.
    /// Only while drawing.
    AtlasEntry Picture(const SpriteInfo& sprite, float pixelsPerUnit);

private:
    std::map<std::string, SpriteInfo> m_sprites;
    std::map<std::pair<const SpriteInfo*, int>, AtlasEntry> m_pictures;  ///< By sprite and number of halvings.
    int m_atlasGeneration = 0;
};

}  // namespace Engine
