// Colours by name, for models, clips and particles. "leaf" is an entry, "leaf+20" the same a fifth lighter, "leaf-20"
// a fifth darker; whatever `Json` takes for a colour is taken too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {

class Json;

class Palette {
public:
    /// The entries of the resource "Palette", which every other palette starts from.
    static const Palette& Shared();

    /// This palette with the "palette" of `json` laid over it and its "defaults" laid under it.
    Palette With(const Json& json) const;

    Color Read(const Json& json) const;
    /// One colour, or an array of them; never empty.
    std::vector<Color> ReadList(const Json& json) const;
    /// The entry "ink", the colour of outlines and shadows; black without one.
    Color Ink() const;

private:
    std::map<std::string, Color> m_colors;
};

}  // namespace Engine
