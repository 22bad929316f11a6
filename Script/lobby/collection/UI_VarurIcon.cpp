/*
 * Shows a Varur as a card with a small menu below it, in the deck, the inventory or the deck
 * change view. Spawn creates the card and wires its buttons once, and one of the three setters
 * must then supply an entry before the card is tapped. The setters meet in Show, which stores the
 * entry, role and ownership; UnitSetting adds the upgrade state for an owned Varur. These fields
 * later decide what a tap does and which buttons the menu offers. The buttons close the menu and
 * pass the entry to a popup or to the lobby.
 */
#include "Script/lobby/collection/UI_VarurIcon.h"

#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Script/UI/Popup/collection/UIPopup_VarurInfo.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/lobby/collection/UIDragScrollViewCustom.h"
#include "Script/lobby/collection/VarurProgress.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kInfoText = 900000195;
constexpr int kUpgradeText = 900000196;
constexpr int kUseText = 900000197;
constexpr int kExchangeText = 900000406;

constexpr std::string_view kTemplate = "Prefabs/UI/ETC/UI_VarurIcon";
constexpr std::string_view kExchangeButton = "Panel/btn_Exchange";
// CloseMenu hides whatever is listed here, so a button added to the menu must be added here as
// well, or it stays visible.
constexpr std::string_view kMenuParts[] = {"Plate", "btn_Exit", "btn_Info", "btn_Upgrade", "btn_Use", kExchangeButton};
constexpr std::string_view kGreyedParts[] = {"img_GradeBG", "img_Icon", "txt_Level", "img_Mana", "img_Mana/Label"};

// The menu's buttons stand in rows below the card, and a plate lies behind them and the card.
constexpr float kFirstRowY = -130;
constexpr float kRowHeight = 80;
constexpr float kPlateTop = 108;
constexpr float kPlateBelowLastRow = 52;

// Rows count downwards from 0: row 0 is at -130, row 1 at -210 and row 2 at -290.
constexpr float RowY(int row) {
    return kFirstRowY - kRowHeight * static_cast<float>(row);
}

}  // namespace

UI_VarurIcon& UI_VarurIcon::Spawn(Node& parent) {
    Node* node = ResourceMgr::Instance().SpawnGameObject(kTemplate, &parent);
    // The function returns a reference and so has no way to report a missing prefab except by
    // throwing.
    if (!node) throw std::runtime_error(fmt::format("{} is missing", kTemplate));
    auto* card = node->AddComponent<UI_VarurIcon>();
    card->Init();
    return *card;
}

// The path must exist in the prefab and carry a T, since both lookups are dereferenced directly.
template <class T>
T& UI_VarurIcon::Part(std::string_view path) const {
    return *GetNode().Find(path)->GetComponent<T>();
}

void UI_VarurIcon::SetShown(std::string_view path, bool shown) const {
    GetNode().Find(path)->SetActive(shown);
}

void UI_VarurIcon::Init() {
    GetNode().GetComponent<Button>()->onClick.Set(this, &UI_VarurIcon::OnCardTap);
    Part<Button>("btn_Info").onClick.Set(this, &UI_VarurIcon::InfoButtonClick);
    // Info and upgrade lead to the same popup. The menu offers one or the other, depending on
    // CanUpgrade.
    Part<Button>("btn_Upgrade").onClick.Set(this, &UI_VarurIcon::InfoButtonClick);
    Part<Button>("btn_Use").onClick.Set(this, &UI_VarurIcon::UseButtonClick);
    Part<Button>(kExchangeButton).onClick.Set(this, &UI_VarurIcon::ExchangeButtonClick);
    Part<Button>("btn_Exit").onClick.Set(this, &UI_VarurIcon::CloseMenu);
    // It reaches over the whole page, so that a tap beside the menu closes it.
    Part<Button>("btn_Exit").except = {"DeckButtons", "btn_VarurSort"};

    Part<Label>("btn_Info/txt_Button").SetText(LocalText(kInfoText));
    Part<Label>("btn_Use/txt_Button").SetText(LocalText(kUseText));
    Part<Label>("Panel/btn_Exchange/txt_Exchange").SetText(LocalText(kExchangeText));
    // The dot and the menu are switched off here, so that the card's first look does not depend on
    // how the prefab was saved.
    RedDotSetting(false);
    CloseMenu();
}

void UI_VarurIcon::SetMyDeckData(const UI_VarurListInfo& entry) {
    Show(entry, START_ICON_TYPE::MYDECK, true);
}

void UI_VarurIcon::SetInventoryData(const UI_VarurListInfo& entry, bool mine) {
    Show(entry, START_ICON_TYPE::INVENTORY, mine);
}

void UI_VarurIcon::SetChangeData(const UI_VarurListInfo& entry) {
    Show(entry, START_ICON_TYPE::CHANGE, true);
}

void UI_VarurIcon::Show(const UI_VarurListInfo& entry, START_ICON_TYPE role, bool mine) {
    data = entry;
    type = role;
    IsUnLock = mine;
    // UnitSetting sets these only for an owned Varur with known progress. Without the reset, a
    // card filled a second time could keep the flags of its former entry.
    CanUpgrade = IsMax = false;
    CloseMenu();

    GetNode().name = data.tbdata->m_szResourceName;
    UIBase::GradeImgSetting(&Part<Sprite>("img_GradeBG"), data.tbdata->m_nGrade);
    Part<Sprite>("img_Icon").SetSpriteName(data.tbdata->m_szIconResourceName);
    // The entry needs unit data even for a Varur that is not owned, because cost and level are
    // read from it either way.
    Part<Label>("img_Mana/Label").SetText(std::to_string(data.udata->summonCost));
    Part<Label>("txt_Level").SetText(LevelText(data.udata->level));
    // The colour is set in both cases, so that a card that was grey turns white again when it is
    // refilled with an owned Varur.
    for (const auto part : kGreyedParts) Part<Widget>(part).color = mine ? kWhite : kGreyedOut;
    SetShown("img_Lock", !mine);
    SetShown("Exp", mine);
    if (mine) UnitSetting();
}

void UI_VarurIcon::UnitSetting() {
    const auto progress = VarurProgress::Of(*data.udata);
    // Without progress both flags stay false, so the menu offers info rather than an upgrade, and
    // no exchange.
    if (!progress) return;
    IsMax = progress->isMax;
    CanUpgrade = progress->CanUpgrade();

    // At the highest level the bar is full and the text counts the cards left over, such as "+5".
    // Below it, the bar shows the share reached.
    Part<ProgressBar>("Exp").SetValue(IsMax ? 1 : progress->Share());
    Part<Label>("Exp/Panel/txt_Exp").SetText(IsMax ? fmt::format("+{}", progress->cards) : progress->Counter());
    Part<Sprite>("Exp/img_ExpGauge").SetSpriteName(progress->BarSprite());
    Part<Sprite>("Exp/Panel/img_ExpIcon").SetSpriteName(progress->ArrowSprite());
    SetShown("Exp/Panel/img_ExpIcon", !IsMax);
    SetShown("Exp/Panel/Crown", IsMax);
    SetShown("Exp/Eff", CanUpgrade);
    Part<Label>("btn_Upgrade/Panel/txt_Button")
        .SetText(fmt::format("{}\nx{}G", LocalText(kUpgradeText), progress->neededGold));
}

void UI_VarurIcon::dragScrollViewComponentSetting(ScrollView* horizontal, ScrollView* vertical) {
    // An existing forwarder is reused, so a second call redirects the drags to the new views
    // instead of adding another component.
    auto* forwarder = GetNode().GetOrAddComponent<UIDragScrollViewCustom>();
    forwarder->scrollView_H = horizontal;
    forwarder->scrollView_V = vertical;
}

void UI_VarurIcon::RedDotSetting(bool on) {
    SetShown("img_Dot", on);
}

void UI_VarurIcon::OnCardTap() {
    // The order of the checks matters: a card in the CHANGE role ignores taps altogether, and
    // CanClick turns a tap into the choice of this deck slot before the menu is considered.
    if (type == START_ICON_TYPE::CHANGE) return;
    if (CanClick) return UI_Lobby::Current()->ChangeDeckSuccess(SlotNum);
    ButtonActive();
}

void UI_VarurIcon::ButtonActive() {
    if (IsButtonActive) return CloseMenu();
    OpenMenu();
    // The list is moved only for inventory cards, and only when the menu opens, not when a second
    // tap closes it.
    if (type == START_ICON_TYPE::INVENTORY) UI_Lobby::Current()->ListMove(data.tbdata->m_nindex, GetNode());
}

void UI_VarurIcon::OpenMenu() {
    IsButtonActive = true;
    // The open card is raised above the closed ones, which CloseMenu keeps at depth 0, so that
    // they do not cover its menu.
    GetNode().GetComponent<Panel>()->depth = 1;
    SetShown("btn_Exit", true);

    int rows = 0;
    // Each offered button takes the next free row, so one that is left out leaves no gap.
    // Afterwards rows holds the number of buttons shown.
    const auto offer = [&](std::string_view button) {
        GetNode().Find(button)->SetLocalPosition({0, RowY(rows++), 0});
        SetShown(button, true);
    };
    // This button is offered in every case, so rows is at least 1 when the plate is measured.
    offer(CanUpgrade ? "btn_Upgrade" : "btn_Info");
    if (type == START_ICON_TYPE::INVENTORY && IsUnLock) {
        // A Varur that is already in the current deck is not offered for use again.
        if (!DeckCheck()) offer("btn_Use");
        if (CanExchange()) offer(kExchangeButton);
    }

    auto& plate = Part<Sprite>("Plate");
    // With two buttons the last row is at -210 and the bottom at -262. The plate is then 370 high,
    // and its centre lies at -77.
    const float bottom = RowY(rows - 1) - kPlateBelowLastRow;
    plate.SetSize({plate.Size().x, kPlateTop - bottom});
    plate.GetNode().SetLocalPosition({0, (kPlateTop + bottom) / 2, 0});
    SetShown("Plate", true);
}

void UI_VarurIcon::CloseMenu() {
    IsButtonActive = false;
    GetNode().GetComponent<Panel>()->depth = 0;
    for (const auto part : kMenuParts) SetShown(part, false);
}

bool UI_VarurIcon::DeckCheck() const {
    return CommonData::Instance().IsInCurrentDeck(data.tbdata->m_nindex);
}

bool UI_VarurIcon::CanExchange() const {
    const int grade = data.tbdata->m_nGrade;
    // Cards can be exchanged only at the highest level, where no further upgrade needs them. The
    // grade must lie between 1 and kVarurGradeCount.
    return IsMax && data.udata->cardCount > 0 && grade >= 1 && grade <= kVarurGradeCount;
}

void UI_VarurIcon::InfoButtonClick() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    // The menu closes first, so that the card is back at its normal depth whether or not the popup
    // opens.
    CloseMenu();
    if (const auto popup = UIMgr::Instance().AddUIPopup<UIPopup_VarurInfo>()) popup->DataSetting(data);
}

void UI_VarurIcon::UseButtonClick() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    CloseMenu();
    UI_Lobby::Current()->VarurUse(data);
}

void UI_VarurIcon::ExchangeButtonClick() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    CloseMenu();
    UI_Lobby::Current()->ExchangeCard(data);
}

}  // namespace VOzizevode
