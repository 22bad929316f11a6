#pragma once

#include <cstdint>

#include "Engine/core/Math.h"

namespace Engine {

/// RGBA pixels on the graphics card. Made and used only while drawing. Row 0 of the data is at v = 0.
class Texture {
public:
    struct Options {
        bool repeat = false;
        bool mipmaps = false;
    };

    /// Without `pixels` the content is undefined until it is written.
    Texture(glm::ivec2 size, const std::uint8_t* pixels, Options options);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return m_size; }
    unsigned Id() const { return m_id; }

    void Write(glm::ivec2 origin, glm::ivec2 size, const std::uint8_t* pixels);
    void Bind(int unit = 0) const;

private:
    unsigned m_id = 0;
    glm::ivec2 m_size;
    bool m_mipmaps;
};

}  // namespace Engine
