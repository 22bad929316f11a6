/*
 * Turns colour texts into colours by way of a table of names and an optional percentage. Shared
 * loads the base table from a resource, and With copies a palette and adds entries, reading each
 * through the same Read that materials use. Read looks a name up, falls back to ParseColor, and
 * then lightens or darkens the result.
 */
#include "Engine/render/Palette.h"

#include <charconv>

#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"

namespace Engine {
namespace {

constexpr std::string_view kSharedPath = "Palette";
/// Shades lean towards this blue; ones that lean towards black look dirty.
constexpr Vec3 kDarkest{0.05F, 0.03F, 0.22F};

// Moves each channel part of the way to kOne, or to its own product with kDarkest, and keeps the
// alpha. A red of 0.5 becomes 0.6 at +20, and 0.405 at -20, where it heads for 0.025.
Color Shifted(Color color, int percent) {
    const Vec3 towards = percent > 0 ? kOne : Vec3(color) * kDarkest;
    return {Lerp(Vec3(color), towards, static_cast<float>(std::abs(percent)) / 100), color.a};
}

}  // namespace

const Palette& Palette::Shared() {
    struct Loaded {
        Palette palette = Resources::Exists(kSharedPath, ".json") ? Palette().With(Json::Load(kSharedPath)) : Palette();
    };
    return System<Loaded>().palette;
}

Palette Palette::With(const Json& json) const {
    Palette result = *this;
    if (const auto entries = json.Find("palette")) {
        // Read against the palette being built, so an entry can refer to one that was laid in
        // before it.
        for (const auto& [name, value] : entries->Members()) result.m_colors[name] = result.Read(value);
    }
    if (const auto entries = json.Find("defaults")) {
        // emplace leaves a name that is already there alone, so a default only fills a gap. This
        // has to follow the loop above, whose entries take precedence.
        for (const auto& [name, value] : entries->Members()) result.m_colors.emplace(name, result.Read(value));
    }
    return result;
}

Color Palette::Read(const Json& json) const {
    if (!json.IsString()) return json.As<Color>();
    const auto text = json.As<std::string>();
    // Without a sign the search gives npos, which becomes the text's length. "leaf-20" splits at 4
    // into "leaf" and 20, so a name that is to be looked up here cannot contain either sign.
    const std::size_t sign = std::min(text.find_first_of("+-"), text.size());
    const std::string name = text.substr(0, sign);
    const auto entry = m_colors.find(name);
    const auto color = entry != m_colors.end() ? entry->second : ParseColor(name);
    if (!color) json.Fail("unknown colour \"" + name + '"');
    if (sign == text.size()) return *color;

    int percent = 0;
    const char* end = text.data() + text.size();
    // The number has to reach the end of the text: "leaf+20x" fails.
    if (std::from_chars(text.data() + sign + 1, end, percent).ptr != end) json.Fail("expected a percentage");
    return Shifted(*color, text[sign] == '-' ? -percent : percent);
}

std::vector<Color> Palette::ReadList(const Json& json) const {
    if (!json.IsArray()) return {Read(json)};
    std::vector<Color> colors;
    for (const Json& item : json.Items()) colors.push_back(Read(item));
    if (colors.empty()) json.Fail("expected a colour");
    return colors;
}

Color Palette::Ink() const {
    const auto entry = m_colors.find("ink");
    return entry != m_colors.end() ? entry->second : kBlack;
}

}  // namespace Engine
