#pragma once

#include <any>
#include <cstddef>

#include "Script/framework/messages/SceneMsgID.h"

namespace VOzizevode {

/// One scene message that waits for its time.
struct SceneEvent {
    /// Dispatch times closer than this count as equal.
    static constexpr float SmallestDelay = 0.033F;

    float DispatchTime = 0;
    SceneMsgID Msg = SceneMsgID::SCENEMSG_NONE;
    std::any Param1;
    std::any Param2;

    void SetSceneEventInfo(float time, SceneMsgID msg, std::any param1, std::any param2);
    bool operator==(const SceneEvent& other) const;
    /// A parameter counts by its value if it is a number or a text, otherwise by its type.
    std::size_t GetHashCode() const;
};

}  // namespace VOzizevode
