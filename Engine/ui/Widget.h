#pragma once

#include "Engine/ui/Element.h"
#include "Engine/ui/Rect.h"

namespace Engine {

class Canvas;

/// Something flat that is drawn in its node's place. It fills the node's Box, or takes its own natural size when the
/// node has none. Disabling a widget hides it alone; its node's children still show.
class Widget : public Element {
public:
    /// Multiplies the picture. Its alpha is this widget's own, and is not handed down.
    Color color = kWhite;

    /// In the node's space.
    Rect Area() const;
    Vec2 Size() const { return Area().Size(); }
    void SetSize(Vec2 size);

    /// Paints in the node's space: the canvas is already placed, tinted and clipped.
    virtual void Paint(Canvas& canvas) const = 0;
    /// Called, on a canvas placed as for `Paint`, before anything of the frame is painted: asks for the pictures that
    /// `Paint` will need, so that all that are new load side by side.
    virtual void Prepare(const Canvas& /*canvas*/) const {}

protected:
    virtual Rect NaturalArea() const = 0;
};

}  // namespace Engine
