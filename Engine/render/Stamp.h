// The small pictures that particles, glows, shadows and ground markers are made of: "soft", "spark", "ring",
// "smoke" and so on. Each is a formula, so it needs no file and takes any colour.
#pragma once

#include <string_view>

#include "Engine/core/Math.h"

namespace Engine {

class Json;

struct StampTexel {
    float alpha = 0;
    float shade = 1;  ///< Darkens the colour.
    float white = 0;  ///< Replaces the colour, for a hot core or a highlight.
};

struct Stamp {
    std::string_view name;
    /// The picture spans -1 to 1, y up.
    StampTexel (*paint)(Vec2 point);

    /// Null for an unknown name.
    static const Stamp* Find(std::string_view name);
    /// The stamp that an asset names. Throws when there is none.
    static const Stamp& Named(const Json& name);
};

}  // namespace Engine
