#include <fmt/core.h>

#include "Tools/bake/Steps.h"

namespace Bake {
namespace {

struct Font {
    const char* name;
    const char* file;  ///< Below the system's font folder.
    int face;
    const char* ranges;  ///< Kept whether or not a text uses them.
};

/// Latin with Vietnamese, Cyrillic, punctuation, currency signs and the replacement character.
constexpr const char* kAlphabets = "20-24F,2B0-36F,400-4FF,1E00-1EFF,2000-206F,20A0-20BF,2116,2122,2212,FFFD";
/// Arrows, shapes, stars and hearts, and the punctuation of East Asia.
constexpr const char* kSigns = "2190-2193,221E,25A0-25CF,2605,2606,2661,2665,2713,3000-301F,FF01-FF20";
constexpr const char* kHan = "opentype/noto/NotoSansCJK-Bold.ttc";

constexpr Font kFonts[] = {
    {"Rounded", "truetype/comfortaa/Comfortaa-Bold.ttf", 0, kAlphabets},
    {"Sans", "truetype/noto/NotoSans-Bold.ttf", 0, kAlphabets},
    {"Thai", "truetype/noto/NotoSansThai-Bold.ttf", 0, "E00-E7F,200B-200D,25CC"},
    {"Devanagari", "truetype/noto/NotoSansDevanagari-Bold.ttf", 0, "900-97F,200B-200D,25CC"},
    {"Japanese", kHan, 0, kSigns},
    {"Korean", kHan, 1, kSigns},
    {"Chinese", kHan, 3, kSigns},
};

/// The files whose characters can come to be shown.
std::vector<Path> TextSources(const Bakery& bakery) {
    std::vector<Path> sources = bakery.List("Table", ".po");
    for (const char* folder : {"Kit", "Prefabs/UI"}) {
        const std::vector<Path> templates = bakery.List(folder, ".json");
        sources.insert(sources.end(), templates.begin(), templates.end());
    }
    return sources;
}

}  // namespace

void BakeFonts(Bakery& bakery) {
    const std::vector<Path> texts = TextSources(bakery);
    for (const Font& font : kFonts) {
        const Path source = Path("/usr/share/fonts") / font.file;
        const Path subset = fmt::format("Fonts/{}.font", font.name);
        std::vector<Path> inputs{source};
        inputs.insert(inputs.end(), texts.begin(), texts.end());
        bakery.Add({subset}, inputs, [&bakery, font, source, subset, texts] {
            const Path characters = bakery.Output(subset).replace_extension(".txt");
            std::string all;
            for (const Path& text : texts) all += ReadFile(bakery.Source(text));
            WriteFile(characters, all);
            RunProgram({"hb-subset", source.string(), fmt::format("--face-index={}", font.face), "--no-hinting",
                        "--notdef-outline", "--text-file=" + characters.string(),
                        fmt::format("--unicodes+={}", font.ranges), "--output-file=" + bakery.Output(subset).string()});
            std::filesystem::remove(characters);
        });
    }
}

}  // namespace Bake
