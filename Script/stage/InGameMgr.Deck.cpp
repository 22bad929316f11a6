/*
 * Holds what the player brings into battle: the deck slots with their summon cool times, and the
 * abilities picked up so far. A summon starts a routine that counts its slot down frame by frame,
 * and the HUD is told of the start and of a reset. Slot indices are checked on entry, so one out
 * of range is ignored or answered with a neutral value.
 */
#include "Script/stage/InGameMgr.h"
#include "Engine/core/Time.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/records/RunScreenRecords.h"
#include "Script/units/PlayerMgr.h"

namespace VOzizevode {
namespace {

/// The cool time of a slot that does not exist, so that it can never summon.
constexpr float kNeverReady = 999;

bool IsSlot(int index) {
    return index >= 0 && index < InGameMgr::kDeckSlots;
}

// Relies on the weapons lying side by side in the enum, from SWORD to BOMB.
bool IsWeapon(int abilityId) {
    return abilityId >= ToInt(SPECIAL_ABILITY_IDX::SWORD) && abilityId <= ToInt(SPECIAL_ABILITY_IDX::BOMB);
}

}  // namespace

void InGameMgr::SetDeckData(int index, const UnitData* data) {
    if (IsSlot(index)) curDeck[index] = UnitData(data);
}

void InGameMgr::SetDeckData(int index, int unitId, int level) {
    if (IsSlot(index)) curDeck[index] = UnitData(unitId, level, 0);
}

UnitData* InGameMgr::GetDeckData_Index(int index) {
    return IsSlot(index) ? &curDeck[index] : nullptr;
}

UnitData* InGameMgr::GetDeckData_ID(int unitId) {
    // Empty slots carry the unit id 0, so asking for 0 finds the first empty slot.
    const auto found = std::ranges::find(curDeck, unitId, &UnitData::unitId);
    return found == curDeck.end() ? nullptr : &*found;
}

int InGameMgr::GetCurrDeckCount() const {
    return kDeckSlots - static_cast<int>(std::ranges::count(curDeck, 0, &UnitData::unitId));
}

float InGameMgr::GetDeckCoolTime(int index) const {
    return IsSlot(index) ? curDeckCooltime[index] : kNeverReady;
}

void InGameMgr::PlayDeckCoolTime(int index) {
    if (!IsSlot(index)) return;
    // The old countdown is stopped first; two routines on one slot would make it run at double
    // speed.
    if (coCooltime[index]) coCooltime[index]->Stop();
    // Set before the routine starts, as its loop ends at once on a cool time of 0.
    curDeckCooltime[index] = static_cast<float>(curDeck[index].summonCoolTime);
    coCooltime[index] = PlayerMgr::Instance().StartRoutine(CoDeckCoolTime(index), this);
    SendCoolTime(index);
}

void InGameMgr::ClearDeckCoolTime() {
    for (int index = 0; index < kDeckSlots; ++index) {
        // A slot whose countdown has run out keeps its routine until here, so it is reported once
        // more with 0.
        if (!coCooltime[index]) continue;
        coCooltime[index]->Stop();
        coCooltime[index].reset();
        curDeckCooltime[index] = 0;
        SendCoolTime(index);
    }
}

Routine InGameMgr::CoDeckCoolTime(int index) {
    while (curDeckCooltime[index] > 0) {
        co_await NextFrame();
        // Clamped so that it ends at exactly 0: with 0.01 seconds left and a frame of 0.02, the
        // result is 0 and not -0.01.
        curDeckCooltime[index] = std::max(curDeckCooltime[index] - Time::Delta(), 0.0F);
    }
}

void InGameMgr::SendCoolTime(int index) const {
    const UI_SummonCoolTimeInfo info{index, curDeckCooltime[index], curDeck[index].summonCoolTime};
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_COOLTIME_SETTING, info);
}

void InGameMgr::AddAbility(int id) {
    // Only one weapon is held at a time. Taking BOMB while SWORD has a count of 2 drops SWORD and
    // starts BOMB at 1, whereas taking SWORD again raises it to 3.
    if (IsWeapon(id))
        std::erase_if(dicAbility, [id](const Ability& held) { return held.id != id && IsWeapon(held.id); });

    const auto held = std::ranges::find(dicAbility, id, &Ability::id);
    if (held == dicAbility.end()) {
        dicAbility.push_back({id, 1});
    } else {
        ++held->count;
    }
}

void InGameMgr::RemoveAbility(int id) {
    // Drops the ability with its whole count, not just one step of it.
    std::erase_if(dicAbility, [id](const Ability& held) { return held.id == id; });
}

int InGameMgr::GetAbility(int id) const {
    const auto held = std::ranges::find(dicAbility, id, &Ability::id);
    return held == dicAbility.end() ? 0 : held->count;
}

}  // namespace VOzizevode
