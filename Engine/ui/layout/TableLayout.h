#pragma once

#include "Engine/ui/layout/Layout.h"

namespace Engine {

class Json;

/// Stacks children of unequal size downwards, or lines them up rightwards. Each takes the room that BoundsOf gives it,
/// and keeps its own position across the direction of the stack.
class TableLayout final : public Layout {
public:
    struct Settings {
        bool horizontal = false;
        float gap = 0;
        Vec2 pivot{-1, 1};  ///< The end of the stack that lies on the node's origin.
        static Settings Read(const Json& json);
    };
    explicit TableLayout(const Settings& settings) : m_settings(settings) {}

private:
    void Arrange(std::span<Node* const> children) override;

    Settings m_settings;
};

}  // namespace Engine
