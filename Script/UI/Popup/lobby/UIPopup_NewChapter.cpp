/*
 * Shows a newly opened chapter with its icon, name, stage count and monsters. OnEnter sets the
 * fixed texts and plays the sound, while DataSetting adds what depends on the chapter. Closing
 * goes through a scene event.
 */
#include "Script/UI/Popup/lobby/UIPopup_NewChapter.h"

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/ChapterDisplay.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {
namespace {

constexpr int kTitleText = 900000019;
constexpr int kConfirmText = 900000396;

}  // namespace

bool UIPopup_NewChapter::OnEnter() {
    RegisterControls();
    SoundMgr::Instance().PlaySFXUI(Sfx::NewChapter);
    SetLabelTxt("txt_Title", LocalText(kTitleText));
    SetLabelTxt("txt_Back", LocalText(kConfirmText));
    return true;
}

bool UIPopup_NewChapter::RegisterControls() {
    OnTap("btn_Back", [this] { btn_Back_onClick(); });
    return true;
}

// Looks the chapter up by its table index. For an unknown one the popup stays up with its title
// and button, and its chapter fields are left as they were.
void UIPopup_NewChapter::DataSetting(int nIndex) {
    const ChapterTable* chapter = JTableHelper::GetChapterTable(nIndex);
    if (!chapter) return;
    SetSpriteImg("img_ChapterIcon", chapter->m_szResName);
    SetLabelTxt("txt_StageTitle", LocalText(chapter->m_nMapName));
    SetLabelTxt("txt_StageCount", fmt::format("STAGE : {}", chapter->m_nStageCount));
    ShowMonsters(*UIROOT(), *chapter);
}

void UIPopup_NewChapter::OnBackKey() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_CHAPTER_OPEN_POPUP_CLOSE);
}

// Shares the back key's way of closing, then calls StarPush, which the back key leaves out.
void UIPopup_NewChapter::btn_Back_onClick() {
    OnBackKey();
    GPGSMgr::Instance().StarPush();
}

}  // namespace VOzizevode
