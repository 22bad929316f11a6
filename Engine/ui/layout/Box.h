#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/Rect.h"

namespace Engine {

class Json;

/// A node's size in layout units, centred on its origin. Its widget, its touch area and its panel's window all take it.
class Box final : public Component {
public:
    struct Settings {
        Vec2 size{0};
        static Settings Read(const Json& json);
    };
    Box() = default;
    explicit Box(const Settings& settings) : m_size(settings.size) {}

    /// The node's box, which is added if it has none.
    static Box& Of(Node& node);

    Vec2 Size() const { return m_size; }
    Rect Area() const { return Rect::Around(Vec2(0), m_size); }
    /// Anchored and stretched children follow.
    void SetSize(Vec2 size);

private:
    Vec2 m_size{0};
};

}  // namespace Engine
