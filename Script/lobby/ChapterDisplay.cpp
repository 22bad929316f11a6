/*
 * Writes a chapter's progress line and shows its foes by switching and filling prepared icon
 * frames, which the grid then lays out.
 */
#include "Script/lobby/ChapterDisplay.h"

#include "Engine/ui/Sprite.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kBestStageText = 900000023;

}  // namespace

std::string ProgressText(const ChapterInfo& chapter) {
    return fmt::format("{} {}/{}", LocalText(kBestStageText), chapter.ClearStageCount, chapter.tbInfo->m_nStageCount);
}

void ShowMonsters(const Node& root, const ChapterTable& chapter) {
    Node& frames = *root.FindDescendant("Monsters");
    // The node tree must hold a frame for each slot, because the lookup is dereferenced directly.
    for (int slot = 0; slot < ChapterTable::eMonsterId; ++slot) {
        Node& frame = *frames.Find(fmt::format("Monster{}", slot));
        frame.SetActive(chapter.m_nMonsterId[slot] >= 1);
        // An id without a unit row leaves the icon's sprite as it was.
        if (const UnitBaseTable* unit = JTableHelper::GetUnitBaseTable(chapter.m_nMonsterId[slot])) {
            Node& icon = *frame.Find(fmt::format("img_MonsterIcon{}", slot));
            icon.GetComponent<Sprite>()->SetSpriteName(unit->m_szIconResourceName);
        }
    }
    // Repositioning comes after the last frame is switched, so that the grid works on the final
    // set.
    frames.GetComponent<GridLayout>()->Reposition();
}

}  // namespace VOzizevode
