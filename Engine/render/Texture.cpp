/*
 * Uploads RGBA pixels to an OpenGL texture and, if asked, fills its mip chain. When the pixels are
 * at hand, each level is computed on the processor from the one before, using per-axis tables of
 * which texels to mix; otherwise, and after later writes, the driver generates the levels.
 * Creating and writing bind the texture and leave it bound.
 */
#include "Engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/render/Gl.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;

/// Where the centre of each texel of the smaller level falls in the larger one, per axis: the texels either side, and
/// the weight of the second.
struct Tap {
    int first, second;
    float weight;
};

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps;
    for (int i = 0; i < to; ++i) {
        // Maps a texel's centre, not its corner, hence the halves. From 192 to 96, texel 0 falls
        // at 0.5 * 2 - 0.5 = 0.5, an even mix of texels 0 and 1. From 3 to 1 it falls at exactly
        // 1, so the middle texel is taken alone.
        const float at = (static_cast<float>(i) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F;
        const int first = static_cast<int>(std::floor(at));
        // Clamping repeats the edge texel where a neighbour would lie outside, as when an axis is
        // already 1 wide and stays so.
        taps.push_back({std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), at - std::floor(at)});
    }
    return taps;
}

/// The next level of a mip chain, filtered linearly as the graphics driver's own generation does. Made here because a
/// software renderer first compiles a shader for that, at a cost of a tenth of a second.
std::vector<std::uint8_t> Reduced(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, glm::ivec2 smaller) {
    const std::vector<Tap> columns = Taps(size.x, smaller.x);
    const std::vector<Tap> rows = Taps(size.y, smaller.y);
    std::vector<std::uint8_t> reduced(static_cast<std::size_t>(smaller.x) * smaller.y * kChannels);
    auto out = reduced.begin();
    for (const Tap& row : rows) {
        const std::uint8_t* low = pixels.data() + static_cast<std::size_t>(row.first) * size.x * kChannels;
        const std::uint8_t* high = pixels.data() + static_cast<std::size_t>(row.second) * size.x * kChannels;
        for (const Tap& column : columns) {
            for (int c = 0; c < kChannels; ++c) {
                const auto at = [&](const std::uint8_t* line, int x) {
                    return static_cast<float>(line[x * kChannels + c]);
                };
                // Mixes along x in both rows first, then between the rows; rounding happens once,
                // at the end.
                const float bottom = std::lerp(at(low, column.first), at(low, column.second), column.weight);
                const float top = std::lerp(at(high, column.first), at(high, column.second), column.weight);
                *out++ = static_cast<std::uint8_t>(std::lround(std::lerp(bottom, top, row.weight)));
            }
        }
    }
    return reduced;
}

}  // namespace

Texture::Texture(glm::ivec2 size, const std::uint8_t* pixels, Options options)
    : m_size(size), m_mipmaps(options.mipmaps) {
    glGenTextures(1, &m_id);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (!m_mipmaps) return;
    // With no pixels there is nothing to reduce, but the levels must still exist, or the texture
    // is incomplete for its mipmap filter.
    if (!pixels) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::vector<std::uint8_t> level(pixels, pixels + static_cast<std::size_t>(size.x) * size.y * kChannels);
    // The chain has to reach 1 by 1 to be complete. Sizes halve rounding down, and the shorter
    // axis waits at 1: 192 goes through 96, 48, 24, 12, 6 and 3 to 1, and 4 by 1 through 2 by 1.
    for (int index = 1; size != glm::ivec2(1); ++index) {
        const glm::ivec2 smaller = glm::max(size / 2, 1);
        level = Reduced(level, size, smaller);
        size = smaller;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

Texture::~Texture() {
    glDeleteTextures(1, &m_id);
}

void Texture::Write(glm::ivec2 origin, glm::ivec2 size, const std::uint8_t* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Only the written rectangle is at hand here, not the whole picture, so the driver rebuilds
    // the levels.
    if (m_mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_id);
}

}  // namespace Engine
