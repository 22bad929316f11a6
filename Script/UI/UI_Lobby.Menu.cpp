// The pager and the menu below it. The menu only ever moves the pager; the current page follows from where that is.

#include "Script/UI/UI_Lobby.h"
#include "Engine/ui/controls/CenterOnChild.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/tween/Tweens.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/LocalText.h"

namespace VOzizevode {
namespace {

using enum UI_LOBBY_PAGE_TYPE;

/// The pages' names follow it in their order.
constexpr int kFirstMenuText = 900000010;
constexpr float kSelectedIconScale = 1.2F;
constexpr std::string_view kGrid = "Camera/Center/Pages/Grid";
constexpr std::string_view kMenu = "Camera/Bottom/Panel";

std::string MenuLabel(int button) {
    return fmt::format("txt_menu{}", button);
}

}  // namespace

// The pages must be children of the grid in the order of the enum, because its value is used as
// the child's index.
Node& UI_Lobby::Page(UI_LOBBY_PAGE_TYPE page) const {
    return *NodeAt(kGrid).Child(ToInt(page));
}

void UI_Lobby::MenuSetting() {
    // Other parts use this too: the deck's change mode locks it and the packages pass their drags
    // to it. It must be set before they run.
    ScrollCom = NodeAt(kGrid).Parent()->GetComponent<ScrollView>();
    m_menu._slider = &ComponentAt<ProgressBar>(fmt::format("{}/PageBar", kMenu));
    // Runs to kLobbyPageCount inclusive, so the menu needs one img_menu marker more than it has
    // buttons.
    for (int i = 0; i <= kLobbyPageCount; ++i) {
        m_menu.arrButtonPosX[i] = NodeAt(fmt::format("{}/img_menu{}", kMenu, i)).LocalPosition().x;
    }
    for (int i = 0; i < kLobbyPageCount; ++i) {
        const std::string button = fmt::format("btn_menu{}", i);
        m_menu.arrButtonTwCom[i] = &ComponentAt<PositionTween>(fmt::format("{}/{}", kMenu, button));
        OnTap(button, [this, i] { PageCenterOn(static_cast<UI_LOBBY_PAGE_TYPE>(i)); });
        // Button 2, for example, gets text 900000012.
        SetLabelTxt(MenuLabel(i), LocalText(kFirstMenuText + i));
    }
    // TrackPage acts only when the page changes, so the buttons have to be placed once for the
    // page shown at the start.
    ButtonMove(_curUIType);
}

// Leaves _curUIType alone. TrackPage changes it once the pager has moved far enough, so taps and
// swipes take the same path.
void UI_Lobby::PageCenterOn(UI_LOBBY_PAGE_TYPE page) {
    SoundMgr::Instance().PlaySFXUI(Sfx::PageTurn);
    auto& pager = ComponentAt<CenterOnChild>(kGrid);
    if (pager.IsEnabled()) pager.CenterOn(Page(page));
}

void UI_Lobby::TrackPage() {
    const auto page = LobbyMenu::PageAt(m_menu._slider->Value());
    // No page at this position, or the same one as before, changes nothing. Repeated calls
    // therefore do not restart the button tweens.
    if (!page || page == _curUIType) return;
    // Set before OnPageChanged, which reads the page from here.
    _curUIType = *page;
    UIObjectOnOff("btn_Google", UIActive && page == STAGE);
    ButtonMove(*page);
    OnPageChanged();
}

void UI_Lobby::OnPageChanged() {
    if (_curUIType == SHOP) RedDotOff({REDDOT_MAIN_TYPE::SHOP, REDDOT_SUB_TYPE::SHOP_BASE});
    if (_curUIType == ABILITY) RedDotOff({REDDOT_MAIN_TYPE::ABILITY});
    // Called for the other pages too, with false, so that the Varur page learns when it is left.
    OnVarurPageShown(_curUIType == VARUR);
}

void UI_Lobby::ButtonMove(UI_LOBBY_PAGE_TYPE page) {
    for (int i = 0; i < kLobbyPageCount; ++i) {
        PositionTween& tween = *m_menu.arrButtonTwCom[i];
        // Starts from where the button is now, so that a quick second change carries on without a
        // jump.
        tween.from = tween.GetNode().LocalPosition();
        tween.to = Vec3(m_menu.PlaceOf(i, page), 0);
        tween.Restart();
        tween.GetNode().Find("Icon")->SetLocalScale(Vec3(i == ToInt(page) ? kSelectedIconScale : 1));
        UIObjectOnOff(MenuLabel(i), i == ToInt(page));
    }
}

void UI_Lobby::ShowShop() {
    // The lobby's parts may be hidden behind a popup's view. They are brought back before the
    // pager is moved.
    if (!UIActive) UIPartActive(POPUP_TYPE::STAGE, true);
    if (_curUIType != SHOP) PageCenterOn(SHOP);
}

void UI_Lobby::DiaFocus() {
    // The page comes first, then the section within it. The two scroll separately: the pager
    // sideways, the shop's body to the rubies.
    ShowShop();
    ShopCenterOn(UI_LOBBY_SHOP_CATEGORY::RUBY);
}

void UI_Lobby::GoldFocus() {
    ShowShop();
    ShopCenterOn(UI_LOBBY_SHOP_CATEGORY::GOLD);
}

}  // namespace VOzizevode
