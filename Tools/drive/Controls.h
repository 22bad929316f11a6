#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace Engine {
class Node;
}

/// What a script can ask about the interface. A control is a node's name, which may be narrowed by the names of nodes
/// above it: "btn_Use", "UIPopup_VarurInfo/btn_Use".
namespace Drive::Controls {

/// The nodes that answer to `control`: those that show first, and the newest popup's before the screen's.
std::vector<const Engine::Node*> Find(std::string_view control);

/// Something of the node or under it is on the screen.
bool IsVisible(const Engine::Node& node);
/// Whether it is a button that is active and enabled.
bool IsEnabled(std::string_view control);

/// A pixel of the picture where a press reaches the control. Throws a `Failure` that says why there is none.
Engine::Vec2 Reach(std::string_view control);

/// For each enabled button that a press can reach, such a pixel.
std::vector<Engine::Vec2> ReachableButtons();

/// The text of the control's label, or of the first one under it. Throws a `Failure` when it has none.
std::string Text(std::string_view control);

/// What is wrong with the interface as it stands, one fault to a line.
std::vector<std::string> Lint();

}  // namespace Drive::Controls
