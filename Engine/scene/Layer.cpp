/*
 * Numbers layers by the order in which their names are first used, with one shared list whose
 * index is the layer number.
 */
#include "Engine/scene/Layer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Engine/core/System.h"

namespace Engine {
namespace {

struct Layers {
    std::vector<std::string> names{"Default"};
};

}  // namespace

int LayerNamed(std::string_view name) {
    auto& names = System<Layers>().names;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    // A mask has 32 bits, so 31 is the highest layer that MaskOf can shift to.
    if (names.size() == std::numeric_limits<LayerMask>::digits) throw std::length_error("too many layers");
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

std::string LayerName(int layer) {
    return System<Layers>().names.at(layer);
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    // A name not seen before is registered here too.
    for (const std::string_view name : names) mask |= MaskOf(LayerNamed(name));
    return mask;
}

}  // namespace Engine
