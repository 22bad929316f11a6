/*
 * Fills a vertical list with one row for each chapter of the current difficulty and scrolls it to
 * the current chapter. OnEnter checks the template's nodes and the profile first, then spawns the
 * rows, lays them out and scrolls. Closing the list and choosing a slot are only sent as scene
 * events, to be carried out elsewhere.
 */
#include "Script/UI/Popup/lobby/UIPopup_Chapter.h"

#include "Engine/ui/Panel.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/lobby/UI_StageIcon.h"
#include "Script/player/CommonData.h"

namespace VOzizevode {
namespace {

constexpr std::string_view kScrollView = "Center/Panel/ChapterScrollView";
constexpr float kRowHeight = 1000;

/// Logs what of the list's template is missing, and returns whether it is there.
bool Require(const void* part, std::string_view what) {
    if (!part) Log::Error("UIPopup_Chapter - OnEnter - {}{} is null", kScrollView, what);
    return part;
}

}  // namespace

bool UIPopup_Chapter::OnEnter() {
    RegisterControls();
    const Node* view = UIROOT()->Find(kScrollView);
    if (!Require(view, "")) return false;
    auto* ScrollPanel = view->GetComponent<Panel>();
    Node* rows = view->Find("Grid");
    if (!Require(ScrollPanel, " UIPanel Component") || !Require(rows, "/Grid")) return false;
    auto* ScrollMother = rows->GetComponent<GridLayout>();
    if (!Require(ScrollMother, "/Grid UIGrid Component")) return false;

    auto& profile = CommonData::Instance();
    // Checked before the first row is spawned, because the final scroll needs its SlotNum.
    const ChapterInfo* current = profile.GetCurrentChapterInfo();
    if (!current) {
        Log::Error("UIPopup_Chapter -OnEnter - JChapterTable null");
        return false;
    }
    for (const auto& [id, chapter] : profile.GetDicChapter(profile.DIFFICULTY)) {
        Node* row = ResourceMgr::Instance().SpawnGameObject("Prefabs/UI/ETC/StageScrollItem", rows);
        row->name = fmt::format("Chapter{}", id);
        row->GetComponent<UI_StageIcon>()->SetData(chapter);
    }
    // The rows must be laid out before the list is scrolled to one of them.
    ScrollMother->Reposition();
    // Slot 3 scrolls by 3000, slot 0 not at all. This holds while the rows stand in the order of
    // SlotNum, counted from zero, and are kRowHeight apart.
    ScrollPanel->ScrollBy({0, kRowHeight * static_cast<float>(current->SlotNum)});
    return true;
}

bool UIPopup_Chapter::RegisterControls() {
    OnTap("btn_Back", [this] { OnBackKey(); });
    return true;
}

void UIPopup_Chapter::OnBackKey() {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_CHAPTER_POPUP_CLOSE);
}

void UIPopup_Chapter::SlotSelect(int idx, int slotNum) {
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_CHAPTER_SELECT, idx, slotNum);
}

}  // namespace VOzizevode
