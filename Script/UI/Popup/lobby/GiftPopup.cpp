/*
 * Runs a row of gifts that is paged sideways. A derived popup appends its table rows with AddGift
 * and then calls ShowList, which chooses the gift to open at. From then on currNumSetting turns
 * the scroll offset into CurNum, and GiftSetting redraws goods, text and buttons whenever that
 * number changes. The plain button and a watched video both end in ReceiveGift, which works on
 * GiftNum instead of CurNum. Grid children and lstGiftData share one index, so the two must grow
 * together.
 */
#include "Script/UI/Popup/lobby/GiftPopup.h"

#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/layout/GridLayout.h"
#include "Script/UI/GiftSlots.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {
namespace {

constexpr int kReceiveText = 900000051;
constexpr int kAdReceiveText = 900000475;
constexpr int kTakenText = 900003003;
constexpr int kReadyText = 900003004;

constexpr float kPageWidth = 400;
/// A gift counts as shown once it is this near to the middle, coming from the right.
constexpr float kPagePivot = 100;
constexpr int kAdFactor = 2;
constexpr std::pair<const char*, const char*> kButtonFaces[] = {{"btn_Receive", "kit_button_leaf"},
                                                                {"btn_AdReceive", "kit_button_lantern"}};

// Works for both tables because they name their goods columns alike.
template <class Row>
Reward GoodsOf(const Row& row, int factor = 1) {
    return Reward().AddGoods(row.m_nResultWealthIdx, row.m_nResultWealthCount, factor);
}

void Send(SceneMsgID message) {
    SceneMgr::Instance().SendSceneEvent(message);
}

}  // namespace

template <class Row>
bool GiftPopup<Row>::OnEnter() {
    RegisterControls();
    // AddGift and ShowList go through these two references, so rows can be added once this has run
    // and not before.
    scrollPanel = &ComponentAt<Panel>("Center/Panel/LevelScrollView");
    scrollGrid = &NodeAt("Center/Panel/LevelScrollView/Grid");
    SetLabelTxt("txt_Start", LocalText(kReceiveText));
    SetLabelTxt("txt_AdReceive", fmt::format("{}x{}", LocalText(kAdReceiveText), kAdFactor));
    Send(SceneMsgID::LOBBY_AD_INIT);
    return true;
}

template <class Row>
bool GiftPopup<Row>::RegisterControls() {
    OnTap("btn_Back", [this] { OnBackKey(); });
    OnTap("btn_Receive", [this] {
        GiftNum = CurNum;
        ReceiveGift(false);
    });
    OnTap("btn_AdReceive", [this] {
        GiftNum = CurNum;
        // While the list is dragged past an end there may be no entry, and then no video is asked
        // for.
        if (Entry(GiftNum)) Send(m_adMessage);
    });
    return true;
}

template <class Row>
void GiftPopup<Row>::OnBackKey() {
    Send(m_closeMessage);
}

template <class Row>
Node& GiftPopup<Row>::AddGift(const Row& row, std::string_view sprite) {
    Node& item = *ResourceMgr::Instance().SpawnGameObject("Prefabs/UI/ETC/LevelGiftScrollItem", scrollGrid);
    item.Find("Closed")->GetComponent<Sprite>()->SetSpriteName(sprite);
    item.Find("Opened")->GetComponent<Sprite>()->SetSpriteName(fmt::format("{}_open", sprite));
    const bool taken = IsTaken(row);
    // The entry keeps a pointer to the row, so the row must outlive the popup. A taken gift counts
    // as openable whatever CanTakeGift says, which keeps the lock off it.
    lstGiftData.push_back(
        {.tbData = &row, .IsOpen = taken, .CanOpen = taken || CommonData::Instance().CanTakeGift(row)});
    // The new child is the last one. Its position matches the entry just pushed as long as the
    // grid held nothing else before.
    ShowState(scrollGrid->ChildCount() - 1);
    return item;
}

template <class Row>
void GiftPopup<Row>::ShowLabel(const Node& item, std::string_view label, std::string_view text) {
    Node& node = *item.Find(label);
    node.SetActive(true);
    node.GetComponent<Label>()->SetText(text);
}

// A locked gift is closed with a lock, a ready one closed with a shine, and a taken one just open.
template <class Row>
void GiftPopup<Row>::ShowState(int index) {
    const auto& entry = lstGiftData[index];
    const Node& item = *scrollGrid->Child(index);
    item.Find("Shine")->SetActive(entry.CanOpen && !entry.IsOpen);
    item.Find("Closed")->SetActive(!entry.IsOpen);
    item.Find("Opened")->SetActive(entry.IsOpen);
    item.Find("Lock")->SetActive(!entry.CanOpen);
}

template <class Row>
void GiftPopup<Row>::ShowList() {
    // With nothing ready the list opens at its first gift.
    const auto ready = std::ranges::find_if(lstGiftData, [](const auto& gift) { return gift.CanOpen && !gift.IsOpen; });
    CurNum = ready == lstGiftData.end() ? 0 : static_cast<int>(ready - lstGiftData.begin());
    scrollGrid->GetComponent<GridLayout>()->Reposition();
    // For CurNum 2 the list moves by -800, two pages.
    scrollPanel->ScrollBy({-kPageWidth * static_cast<float>(CurNum), 0});
    // Called directly, since currNumSetting redraws on a change of CurNum and there may be none,
    // as when the list opens at 0.
    GiftSetting();
}

// An offset of 299 gives 399 / 400, cut to page 0; 300 gives page 1. The cast cuts towards zero,
// so page -1 needs an offset of -500 or less.
template <class Row>
void GiftPopup<Row>::currNumSetting() {
    const auto num = static_cast<int>((scrollPanel->clipOffset.x + kPagePivot) / kPageWidth);
    if (std::exchange(CurNum, num) != num) GiftSetting();
}

template <class Row>
UI_GiftData<Row>* GiftPopup<Row>::Entry(int index) {
    return index >= 0 && index < std::ssize(lstGiftData) ? &lstGiftData[index] : nullptr;
}

template <class Row>
void GiftPopup<Row>::GiftSetting() {
    // Past an end, or in an empty list, the last drawn goods and buttons stay.
    const auto* entry = Entry(CurNum);
    if (!entry) return;
    ShowGiftSlots(*this, GoodsOf(*entry->tbData));
    SetLabelTxt("txt_State",
                entry->CanOpen ? LocalText(entry->IsOpen ? kTakenText : kReadyText) : Condition(*entry->tbData));
    buttonSetting(entry->CanOpen && !entry->IsOpen);
}

template <class Row>
void GiftPopup<Row>::buttonSetting(bool enabled) {
    for (const auto& [button, face] : kButtonFaces) {
        SetButtonImg(button, enabled ? face : "kit_button_grey");
        BtnOnOff(button, enabled);
        FindControl(button)->Find("Eff")->SetActive(enabled);
    }
}

// Takes the gift GiftNum, with its goods doubled after a video.
template <class Row>
void GiftPopup<Row>::ReceiveGift(bool ad) {
    auto& profile = CommonData::Instance();
    auto* entry = Entry(GiftNum);
    // Asks the profile anew, since the entry's CanOpen dates from when the list was filled.
    if (!entry || !profile.CanTakeGift(*entry->tbData)) return;
    const Row& row = *entry->tbData;
    // Marking and saving come before the grant, so a stop between the two cannot leave a gift
    // granted but unmarked.
    MarkTaken(row);
    const Reward gift = GoodsOf(row, ad ? kAdFactor : 1);
    profile.Grant(gift);
    Send(SceneMsgID::LOBBY_GOODS_INFO_RESET);
    Send(SceneMsgID::LOBBY_KEY_INFO_RESET);
    Send(SceneMsgID::LOBBY_AD_INIT);

    GoodsEffectInfo flight;
    auto goods = gift.goods.begin();
    // The iterator moves on once per icon, so the icons must come in the order of gift.goods and
    // must not outnumber them.
    for (const Sprite* icon : ShowGiftSlots(*this, gift)) flight.Add((goods++)->first, icon->GetNode().Position());
    UI_Lobby::Current()->PackageBuyAni(flight);
    entry->IsOpen = true;
    ShowState(GiftNum);
    // The slots still show the granted goods, perhaps doubled or of a gift that has left the
    // middle. This puts back those of CurNum.
    GiftSetting();
}

// The bodies above are visible in this source alone, so a further Row type needs its own line here
// to link.
template class GiftPopup<LevelResultTable>;
template class GiftPopup<LRRewardTable>;

}  // namespace VOzizevode
