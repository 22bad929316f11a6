#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/render/Texture.h"

namespace Engine {

struct LoadedTexture {
    std::unique_ptr<Texture> texture;
    bool isOpaque = true;
    std::int64_t lastUsedFrame = 0;
};

/// The textures of Pictures. One is loaded when it is first drawn, and freed when it has not been drawn for a while:
/// they are large, and most belong to one screen.
class TextureCache {
public:
    /// Null when there is no such picture. Only while drawing.
    const LoadedTexture* Find(const std::string& path);

    /// Notes that `Find` will be asked for this one, before `LoadRequested`.
    void Request(const std::string& path);
    /// Loads the textures requested since the last call side by side, and frees those long unused. Only while drawing,
    /// once a frame at least.
    void LoadRequested();

private:
    std::map<std::string, LoadedTexture> m_textures;
    std::vector<std::string> m_requested;
};

}  // namespace Engine
