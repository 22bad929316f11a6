/*
 * Plays the opening of a box as one timed routine. DataSetting hides the lobby, picks the box and
 * the slots, fills these while they are still covered, and starts animationStart. That coroutine
 * opens the lid, turns up the slots and finally shows the buttons. The active state of btn_Exit
 * doubles as the sign that the reveal is over, so Close needs no flag of its own.
 */
#include "Script/UI/Popup/lobby/UIPopup_GachaResult.h"

#include "Engine/ui/Sprite.h"
#include "Engine/ui/tween/Tweens.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/lobby/shop/PrizeCard.h"
#include "Script/player/LocalText.h"

namespace VOzizevode {
namespace {

constexpr int kRetryText = 900000392;
constexpr int kTitleText = 900000393;
constexpr int kConfirmText = 900000396;

// The beats of the reveal, in seconds. The template's tweens are cut to them.
constexpr float kRattle = 1.3F;
constexpr float kUnlock = 0.3F;
constexpr float kBurst = 0.2F;
constexpr float kCardFlight = 0.4F;
constexpr float kCardTurn = 0.2F;
constexpr float kRest = 0.25F;

constexpr std::string_view kBoxEff = "ani/Camera/Eff";

bool IsSingle(GACHA_BOX type) {
    return type == GACHA_BOX::GOLD_BOX || type == GACHA_BOX::PLATINUM_BOX;
}

void ShowLobby(bool visible) {
    // The lobby may be absent, and then there is nothing to hide or show.
    if (UI_Lobby* lobby = UI_Lobby::Current()) lobby->UIPartActive(POPUP_TYPE::STAGE, visible);
}

}  // namespace

bool UIPopup_GachaResult::OnEnter() {
    RegisterControls();
    SetLabelTxt("txt_Title", LocalText(kTitleText));
    SetLabelTxt("txt_Retry", LocalText(kRetryText));
    SetLabelTxt("txt_Exit", LocalText(kConfirmText));
    return true;
}

bool UIPopup_GachaResult::RegisterControls() {
    OnTap("btn_Exit", [this] { Close(); });
    OnTap("btn_Retry", [this] { btn_Retry_onClick(); });
    return true;
}

void UIPopup_GachaResult::DataSetting(const std::vector<GachaData>& results, GACHA_BOX type, const ShopTable* tb) {
    ShowLobby(false);
    ButtonSetting(tb);
    curType = type;

    // A type without a BoxKind is shown as a platinum box.
    const BoxKind* kind = KindOf(type);
    const bool isGold = kind && kind->offers == SHOP_TYPE::GACHA_GOLD;
    const bool isSingle = IsSingle(type);
    m_box = &NodeAt(isGold ? "ani/Camera/Body/GoldBox_Open" : "ani/Camera/Body/PlatinumBox_Open");
    m_box->SetActive(true);
    // Each box holds a chest of either size, and the one that does not fit the draw is hidden.
    m_box->Find(isSingle ? "Big" : "Small")->SetActive(false);

    Node& body = NodeAt(isSingle ? "Center/Panel/GiftBody/OneBox" : "Center/Panel/GiftBody/TenBox");
    body.SetActive(true);
    // Results beyond the slots are not shown, and slots beyond the results stay out of
    // arrListItem, so the routine passes them by.
    for (int i = 0; i < std::min(body.ChildCount(), static_cast<int>(results.size())); ++i) {
        // The controls of the single slot carry no number, those of the big box end in the slot's
        // index.
        ShowPrize(*this, isSingle ? "" : std::to_string(i), results[i]);
        arrListItem.emplace_back(body.Child(i));
    }
    // Must come last, as the routine reads m_box, curType and arrListItem.
    StartRoutine(animationStart());
}

void UIPopup_GachaResult::ButtonSetting(const ShopTable* tb) {
    IsExchange = !tb;
    if (IsExchange) return;
    Sprite& icon = *GetSpriteImg("img_costIcon");
    UI_Lobby::GachaCostSetting(*tb, icon, *GetLabelTxt("txt_cost"));
    icon.ResizeToNative();
}

Routine UIPopup_GachaResult::animationStart() {
    co_await Seconds(kRattle);
    SoundMgr::Instance().PlaySFXUI(Sfx::ChestOpen);
    co_await Seconds(kUnlock);
    OpenLid();
    co_await Seconds(kBurst);

    for (const Ref<Node>& slot : arrListItem) {
        slot->SetActive(true);
        if (IsSingle(curType)) {
            Reveal(*slot);
            continue;
        }
        slot->GetComponent<PositionTween>()->Restart();
        SoundMgr::Instance().PlaySFXUI(Sfx::CardFly);
        co_await Seconds(kCardFlight);
        Reveal(*slot);
        co_await Seconds(kCardTurn);
    }
    co_await Seconds(kRest);

    NodeAt(kBoxEff).SetActive(false);
    m_box->GetComponent<ScaleTween>()->Restart();
    co_await Seconds(kRest);
    UIObjectOnOff("btn_Retry", !IsExchange);
    // From here on Close works.
    UIObjectOnOff("btn_Exit", true);
}

void UIPopup_GachaResult::OpenLid() {
    // The chest of the hidden size is opened along with the other, which does not show.
    for (Node* chest : m_box->Children()) {
        chest->Find("Shut")->SetActive(false);
        chest->Find("Open")->SetActive(true);
    }
    NodeAt(kBoxEff).SetActive(true);
    NodeAt("Center/Opened").SetActive(true);
}

void UIPopup_GachaResult::Reveal(Node& slot) {
    SoundMgr::Instance().PlaySFXUI(Sfx::Reveal);
    slot.Find("Back")->SetActive(false);
    slot.Find("Face")->SetActive(true);
    slot.GetComponent<ScaleTween>()->Restart();
}

void UIPopup_GachaResult::Close() {
    if (!FindControl("btn_Exit")->IsActiveSelf()) return;
    ClosePopup();
    ShowLobby(true);
}

void UIPopup_GachaResult::btn_Retry_onClick() {
    // Closed before the new purchase, so that the popup found below is one that the purchase has
    // brought up, not this one.
    ClosePopup();
    if (UI_Lobby* lobby = UI_Lobby::Current()) lobby->GachaBuy(curType);
    // A result and the dialog about a shortage both bring the lobby back. A video, which may give nothing, does not.
    if (!UIMgr::Instance().PeekCurrentPopup()) ShowLobby(true);
}

}  // namespace VOzizevode
