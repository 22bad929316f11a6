/*
 * Declares the jobs that turn SVG sources into PNG pictures through rsvg-convert. Sprites share
 * one scale and one flat folder, and a further job gathers their sizes and borders into an index.
 * Textures keep their relative path and may set their own scale. ReadHeader supplies the index and
 * the texture scale, and it runs inside the jobs, so a faulty header fails its job and not the
 * declaring step.
 */
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "Tools/bake/Steps.h"

namespace Bake {
namespace {

/// Pixels for each layout unit. The engine's sprite library counts on the first.
constexpr float kSpriteScale = 2;
// Used when the root element has no data-scale; a width of 200 then becomes 300 pixels.
constexpr float kTextureScale = 1.5F;

/// What the root element of an SVG source declares.
struct Header {
    std::vector<float> size;
    std::vector<float> border;  ///< Left, top, right, bottom; empty for a picture that keeps its shape.
    float textureScale;
};

Header ReadHeader(const Path& file) {
    pugi::xml_document document;
    const auto parsed = document.load_file(file.c_str());
    if (!parsed) throw std::runtime_error(fmt::format("{}: {}", file.string(), parsed.description()));
    const pugi::xml_node root = document.child("svg");
    // A missing width or height reads as 0, which the check below turns into an error.
    Header header{{root.attribute("width").as_float(), root.attribute("height").as_float()},
                  {},
                  root.attribute("data-scale").as_float(kTextureScale)};
    std::istringstream border(root.attribute("data-border").value());
    // Reading stops at the first thing that is not a number, so "12 8 x 8" gives two sides and is
    // refused below, as is a list of five.
    for (float side = 0; border >> side;) header.border.push_back(side);

    if (header.size[0] <= 0 || header.size[1] <= 0) throw std::runtime_error(file.string() + " has no width or height");
    if (root.attribute("data-border") && header.border.size() != 4) {
        throw std::runtime_error(file.string() + ": data-border takes four numbers");
    }
    return header;
}

void Rasterise(const Path& svg, const Path& png, float scale) {
    RunProgram({"rsvg-convert", fmt::format("--zoom={}", scale), "--output=" + png.string(), svg.string()});
}

}  // namespace

void BakeSprites(Bakery& bakery) {
    const std::vector<Path> sources = bakery.List("Sprites", ".svg");
    std::map<Path, Path> byName;
    for (const Path& source : sources) {
        // The flat output folder drops subfolders, so a/star.svg and b/star.svg would both write
        // star.png. The clash throws here, before a job runs.
        if (const auto [other, isNew] = byName.emplace(source.stem(), source); !isNew) {
            throw std::runtime_error(fmt::format("{} and {} have one name", other->second.string(), source.string()));
        }
        const Path picture = ("Sprites/Pictures" / source.filename()).replace_extension(".png");
        // The paths are captured by value because the job runs after this loop has ended; the
        // bakery is captured by reference and must outlive its jobs.
        bakery.Add({picture}, {source}, [&bakery, source, picture] {
            Rasterise(bakery.Source(source), bakery.Output(picture), kSpriteScale);
        });
    }

    const Path index = "Sprites/Index.json";
    // All sprites are inputs, so a change to one of them, or one more or less, writes the whole
    // index again.
    bakery.Add({index}, sources, [&bakery, sources, index] {
        auto entries = nlohmann::json::object();
        for (const Path& source : sources) {
            const Header header = ReadHeader(bakery.Source(source));
            auto& entry = entries[source.stem().string()];
            entry["size"] = header.size;
            if (!header.border.empty()) entry["border"] = header.border;
        }
        WriteFile(bakery.Output(index), entries.dump());
    });
}

void BakeTextures(Bakery& bakery) {
    for (const Path& source : bakery.List("Textures", ".svg")) {
        const Path picture = Path(source).replace_extension(".png");
        bakery.Add({picture}, {source}, [&bakery, source, picture] {
            Rasterise(bakery.Source(source), bakery.Output(picture), ReadHeader(bakery.Source(source)).textureScale);
        });
    }
}

}  // namespace Bake
