#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Engine/render/Texture.h"

namespace Engine {

struct LoadedTexture {
    std::unique_ptr<Texture> texture;
    bool isOpaque = true;
    std::int64_t lastUsedFrame = 0;
};

/// The textures of Pictures. One is loaded when it is first drawn, and those that have long been unused are freed then.
class TextureCache {
public:
    /// Null when there is no such picture. Only while drawing.
    const LoadedTexture* Find(const std::string& path);

private:
    std::map<std::string, LoadedTexture> m_textures;
};

}  // namespace Engine
