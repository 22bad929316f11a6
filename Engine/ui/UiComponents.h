#pragma once

namespace Engine {

/// Gives templates the keys of widgets, layouts, controls and tweens. docs/screens.md describes them.
void RegisterUiComponents();

}  // namespace Engine
