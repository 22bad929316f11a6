#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
struct Image {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;

    /// Reads the resource `path` (".png"); nothing when it is missing or no picture.
    static std::optional<Image> Load(std::string_view path);
    /// Decodes a PNG file found already. It touches nothing else, so it may run on any thread.
    static std::optional<Image> LoadFile(const std::string& file);
    /// Its size, without decoding it.
    static std::optional<glm::ivec2> LoadSize(std::string_view path);

    /// Multiplies the colours by their alpha, so that filtering leaves no dark fringes.
    void Premultiply();
    bool SavePng(const std::string& file) const;
};

}  // namespace Engine
