#pragma once

#include "Tests/support/EngineTest.h"

namespace Testing {

/// An engine with an empty interface of 720 by 1280 units. Points are layout units from its middle, y up.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// Instances a template under the interface's root, and lets one frame pass.
    Engine::Node* Show(std::string json);
    Engine::Node& Named(std::string_view name) const;
    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }
    /// Where a node stands on the screen.
    Engine::Vec2 PlaceOf(std::string_view name) const;

    // Each takes one frame, or `frames` of them.
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point, int frames = 1);
    void Release();

    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames);

    Engine::Ref<Engine::Node> root;

private:
    Engine::Vec2 m_pointer{0};
};

}  // namespace Testing
