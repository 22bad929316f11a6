#pragma once

#include "Engine/core/Math.h"
#include "Engine/ui/tween/Tween.h"

namespace Engine {

/// A tween between two values, which may be changed at any time.
template <class Value>
class ValueTween : public Tween {
public:
    struct Ends {
        Value from{};
        Value to{};
        Timing timing;
    };

    Value from;
    Value to;

protected:
    explicit ValueTween(const Ends& ends) : Tween(ends.timing), from(ends.from), to(ends.to) {}
    virtual void Apply(Value value) = 0;

private:
    void Show(float progress) final { Apply(glm::mix(from, to, Evaluate(ease, progress))); }
};

/// Sets the node's local position; or, when relative, shifts the node from wherever else it is put.
class PositionTween final : public ValueTween<Vec3> {
public:
    struct Settings {
        Ends ends;
        bool relative = false;
        static Settings Read(const Json& json);
    };
    PositionTween() : PositionTween(Settings{{}, false}) {}
    explicit PositionTween(const Settings& settings) : ValueTween(settings.ends), m_isRelative(settings.relative) {}

private:
    void Apply(Vec3 value) override;

    bool m_isRelative;
    Vec3 m_shift{0};
};

/// Sets the node's local scale.
class ScaleTween final : public ValueTween<Vec3> {
public:
    struct Settings {
        Ends ends{Vec3(1), Vec3(1), {}};
        static Settings Read(const Json& json);
    };
    ScaleTween();
    explicit ScaleTween(const Settings& settings) : ValueTween(settings.ends) {}

private:
    void Apply(Vec3 value) override;
};

/// Sets the node's local rotation, in degrees about x, y and z.
class RotationTween final : public ValueTween<Vec3> {
public:
    struct Settings {
        Ends ends;
        static Settings Read(const Json& json);
    };
    RotationTween() : RotationTween(Settings{}) {}
    explicit RotationTween(const Settings& settings) : ValueTween(settings.ends) {}

private:
    void Apply(Vec3 value) override;
};

/// Fades the node and all under it, through its widget or panel; a node with neither is given a panel.
class AlphaTween final : public ValueTween<float> {
public:
    struct Settings {
        Ends ends{1, 1, {}};
        static Settings Read(const Json& json);
    };
    AlphaTween();
    explicit AlphaTween(const Settings& settings) : ValueTween(settings.ends) {}

private:
    void Apply(float value) override;
};

}  // namespace Engine
