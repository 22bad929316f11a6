// The rules of the events between battles, and of drops.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, ReelsAndBargainsAlwaysGiveAnOutcome) {
    for (const auto& reel : AllRows<SlotGroupTable>()) {
        check.ExpectFullScale(reel, "UnitGroupRate", {reel.m_nUnitGroupRate});
    }
    for (const auto& angel : AllRows<AngleTable>()) {
        check.ExpectFullScale(angel, "AbilityGroupRate",
                              {std::array{angel.m_nLevelUpVarurRate, angel.m_nAbilityGroupRate}});
        if (const auto* abilities = JTableHelper::GetAbilityGroupTable(angel.m_nAbilityGroupIdx)) {
            check.ExpectFullScale(*abilities, "CharacterGrowRate", {abilities->m_nCharacterGrowRate});
        }
    }
}

// An enemy's drop may leave room for nothing; a draw that is paid for or offered may not.
TEST_F(Content, PaidDrawsAlwaysGiveSomething) {
    const auto expectSure = [&](int dropId) {
        if (const auto* drop = JTableHelper::GetDropTable(dropId)) {
            check.ExpectFullScale(*drop, "UnitGroupRate", {drop->m_nUnitGroupRate, drop->m_nWealthGroupRate});
        }
    };
    for (const auto& market : AllRows<BlackMarketTable>()) expectSure(market.m_nDropIdx);
    for (const auto& offer : AllRows<ShopTable>()) expectSure(offer.m_nDropTableIdx);
    for (int grade = 0; grade < kVarurGradeCount; ++grade) expectSure(PieceDrawId(static_cast<VARUR_GRADE>(grade)));
}

}  // namespace
}  // namespace VOzizevode
