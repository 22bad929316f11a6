#pragma once

#include "Engine/scene/Component.h"
#include "Engine/ui/input/PointerListener.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class ScrollView;
}

namespace VOzizevode {

/// Passes the drags on its node to one of two scroll views. The first move of a press only decides which.
class UIDragScrollViewCustom final : public Component, public PointerListener {
public:
    enum class Direction { N, H, V };

    Ref<ScrollView> scrollView_H;
    Ref<ScrollView> scrollView_V;

private:
    void OnDisable() override { dir = Direction::N; }
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnScroll(float delta) override;
    bool KeepsDrags() const override { return scrollView_H || scrollView_V; }

    /// Null while the direction is not decided.
    ScrollView* ChosenView() const;

    Direction dir = Direction::N;
};

}  // namespace VOzizevode
