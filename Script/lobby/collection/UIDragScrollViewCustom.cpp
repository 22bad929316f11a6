/*
 * Locks each press to one scroll direction and forwards its later moves to that view.
 */
#include "Script/lobby/collection/UIDragScrollViewCustom.h"

#include "Engine/ui/controls/ScrollView.h"

namespace VOzizevode {

void UIDragScrollViewCustom::OnPress(bool pressed) {
    // Both views hear of the press, because the direction is not known until the pointer moves.
    if (scrollView_H) scrollView_H->Press(pressed);
    if (scrollView_V) scrollView_V->Press(pressed);
    if (!pressed) dir = Direction::N;
}

void UIDragScrollViewCustom::OnDrag(Vec2 delta) {
    if (dir == Direction::N) {
        // A tie goes to the vertical view: a first move of (5, 5) gives V.
        dir = std::abs(delta.x) > std::abs(delta.y) ? Direction::H : Direction::V;
    } else if (ScrollView* view = ChosenView()) {
        view->Drag(delta);
    }
}

void UIDragScrollViewCustom::OnScroll(float delta) {
    if (ScrollView* view = ChosenView()) view->Scroll(delta);
}

ScrollView* UIDragScrollViewCustom::ChosenView() const {
    if (dir == Direction::N) return nullptr;
    return dir == Direction::H ? scrollView_H : scrollView_V;
}

}  // namespace VOzizevode
