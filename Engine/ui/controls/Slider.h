#pragma once

#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/input/PointerListener.h"

namespace Engine {

/// A progress bar whose value follows the pointer, provided that its node has a TouchArea.
class Slider final : public ProgressBar, public PointerListener {
public:
    using ProgressBar::ProgressBar;

    /// It belongs to a scroll view, and is not a value for a screen's code to handle.
    bool IsScrollBar() const { return m_settings.scrollBar; }

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    bool KeepsDrags() const override { return true; }
    void FollowPointer();
};

}  // namespace Engine
