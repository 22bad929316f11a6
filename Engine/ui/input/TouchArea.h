#pragma once

#include <string>
#include <vector>

#include "Engine/ui/Animated.h"
#include "Engine/ui/Rect.h"
#include "Engine/ui/input/PointerListener.h"

namespace Engine {

class Json;

/// Makes its node's area catch the pointer, and so shield whatever is drawn behind it. Widgets alone catch nothing.
class TouchArea : public Animated, public PointerListener {
public:
    struct Settings {
        float padding = 0;
        std::vector<std::string> except;
        static Settings Read(const Json& json);
    };
    TouchArea() = default;
    explicit TouchArea(const Settings& settings) : padding(settings.padding), except(settings.except) {}

    /// How far the area reaches beyond the node's, on each side.
    float padding = 0;
    /// Names of nodes behind this one: they, and the controls under them, stay reachable through it.
    std::vector<std::string> except;

    /// In the node's space.
    virtual Rect Area() const;
    Vec2 FromWorld(Vec2 point) const;
    bool Covers(Vec2 worldPoint) const;
    virtual bool CatchesPointer() const { return IsEnabled(); }
    bool LetsThroughTo(const Node& node) const;

    /// Where the pointer that pressed this area now is, in the node's space.
    Vec2 pointer{0};
};

}  // namespace Engine
