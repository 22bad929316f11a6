/*
 * Refills, spends and saves the player's stamina. StaminaInit reads the record and credits the
 * time away through CatchUpStamina; from then on StaminaProcess counts seconds in the lobby and
 * pays each refill through StaminaAdd. SaveStamina stamps the amount with the wall clock, and the
 * next catch-up counts from that stamp. StaminaInit needs a built profile, as the account level
 * decides the cap.
 */
#include <algorithm>
#include <cmath>

#include "Engine/core/Time.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/save/SaveRecords.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {

void CommonData::StaminaInit() {
    UserInfo& user = *gameUserInfo;
    const AccountLevelTable* level = JTableHelper::GetAccountLevelTable(AccountLevelId(user.USER_LEVEL));
    // The cap must be set before CatchUpStamina, which limits the refill by it.
    if (level) user.USER_MAX_STAMINA = level->m_nLevelMaxEnergy;

    // Without a period nothing refills.
    const AccountTable* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    staminaTime = settings ? settings->m_nEnergyChargeSec : 0;
    staminaValue = settings ? settings->m_nEnergyChargeValue : 0;

    if (const auto stored = ReadRecord<CloudStaminaData>(SaveKey::Stamina)) {
        const std::int64_t now = Time::WallTicks();
        // A stamp later than the present clock is pulled back to now and so counts as no time
        // away, not as a negative span.
        const std::int64_t ticksAway = now - std::clamp<std::int64_t>(stored->StaminaConsumTime, 0, now);
        CatchUpStamina(InRange(stored->UserStamina), static_cast<double>(ticksAway) / Time::kTicksPerSecond);
    } else {
        if (level) user.USER_STAMINA = level->m_nLevelMaxEnergy;
        SaveStamina();
    }
    IsStaminaInit = true;
}

// With 300 seconds per refill of 1, a cap of 30, 10 stored and 1000 seconds away, 3 are added to
// make 13, and the remaining 100 seconds count toward the next refill.
void CommonData::CatchUpStamina(int stored, double secondsAway) {
    UserInfo& user = *gameUserInfo;
    user.USER_STAMINA = stored;
    staminaTimeCount = 0;
    // Stamina above the cap is legal and is kept. Returning here also keeps the lower bound of the
    // clamp below from exceeding the upper one.
    if (stored >= user.USER_MAX_STAMINA || staminaTime <= 0) return;

    const double refilled = stored + std::trunc(secondsAway / staminaTime * staminaValue);
    // The clamp works on the double, so even a very long absence fits an int when cast.
    user.USER_STAMINA = static_cast<int>(std::clamp<double>(refilled, stored, user.USER_MAX_STAMINA));
    if (refilled < user.USER_MAX_STAMINA) staminaTimeCount = static_cast<int>(std::fmod(secondsAway, staminaTime));
}

void CommonData::StaminaProcess() {
    if (!IsStaminaInit || staminaTime <= 0 || SceneMgr::Instance().CurrentSceneID() != SceneID::LOBBY) return;
    UserInfo& user = *gameUserInfo;
    if (user.USER_STAMINA >= user.USER_MAX_STAMINA) return;

    staminaTimePivot += Time::Delta();
    if (staminaTimePivot < 1) return;
    staminaTimePivot = 0;
    if (++staminaTimeCount < staminaTime) return;

    staminaTimeCount = 0;
    // StaminaAdd may pass the cap, so the refill is cut here: at 28 of 30, a refill of 5 adds 2.
    StaminaAdd(std::min(staminaValue, user.USER_MAX_STAMINA - user.USER_STAMINA));
}

bool CommonData::StaminaConsume(int stamina) {
    if (gameUserInfo->USER_STAMINA < stamina) {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_STAMINA_BUY_POPUP_OPEN);
        return false;
    }
    gameUserInfo->USER_STAMINA -= stamina;
    SaveStamina();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_GOODS_INFO_RESET);
    return true;
}

void CommonData::StaminaAdd(int value) {
    UserInfo& user = *gameUserInfo;
    // The sum is taken in 64 bits, so it cannot overflow before InRange limits it.
    user.USER_STAMINA = InRange(std::int64_t{user.USER_STAMINA} + value);
    if (user.USER_STAMINA >= user.USER_MAX_STAMINA) staminaTimeCount = 0;
    SaveStamina();
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_GOODS_INFO_RESET);
}

void CommonData::AccountLevelUp() {
    UserInfo& user = *gameUserInfo;
    const AccountLevelTable* level = JTableHelper::GetAccountLevelTable(AccountLevelId(user.USER_LEVEL));
    if (!level) return;
    user.USER_MAX_STAMINA = level->m_nLevelMaxEnergy;
    // Stamina already above the new cap is kept: with a cap of 40, 12 becomes 40 but 45 stays 45.
    user.USER_STAMINA = std::max(user.USER_STAMINA, user.USER_MAX_STAMINA);
    staminaTimeCount = 0;
    SaveStamina();
}

void CommonData::SaveStamina() {
    WriteRecord(SaveKey::Stamina, CloudStaminaData{Time::WallTicks(), gameUserInfo->USER_STAMINA});
    SaveSynchronise();
}

}  // namespace VOzizevode
