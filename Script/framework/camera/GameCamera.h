#pragma once

#include "Script/framework/camera/BaseCamera.h"

namespace VOzizevode {

/// Stays exactly over its unit: sideways within the stage's band, in depth without limit.
class GameCamera final : public BaseCamera {
public:
    void OnLateUpdate() override;
};

}  // namespace VOzizevode
