// The rules of the account's settings and levels.

#include "Script/lobby/collection/AbilityDisplay.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, TheAccountHasItsSettingsAndEveryLevel) {
    check.ExpectRows<AccountTable>(TABLE_IDX::ACCOUNT_TABLE, ACCOUNT_TABLE_IDX::LEG_PIECE_IDX);
    const auto* settings = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE);
    // The code below reads the row through this pointer, so the test must stop here when the row
    // is missing.
    ASSERT_TRUE(settings);
    check.Expect(settings->m_nEnergyChargeSec > 0, *settings, "EnergyChargeSec", "must be above 0");
    check.ExpectRows<AccountLevelTable>(AccountLevelId(1), AccountLevelId(settings->m_nMaxLevel));

    for (const auto& level : AllRows<AccountLevelTable>()) {
        // A level without a row below it, such as the first, has nothing to compare with and
        // passes. Equal needs are a fault too: 100 after 100 does not rise.
        const auto* below = JTableHelper::GetAccountLevelTable(level.m_nindex - 1);
        check.Expect(!below || below->m_nNeedAccountExp < level.m_nNeedAccountExp, level, "NeedAccountExp",
                     "must rise");
    }
}

// One run of prices serves the upgrades of all abilities together. With two abilities of 3 and 5
// levels there are 8 upgrades, so the prices 0 to 7 must exist.
TEST_F(Content, EveryAbilityUpgradeHasAPrice) {
    int upgrades = 0;
    for (const CharacterGrowTable* ability : AccountAbilities()) upgrades += ability->m_nMaxLevel;
    check.ExpectRows<AbilityPriceTable>(AbilityPriceId(0), AbilityPriceId(upgrades - 1));
}

TEST_F(Content, TheAbilitiesFillTheirPage) {
    const auto abilities = AccountAbilities();
    EXPECT_EQ(std::ssize(abilities), kAbilitySlotCount);
    for (const CharacterGrowTable* ability : abilities) {
        // The highest level may not exceed the number of values: with 5 values, a MaxLevel of 5
        // passes and 6 is a fault.
        check.Expect(ability->m_nMaxLevel >= 1 && ability->m_nMaxLevel <= std::ssize(ability->m_fLevelValue), *ability,
                     "MaxLevel", "has no LevelValue");
    }
}

TEST_F(Content, PiecesBuyACardOfTheirGrade) {
    check.ExpectRows<DropTable>(PieceDrawId(VARUR_GRADE::NORMAL), PieceDrawId(VARUR_GRADE::LEGENDARY));
    for (const VARUR_GRADE grade : kVarurGrades) {
        const auto* price = JTableHelper::GetAccountTable(PieceExchangeId(grade));
        const auto* draw = JTableHelper::GetDropTable(PieceDrawId(grade));
        // Both rows are read below. A missing draw is already recorded by ExpectRows above, so
        // skipping the grade does not hide it.
        if (!price || !draw) continue;
        // For one piece, a spare card would buy its own replacement.
        check.Expect(price->m_nPeiceChange > 1, *price, "PeiceChange", "must be above 1");
        check.ExpectFullScale(*draw, "UnitGroupRate", {draw->m_nUnitGroupRate});
        // Each group that the draw names is searched, even one whose rate is 0, so raising a rate
        // later cannot bring in another grade.
        for (const int groupId : draw->m_nUnitGroupIdx) {
            const auto* group = JTableHelper::GetUnitDropGroupTable(groupId);
            if (!group) continue;
            for (const int unitId : group->m_nUnitIdx) {
                const auto* unit = JTableHelper::GetUnitBaseTable(unitId);
                // A unit id without a row passes here, as this check is about grades alone.
                check.Expect(!unit || unit->Grade() == grade, *draw, "UnitGroupIdx", "yields another grade");
            }
        }
    }
}

}  // namespace
}  // namespace VOzizevode
