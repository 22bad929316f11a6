/*
 * Adds up and lists the goods of a run through one pairing of goods types with counters,
 * ForEachCounter, which Add and Goods both walk. A kind of goods added there is therefore counted
 * and listed alike.
 */
#include "Script/stage/ChapterRewardInfo.h"

namespace VOzizevode {
namespace {

/// Visits each kind of goods with its counter, in the order in which the result shows them.
void ForEachCounter(auto& reward, auto&& visit) {
    visit(WealthType::STAMINA, reward.curIngameGetStamina);
    visit(WealthType::RUBY, reward.curIngameGetRuby);
    visit(WealthType::GOLD, reward.curIngameGetGold);
    visit(WealthType::KEY_GOLD, reward.curIngameGetKeyGold);
    visit(WealthType::KEY_PLATINUM, reward.curIngameGetKeyPlatinum);
    visit(WealthType::KEY_RESURRECTION, reward.curIngameGetKeyResurrection);
    // The grade is also the index of its piece counter.
    for (int grade = 0; grade < kVarurGradeCount; ++grade)
        visit(PieceOf(VARUR_GRADE{grade}), reward.curIngameGetPiece[grade]);
}

}  // namespace

void ChapterRewardInfo::Add(WealthType type, int amount) {
    // A type without a counter matches none of the visits, so the amount is dropped silently.
    ForEachCounter(*this, [=](WealthType counted, int& counter) {
        if (counted == type) counter += amount;
    });
}

std::vector<std::pair<WealthType, int>> ChapterRewardInfo::Goods() const {
    std::vector<std::pair<WealthType, int>> goods;
    ForEachCounter(*this, [&](WealthType type, int amount) {
        if (amount > 0) goods.emplace_back(type, amount);
    });
    return goods;
}

}  // namespace VOzizevode
