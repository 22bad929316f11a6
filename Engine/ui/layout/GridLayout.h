#pragma once

#include "Engine/ui/layout/Layout.h"

namespace Engine {

class Json;

/// Puts children on the centres of equal cells, left to right and then down.
class GridLayout final : public Layout {
public:
    struct Settings {
        Vec2 cell{100};
        int columns = 0;          ///< 0: all in one row.
        Vec2 pivot{0};            ///< The side of the block of cells that lies on the node's origin.
        bool centerRows = false;  ///< Rows that are not full are centred, not begun at the left.
        static Settings Read(const Json& json);
    };
    explicit GridLayout(const Settings& settings) : m_settings(settings) {}

private:
    void Arrange(std::span<Node* const> children) override;

    Settings m_settings;
};

}  // namespace Engine
