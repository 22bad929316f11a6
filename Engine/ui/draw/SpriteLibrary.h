#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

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

    /// Notes that `Picture` will be asked for this one, before `LoadRequested`.
    void Request(const SpriteInfo& sprite, float pixelsPerUnit);
    /// Loads the pictures requested since the last call, those from files side by side. Only while drawing.
    void LoadRequested();

private:
    using Key = std::pair<const SpriteInfo*, int>;  ///< A sprite and its number of halvings.

    /// Forgets the pictures of an atlas that has started afresh.
    void FollowAtlas();

    std::map<std::string, SpriteInfo> m_sprites;
    std::map<Key, AtlasEntry> m_pictures;
    std::vector<Key> m_requested;
    int m_atlasGeneration = 0;
};

}  // namespace Engine
