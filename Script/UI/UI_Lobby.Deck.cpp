// The three decks of the Varur page, and the change mode in which a Varur takes the slot of another.

#include "Script/UI/UI_Lobby.h"
#include "Engine/core/Random.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Engine/ui/tween/Tweens.h"
#include "Script/UI/Popup/collection/UIPopup_VarurChangeUtil.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/collection/UI_VarurIcon.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kChangeHintText = 900003202;

constexpr Vec3 kWiggle{0, 0, 1};
constexpr float kWiggleSeconds = 0.1F;
constexpr int kWiggleDelaySteps = 10;

// Adds a swing between -1 and 1 about the z axis. The tween is returned so that MyDeckClickSetting
// can switch it on and off with the change mode.
RotationTween* AddWiggle(Node& card) {
    auto* wiggle = card.AddComponent<RotationTween>();
    wiggle->from = -kWiggle;
    wiggle->to = kWiggle;
    wiggle->style = Tween::Style::PingPong;
    wiggle->duration = kWiggleSeconds;
    // Each card starts at a random moment within one swing, so that the deck does not move in
    // step. A draw of 5 gives 5 * 0.1 / 10, a delay of 0.05 seconds.
    wiggle->delay =
        static_cast<float>(CosmeticRandom().Range(0, kWiggleDelaySteps)) * kWiggleSeconds / kWiggleDelaySteps;
    return wiggle;
}

}  // namespace

void UI_Lobby::CreateDeckCards() {
    for (int slot = 0; slot < UserInfo::kDeckSize; ++slot) {
        UI_VarurIcon& card = UI_VarurIcon::Spawn(m_varur.DeckGrid->GetNode());
        card.SlotNum = slot;
        // The unit and its table row stay null until MyDeckSetting fills them in. The card, its
        // node and its tween are kept for good, so later changes of the deck reuse them.
        m_varur.lstMyDeck[slot] = {nullptr, &card.GetNode(), &card, nullptr, AddWiggle(card.GetNode())};
    }
    m_varur.changeVarurIcon = &UI_VarurIcon::Spawn(*m_varur.ChangePivot);
    m_varur.VarurChangeBody->SetActive(false);
    SetLabelTxt("txt_ChangeHint", LocalText(kChangeHintText));
}

void UI_Lobby::MyDeckSetting() {
    const auto& profile = CommonData::Instance();
    DeckButtonSetting(profile.CURR_DECK_NUM);
    for (UI_VarurListInfo& entry : m_varur.lstMyDeck) {
        // Looked up by the card's own slot number in the deck that is chosen now, so the same
        // cards serve all decks.
        entry.udata = profile.gameUserInfo->GetDeckData(profile.CURR_DECK_NUM, entry.com->SlotNum);
        entry.tbdata = entry.udata ? JTableHelper::GetUnitBaseTable(entry.udata->unitId) : nullptr;
        // An empty slot and a unit without a table row both hide the card, and SetMyDeckData is
        // never given a null row.
        entry.ListObj->SetActive(entry.tbdata != nullptr);
        if (entry.tbdata) entry.com->SetMyDeckData(entry);
    }
    // Comes after the loop, since cards may have been shown or hidden there.
    m_varur.DeckGrid->Reposition();
    // What the inventory's menus offer depends on the deck.
    CloseCardMenus();
    VarurPageDot();
}

void UI_Lobby::DeckButtonSetting(int num) const {
    for (int deck = 0; deck < UserInfo::kDeckCount; ++deck) ShowChoice(fmt::format("btn_Deck{}", deck), deck == num);
}

void UI_Lobby::DecButtonClick(int num) {
    // Stores the new number and compares the old one with it, so a tap on the deck already shown
    // neither redraws nor saves.
    if (std::exchange(CommonData::Instance().CURR_DECK_NUM, num) != num) CommitDeck();
}

// The one way to finish a change, whether another deck was chosen or a slot was filled: redraw
// from the profile, save the deck, then synchronise.
void UI_Lobby::CommitDeck() {
    MyDeckSetting();
    CommonData::Instance().SaveDeck();
    CommonData::Instance().SaveSynchronise();
}

void UI_Lobby::PutIntoDeck(int slot, const UI_VarurListInfo& data) {
    auto& profile = CommonData::Instance();
    // Replaces whatever the slot held. Only the unit's index is written; the cards pick it up when
    // CommitDeck reads the deck again.
    profile.gameUserInfo->SetDeckData(profile.CURR_DECK_NUM, slot, data.tbdata->m_nindex);
    CommitDeck();
}

void UI_Lobby::VarurUse(const UI_VarurListInfo& data) {
    for (const UI_VarurListInfo& entry : m_varur.lstMyDeck) {
        // The first empty slot takes the Varur and ends the search. This relies on the entries
        // being current, which MyDeckSetting sees to. A full deck falls through to the change
        // mode.
        if (!entry.udata) return PutIntoDeck(entry.com->SlotNum, data);
    }
    ChangeDeck(data);
}

void UI_Lobby::ChangeDeck(const UI_VarurListInfo& data) {
    CloseCardMenus();
    // The icon keeps the chosen Varur during the change mode, and ChangeDeckSuccess reads it back
    // from there.
    m_varur.changeVarurIcon->SetChangeData(data);
    m_varur.VarurChangeBody->SetActive(true);
    m_varur.VarurPageTable->Reposition();
    MyDeckClickSetting(true);
    // Nothing else can be touched now, so the deck has to come into view, also if the pages were turning away.
    PageCenterOn(UI_LOBBY_PAGE_TYPE::VARUR);
    ChangeCenterOn(m_varur.DeckGrid->GetNode(), 0);
    UIMgr::Instance().AddUIPopup<UIPopup_VarurChangeUtil>();
}

// Called with true to enter the change mode and with false to leave it, so whatever is switched
// here is undone by the same lines.
void UI_Lobby::MyDeckClickSetting(bool value) {
    for (const UI_VarurListInfo& entry : m_varur.lstMyDeck) {
        entry.com->CanClick = value;
        entry.twrCom->SetEnabled(value);
        // A tween stopped in mid-swing would leave its card tilted, so the rotation is cleared
        // both ways.
        entry.ListObj->SetLocalRotation(kNoRotation);
        if (value) entry.twrCom->Restart();
    }
    // Both the pager and the inventory's list are held still while a slot is being chosen.
    ScrollCom->SetEnabled(!value);
    m_varur.VarurScrollCom->SetEnabled(!value);
}

void UI_Lobby::ChangeDeckSuccess(int SlotNum) {
    // Uses the Varur stored by ChangeDeck. The rest takes the change mode down again: the body,
    // the popup, and the cards' wiggle and taps.
    PutIntoDeck(SlotNum, m_varur.changeVarurIcon->GetData());
    m_varur.VarurChangeBody->SetActive(false);
    m_varur.VarurPageTable->Reposition();
    auto& ui = UIMgr::Instance();
    ui.RemovePopup(ui.PeekExistPopup<UIPopup_VarurChangeUtil>());
    MyDeckClickSetting(false);
    SoundMgr::Instance().PlaySFXUI(Sfx::DeckPlace);
}

}  // namespace VOzizevode
