/*
 * Clamps the owner's x into the band and moves the camera there in the late step.
 */
#include "Script/framework/camera/GameCamera.h"

#include "Script/units/Unit.h"

namespace VOzizevode {

void GameCamera::OnLateUpdate() {
    if (isStay || !_Owner || !_Owner->IsValid()) return;
    Vec3 position = _Owner->GetPosition();
    // With a band from -3 and a width of 6, a unit at 5 gives 3.
    position.x = std::min(std::max(position.x, _Area.x), _Area.x + _Area.width);
    SetPostion(position);
}

}  // namespace VOzizevode
