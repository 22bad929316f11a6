/*
 * Loads, measures, premultiplies and saves pictures through stb, holding the pixels as tightly
 * packed rows of four-byte RGBA. A failed lookup or decode gives an empty optional.
 */
#include "Engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

#include "Engine/core/Resources.h"

namespace Engine {
namespace {

// Also asked of the decoder, which expands files with fewer channels, so the loops can rely on
// this stride.
constexpr int kChannels = 4;

}  // namespace

std::optional<Image> Image::Load(std::string_view path) {
    const auto file = Resources::FindFile(path, ".png");
    if (!file) return std::nullopt;
    return LoadFile(*file);
}

std::optional<Image> Image::LoadFile(const std::string& file) {
    Image image;
    // The decoder's buffer is freed on every way out, after its pixels have been copied.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(file.c_str(), &image.size.x, &image.size.y, nullptr, kChannels), &stbi_image_free);
    if (!data) return std::nullopt;
    image.pixels.assign(data.get(), data.get() + image.size.x * image.size.y * kChannels);
    return image;
}

std::optional<glm::ivec2> Image::LoadSize(std::string_view path) {
    const auto file = Resources::FindFile(path, ".png");
    glm::ivec2 size{0};
    if (!file || !stbi_info(file->c_str(), &size.x, &size.y, nullptr)) return std::nullopt;
    return size;
}

void Image::Premultiply() {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 100 is 20227 / 255, so 79 and not 78. A
        // second call would darken translucent pixels again.
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
    }
}

bool Image::SavePng(const std::string& file) const {
    return stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels) != 0;
}

}  // namespace Engine
