// The rules of chapters, stages and worlds.

#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, ChaptersHaveTheirAssets) {
    for (const auto& chapter : AllRows<ChapterTable>()) {
        check.ExpectSprite(chapter, "ResName", chapter.m_szResName);
        for (const auto& reward : chapter.m_szResultName) check.ExpectSprite(chapter, "ResultName", *reward);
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
        const std::array weights{group.m_nWaveCommonRate, group.m_nWaveEliteRate, group.m_nWaveBossRate,
                                 group.m_nCampFireRate,   group.m_nOfficerRate,   group.m_nFallenAngleRate,
                                 group.m_nBlackMarketRate};
        check.ExpectFullScale(group, "WaveCommonRate to BlackMarketRate", {weights});
        for (const Column& column : group.Columns()) {
            if (column.ValueKind() == Column::Kind::Text) check.ExpectSprite(group, column.name, column.Text(0));
        }
    }
}

}  // namespace
}  // namespace VOzizevode
