#pragma once

#include <span>

#include "Engine/ui/Animated.h"
#include "Engine/ui/Rect.h"

namespace Engine {

/// Places the active children of its node. It does so by itself in the frame it first shows; after adding, showing or
/// hiding children, call Reposition.
class Layout : public Animated {
public:
    /// Layouts among the children go first, and an enclosing scroll view returns into its new range.
    void Reposition();

    /// Repositions the outermost layouts under `node`, without looking into nodes of a fixed size.
    static void RepositionUnder(Node& node);

protected:
    virtual void Arrange(std::span<Node* const> children) = 0;

    /// How far to move a block so that its side `pivot` lies on the origin; (-1, 1) is the top left.
    static Vec2 ShiftToPivot(const Rect& block, Vec2 pivot) { return -(block.Center() + pivot * block.Size() / 2.0F); }

private:
    void OnEnable() override;
    bool Advance(float seconds) override;

    bool m_hasArranged = false;
};

}  // namespace Engine
