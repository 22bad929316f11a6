// The rules of the level gifts and the direction gifts.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

// Serves both gift tables, whose goods columns have the same names. Row::eResultWealthIdx is the
// number of slots.
template <class Row>
void CheckGoods(ContentCheck& check, const Row& gift) {
    const auto& goods = gift.m_nResultWealthIdx;
    // No filled slot may follow an empty one: {5, 7, 0} passes, {5, 0, 7} and {0, 0, 0} fail.
    check.Expect(goods[0] != 0 && std::ranges::is_partitioned(goods, [](int id) { return id != 0; }), gift,
                 "ResultWealthIdx", "must fill its slots from the first on");
    check.ExpectNoCards(gift, "ResultWealthIdx", goods);
    for (int slot = 0; slot < Row::eResultWealthIdx; ++slot) {
        check.Expect((goods[slot] != 0) == (gift.m_nResultWealthCount[slot] > 0), gift, "ResultWealthCount",
                     "must give an amount for each of the goods, and no more");
    }
}

TEST_F(Content, LevelGiftsCanBeReachedInTheirOrder) {
    const int maxLevel = JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE)->m_nMaxLevel;
    int level = 0;
    for (const auto& gift : AllRows<LevelResultTable>()) {
        CheckGoods(check, gift);
        // Starting from 0 makes the first gift need at least level 1. Two gifts at one level fail,
        // because the rise is strict.
        check.Expect(gift.m_nLevel > level && gift.m_nLevel <= maxLevel, gift, "Level", "must rise, up to MaxLevel");
        level = gift.m_nLevel;
    }
    EXPECT_GT(level, 0) << "there are no level gifts";
}

TEST_F(Content, BothDirectionsHaveGiftsInRisingOrder) {
    std::array<int, 2> picks{};
    for (const auto& gift : AllRows<LRRewardTable>()) {
        CheckGoods(check, gift);
        const bool isLeft = gift.m_nLRType == eSelectDirType::LEFT;
        const int needed = isLeft ? gift.m_nLCount : gift.m_nRCount;
        // exchange stores the new count and returns the last one of the same direction, so rows of
        // both directions may be mixed. Counts of 3, 5, 5 fail at the third.
        check.Expect(std::exchange(picks.at(ToInt(gift.m_nLRType)), needed) < needed, gift,
                     isLeft ? "LCount" : "RCount", "must rise");
    }
    // A direction without rows keeps its 0.
    EXPECT_GT(std::ranges::min(picks), 0) << "a direction has no gifts";
}

}  // namespace
}  // namespace VOzizevode
