// Slows the unit down, also in the clip that it is playing.
#pragma once

#include "Script/combat/conditions/Condition.h"

namespace VOzizevode {

class Condition_Slow final : public Condition {
public:
    bool Activate() override;
    bool Deactivate() override;

private:
    void MatchClipSpeed() const;

    std::string m_slowedClip;  ///< By the end the unit may play another, and this one must not stay slow.
};

}  // namespace VOzizevode
