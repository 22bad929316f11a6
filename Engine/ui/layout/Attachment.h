#pragma once

#include <optional>

#include "Engine/scene/Component.h"
#include "Engine/ui/Rect.h"

namespace Engine {

class Json;

/// Ties a node to its parent's box, or to the screen when the parent has none. The node's own position counts as an
/// offset from the place that this gives it, so code and tweens may still move it.
class Attachment : public Component {
public:
    /// Brings the node up to date with its parent's size.
    void Apply();
    static void ApplyAll(Node& node);

protected:
    /// Returns the place for the node's origin within the parent's frame.
    virtual Vec2 Fit(const Rect& frame) = 0;

private:
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }

    Vec2 m_place{0};
};

/// Lays a side or a corner of the node's box against the same one of the parent's.
class Anchor final : public Attachment {
public:
    struct Settings {
        Vec2 side{0};  ///< (-1, 1) is the top left.
        static Settings Read(const Json& json);
    };
    explicit Anchor(const Settings& settings) : m_side(settings.side) {}

    /// Reads "center", "left", "topLeft" and so on.
    static Vec2 ReadSide(const Json& json);

private:
    Vec2 Fit(const Rect& frame) override;

    Vec2 m_side;
};

/// Sizes the node to fill its parent's width, height or both, less margins.
class Stretch final : public Attachment {
public:
    struct Settings {
        glm::bvec2 axes{true};
        Vec2 lowMargin{0};   ///< Left and bottom.
        Vec2 highMargin{0};  ///< Right and top.
        static Settings Read(const Json& json);
    };
    explicit Stretch(const Settings& settings) : m_settings(settings) {}

    /// Widens the margins on both sides of each axis.
    void Inset(Vec2 margin);

private:
    Vec2 Fit(const Rect& frame) override;

    Settings m_settings;
};

}  // namespace Engine
