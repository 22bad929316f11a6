// The rules of the account's settings and levels.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, TheAccountHasItsSettingsAndEveryLevel) {
    check.ExpectRows<AccountTable>(TABLE_IDX::ACCOUNT_TABLE, ACCOUNT_TABLE_IDX::LEG_PIECE_IDX);
    const auto* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    ASSERT_TRUE(settings);
    check.Expect(settings->m_nEnergyChargeSec > 0, *settings, "EnergyChargeSec", "must be above 0");
    check.ExpectRows<AccountLevelTable>(AccountLevelId(1), AccountLevelId(settings->m_nMaxLevel));

    for (const auto& level : AllRows<AccountLevelTable>()) {
        const auto* below = JTableHelper::GetAccountLevelTable(level.m_nindex - 1);
        check.Expect(!below || below->m_nNeedAccountExp < level.m_nNeedAccountExp, level, "NeedAccountExp",
                     "must rise");
    }
}

TEST_F(Content, EveryAbilityUpgradeHasAPrice) {
    int upgrades = 0;
    for (const auto& ability : AllRows<CharacterGrowTable>()) {
        if (ability.m_nUseType == 0) upgrades += ability.m_nMaxLevel;
    }
    check.ExpectRows<AbilityPriceTable>(AbilityPriceId(0), AbilityPriceId(upgrades - 1));
}

}  // namespace
}  // namespace VOzizevode
