#pragma once

#include "Script/units/Unit.h"

namespace VOzizevode {

/// The figure of an event stage. It opens its event once, when the avatar walks up to it.
class Npc final : public Unit {
public:
    bool IsNpc() const override { return true; }
    void OnTriggerEnter(Collider& other) override;

    /// `id` is the event's row, in the table of its kind.
    void EventNpcSetting(eStageEventType type, int id);
    void OpenEvent();

private:
    void OpenBlackMarket() const;

    eStageEventType eventType{};
    int eventId = 0;
    bool isGiveReult = false;
};

}  // namespace VOzizevode
