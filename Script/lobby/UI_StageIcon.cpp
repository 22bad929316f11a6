/*
 * Fills one row of the chapter list from a ChapterInfo, and passes a click on its button to the
 * chapter popup. The row keeps its own copy of the data, which the click reads later.
 */
#include "Script/lobby/UI_StageIcon.h"

#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/Button.h"
#include "Script/UI/Popup/lobby/UIPopup_Chapter.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/ChapterDisplay.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {
namespace {

constexpr int kSelectText = 900000235;

}  // namespace

void UI_StageIcon::SetData(const ChapterInfo& chapter) {
    // The table row behind tbInfo must be set, because the texts, the sprite and the click all
    // read through it.
    data = chapter;
    const Node& row = GetNode();
    row.Find("img_ChapterIcon")->GetComponent<Sprite>()->SetSpriteName(data.tbInfo->m_szResName);
    row.Find("img_ChapterLock")->SetActive(!data.IsOpen);
    row.Find("StageInfo/txt_StageTitle")->GetComponent<Label>()->SetText(LocalText(data.tbInfo->m_nMapName));
    row.Find("StageInfo/txt_StageRatio")->GetComponent<Label>()->SetText(ProgressText(data));
    row.Find("btn_Select/txt_Start")->GetComponent<Label>()->SetText(LocalText(kSelectText));
    ShowMonsters(row, *data.tbInfo);

    // The lock, the button's state and its sprite all follow IsOpen, so a locked chapter looks
    // grey and has its button disabled.
    Button& select = *row.Find("btn_Select")->GetComponent<Button>();
    select.SetEnabled(data.IsOpen);
    select.SetNormalSprite(EntryButtonSprite(data));
    select.onClick.Set(this, &UI_StageIcon::ButtonClick);
}

void UI_StageIcon::ButtonClick() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    // The table index goes first and the slot second, two ints that the compiler would not tell
    // apart.
    UIPopup_Chapter::SlotSelect(data.tbInfo->m_nindex, data.SlotNum);
}

}  // namespace VOzizevode
