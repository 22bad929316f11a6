#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Layers sort nodes for cameras, contacts and ray casts. A name gets its number when it is first used; layer 0 is
/// "Default". There are 32 at most.
int LayerNamed(std::string_view name);
std::string LayerName(int layer);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}
LayerMask MaskOf(std::initializer_list<std::string_view> names);

}  // namespace Engine
