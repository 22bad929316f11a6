// The rules of chapters, stages and worlds.

#include <map>
#include <set>

#include "Script/stage/WorldMgr.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

/// What the two roads of a chapter can lead to.
struct Roads {
    // Walks the floors from 1 to the stage count on both sides and gathers what can really be
    // rolled there.
    explicit Roads(const ChapterTable& chapter) {
        for (int floor = 1; floor <= chapter.m_nStageCount; ++floor) {
            for (const auto side : {eSelectDirType::LEFT, eSelectDirType::RIGHT}) {
                const auto* roll = JTableHelper::GetWorldGroupTable(WorldMgr::WorldGroupOf(chapter, side, floor));
                // A floor is noted when at least one side has a roll. One without any stays out of
                // `floors`, which is how the test below finds it.
                if (!roll) continue;
                floors.insert(floor);
                for (const StageOffer& offer : WorldMgr::OffersOf(*roll)) {
                    // An offer without weight can never come up, so it must not count as offered.
                    if (offer.rate <= 0) continue;
                    kinds.insert(offer.type);
                    // Being a set, this counts a floor once even if both sides offer the same
                    // group there.
                    floorsOfGroup[offer.id].insert(floor);
                }
            }
        }
    }

    std::set<int> floors;
    std::set<eStageEventType> kinds;
    /// By WaveGroupTable id.
    std::map<int, std::set<int>> floorsOfGroup;
};

// Leaves out ids that have no row, but keeps repeated ones, so a stage listed twice counts twice.
std::vector<const WaveTable*> StagesOf(int groupId) {
    std::vector<const WaveTable*> stages;
    const auto* group = JTableHelper::GetWaveGroupTable(groupId);
    // decltype does not evaluate its operand, so a null group is never dereferenced; a
    // value-initialized list takes its place.
    for (const int id : group ? group->m_nWaveIdx : decltype(group->m_nWaveIdx){}) {
        if (const auto* stage = JTableHelper::GetWaveTable(id)) stages.push_back(stage);
    }
    return stages;
}

TEST_F(Content, TheRowsThatARunNamesExist) {
    check.ExpectRows<CharacterGrowTable>(STAT_IDX::ATK, STAT_IDX::USE_BOMB);
    check.ExpectRows<SkillListTable>(SPECIAL_ABILITY_IDX::SWORD, SPECIAL_ABILITY_IDX::BOMB);
    check.ExpectRow<SkillTable>(kAvatarShieldSkillId);
    for (const int id : kFirstChapterIds) check.ExpectRow<ChapterTable>(id);
}

TEST_F(Content, EachDifficultyLeadsFromItsFirstChapterThroughAllOthers) {
    // Holds, for each difficulty, the id that its next row must have. If chapter 101 opens 102,
    // the following row of that difficulty must be 102. Rows of different difficulties may be
    // mixed, but within one the table's order matters.
    std::array<int, kDifficultyCount> next = kFirstChapterIds;
    for (const auto& chapter : AllRows<ChapterTable>()) {
        const int difficulty = ToInt(chapter.m_nModType);
        // at() throws for a difficulty out of range, so the unchecked indexing below is reached
        // only with a valid one.
        check.Expect(chapter.m_nindex == next.at(difficulty), chapter, "index", "is not opened by the one before it");
        next[difficulty] = chapter.m_nOpenChapterIdx[difficulty];
    }
}

TEST_F(Content, EveryChapterOffersEveryModeAndEventAndRepeatsNoBattle) {
    // These totals rest on the named enumerators being the last of their enums, counted from 0.
    // One added after them would need a new bound here.
    constexpr std::size_t kKinds = ToInt(eStageEventType::BLACK_MARKET) + 1;
    constexpr std::size_t kModes = ToInt(eStageGameMode::BIG_BOMBER) + 1;
    std::set<int> reached;
    for (const auto& chapter : AllRows<ChapterTable>()) {
        const Roads roads(chapter);
        check.Expect(chapter.m_nStageCount >= 10 && chapter.m_nStageCount <= 20, chapter, "StageCount",
                     "is not 10 to 20");
        // With 15 stages and no roll for floor 12, `floors` holds 14 entries and the chapter is at
        // fault.
        check.Expect(std::ssize(roads.floors) == chapter.m_nStageCount, chapter, "StageCount",
                     "has a floor in no band");
        check.Expect(roads.kinds.size() == kKinds, chapter, "index", "lacks a kind of battle or an event");

        std::set<eStageGameMode> modes;
        for (const auto& [group, floors] : roads.floorsOfGroup) {
            const auto stages = StagesOf(group);
            // Events, the gold stone and the big bomber are meant to come again.
            const auto mayRepeat = [](const WaveTable* stage) {
                // The comparison relies on the order of the enum: each mode from GOLD_STONE onward
                // may repeat.
                return stage->m_nEventIdx != 0 || stage->m_nModeType >= eStageGameMode::GOLD_STONE;
            };
            // A group offered on floors 3, 4 and 5 needs three stages, unless one of them may
            // repeat. The place is made from the table's name and the id, since the group's row
            // may itself be missing.
            check.Expect(stages.size() >= floors.size() || std::ranges::any_of(stages, mayRepeat),
                         {WaveGroupTable::kTable.name, group}, "WaveIdx", "has fewer stages than floors");
            for (const WaveTable* stage : stages) {
                modes.insert(stage->m_nModeType);
                reached.insert(stage->m_nindex);
            }
        }
        check.Expect(modes.size() == kModes, chapter, "index", "lacks a mode");
    }
    // `reached` has gathered the stages of all chapters by now, so a stage needs to be in just one
    // of them.
    for (const auto& stage : AllRows<WaveTable>()) {
        check.Expect(reached.contains(stage.m_nindex), stage, "index", "is in no chapter");
    }
}

TEST_F(Content, EveryVarurDropsInSomeStage) {
    std::set<int> dropped;
    for (const auto& stage : AllRows<WaveTable>()) {
        // A stage with a drop count of 0 yields nothing, even if it names a drop row.
        const auto* drop = stage.m_nDropItemCount > 0 ? JTableHelper::GetDropTable(stage.m_nDropItemIdx) : nullptr;
        for (int slot = 0; drop && slot < std::ssize(drop->m_nUnitGroupIdx); ++slot) {
            const auto* group = JTableHelper::GetUnitDropGroupTable(drop->m_nUnitGroupIdx[slot]);
            // A group without weight is never drawn, so its units do not count as dropped.
            if (group && drop->m_nUnitGroupRate[slot] > 0)
                dropped.insert(group->m_nUnitIdx.begin(), group->m_nUnitIdx.end());
        }
    }
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        check.Expect(unit.m_nCharacterType != CHARACTER_TYPE::VARUR || dropped.contains(unit.m_nindex), unit, "index",
                     "cannot be won without a purchase");
    }
}

TEST_F(Content, BossesSummonAndCast) {
    for (const auto& boss : AllRows<UnitBaseTable>()) {
        if (boss.m_nCharacterType != CHARACTER_TYPE::BOSS_VARUR) continue;
        check.Expect(boss.m_nDeckIdx != 0 && boss.m_nAutoMana > 0, boss, "DeckIdx", "is missing, or the mana for it");
        // Only the first grade and its first skill slot are examined; a skill in a later slot does
        // not satisfy this.
        const auto* grade = JTableHelper::GetUnitGradeTable(boss.m_nGradeIndex.front());
        check.Expect(grade && grade->m_nSkillTableIdx.front() != 0, boss, "GradeIndex", "gives no skill");
    }
}

TEST_F(Content, ChaptersHaveTheirAssets) {
    for (const auto& chapter : AllRows<ChapterTable>()) {
        check.ExpectSprite(chapter, "ResName", chapter.m_szResName);
        for (const auto& reward : chapter.m_szResultName) check.ExpectSprite(chapter, "ResultName", *reward);
        // Exactly one match is wanted: 0 means that the world is missing, and 2 that two files
        // share the name.
        check.Expect(std::ranges::count(WorldFiles(), chapter.m_szWorldFileName) == 1, chapter, "WorldFileName",
                     "names no world");
        for (const int id : chapter.m_nMonsterId) {
            const auto* monster = JTableHelper::GetUnitBaseTable(id);
            check.Expect(!monster || !monster->m_szIconResourceName.empty(), chapter, "MonsterId", "has no icon");
        }
    }
    for (const auto& stage : AllRows<WaveTable>()) {
        check.ExpectTemplate(stage, "ResName", "Prefabs/World/", stage.m_szResName);
    }
}

TEST_F(Content, EveryRollOfAFloorGivesAStage) {
    for (WorldGroupTable group : AllRows<WorldGroupTable>()) {
        // The weights of all seven outcomes must fill the scale together, so that no part of a
        // roll is left without a stage.
        const std::array weights{group.m_nWaveCommonRate, group.m_nWaveEliteRate, group.m_nWaveBossRate,
                                 group.m_nCampFireRate,   group.m_nOfficerRate,   group.m_nFallenAngleRate,
                                 group.m_nBlackMarketRate};
        check.ExpectFullScale(group, "WaveCommonRate to BlackMarketRate", {weights});
        // Walks the row's own list of columns, so a text column added later is checked as a sprite
        // without a change here.
        for (const Column& column : group.Columns()) {
            if (column.ValueKind() == Column::Kind::Text) check.ExpectSprite(group, column.name, column.Text(0));
        }
    }
}

}  // namespace
}  // namespace VOzizevode
