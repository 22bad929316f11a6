/*
 * Builds the lobby screen, drives it frame by frame and handles the back key. `Initialize` clears
 * what the pages kept from an earlier visit, and `OnEnter` then fills the pages, the top bar and
 * the red dots in a fixed order. After that `OnUpdate` moves the background, follows the page and
 * the free boxes, and passes the back key to `Exit`. Popups use `UIPartActive` to hide the parts
 * they cover, which also depends on the page in view.
 */
#include "Script/UI/UI_Lobby.h"

#include "Engine/input/Input.h"
#include "Engine/scene/Runtime.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/layout/Attachment.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"

namespace VOzizevode {
namespace {

constexpr int kQuitTitleText = 900000477;
constexpr int kQuitQuestionText = 900000478;
constexpr int kConfirmText = 900000396;
constexpr int kCancelText = 900000397;

/// In tiles for each frame.
constexpr float kBgAniSpeed = 0.001F;

void Lift(Node& node, float by) {
    node.SetLocalPosition(node.LocalPosition() + Vec3(0, by, 0));
}

}  // namespace

UI_Lobby* UI_Lobby::Current() {
    return UIMgr::Instance().CurrentUI<UI_Lobby>();
}

bool UI_Lobby::Initialize(std::string_view path, Node* parent) {
    if (!UIBase::Initialize(path, parent)) return false;
    _curUIType = UI_LOBBY_PAGE_TYPE::STAGE;
    // The page structs are emptied only once the base has succeeded. This also forgets a start
    // that was still under way on the stage page.
    m_stage = {};
    m_shop = {};
    m_varur = {};
    m_ability = {};
    return true;
}

bool UI_Lobby::OnEnter() {
    UIBase::OnEnter();
    MenuSetting();

    ShopSetting();
    FreeGachaTimeInit();

    // The Varur and ability pages.
    VarurPageSetting();
    CharacterStatSetting();

    // The frame, the stage page and the options.
    TopInfoSetting();
    StageDataSetting();
    OptionDataSetting();
    // Runs after the pages are filled, since it also sets dots on the Varur cards that
    // `VarurPageSetting` creates.
    RedDotSetting();
    // Shifts the bars relative to where they stand, so it must run only once for each screen that
    // is built.
    if (CommonData::Instance().GetIsIPhoneX()) SetIPhoneX_UI();
    return true;
}

bool UI_Lobby::RegisterControls() {
    RegisterTopBarControls();
    RegisterStageControls();
    RegisterOptionControls();
    RegisterShopControls();

    RegisterVarurControls();
    OnTap("btn_AbilityUpgrade", [this] { CharacterAbilityAniStart(); });
    return true;
}

void UI_Lobby::OnUpdate() {
    ScrollBackground();
    TrackPage();
    FreeGachaProcess();
    if (System<Input>().WasPressed(Key::Back)) Exit();
}

void UI_Lobby::ScrollBackground() {
    Picture* mainbg = GetUItexture("tex_bg");
    if (!mainbg) return;
    for (int axis = 0; axis < 2; ++axis) {
        float& offset = mainbg->uvOffset[axis];
        // Added per frame, not per second: one tile takes about 1000 frames, whatever the frame
        // rate. Going back to 0 after a whole tile keeps the offset small.
        offset += kBgAniSpeed;
        if (offset >= 1) offset = 0;
    }
}

Node& UI_Lobby::Part(UI_LOBBY_PART part) const {
    // Indexed by UI_LOBBY_PART, so the paths must keep its order.
    constexpr std::array kPaths{"Camera/Top", "Camera/Center", "Camera/Bottom"};
    return NodeAt(kPaths.at(ToInt(part)));
}

void UI_Lobby::UIPartActive(POPUP_TYPE type, bool visible) {
    UIActive = visible;
    // STAGE and ABILITY_RESULT switch all three parts. STAMINA_BUY switches only the centre, and
    // other types switch the centre and the bottom.
    const bool isWhole = type == POPUP_TYPE::STAGE || type == POPUP_TYPE::ABILITY_RESULT;
    if (isWhole) Part(UI_LOBBY_PART::TOP).SetActive(visible);
    Part(UI_LOBBY_PART::CENTER).SetActive(visible);
    // Switched apart from the three parts, because it belongs to the stage page alone: on another
    // page it stays hidden even when the popup closes.
    UIObjectOnOff("btn_Google", visible && _curUIType == UI_LOBBY_PAGE_TYPE::STAGE);
    if (type != POPUP_TYPE::STAMINA_BUY) Part(UI_LOBBY_PART::BOTTOM).SetActive(visible);
}

void UI_Lobby::SetIPhoneX_UI() {
    Lift(NodeAt("Camera/Top/Panel"), -kTallScreenShift);
    Lift(NodeAt("Camera/Bottom/Panel"), kTallScreenShift);
    ComponentAt<Stretch>("Camera/Center/Pages/Grid").Inset({0, kTallScreenShift});
}

void UI_Lobby::Exit() {
    // What a video or a purchase brings is shown by the popup that asked for it.
    const auto& platform = GPGSMgr::Instance();
    if (platform.IsAdShowing() || platform.IsPurchasePending()) return;

    auto& ui = UIMgr::Instance();
    // An open popup decides for itself what the back key does. The question about quitting comes
    // only when there is none.
    if (UIPopupBase* top = ui.PeekCurrentPopup()) return top->OnBackKey();
    if (const auto dialog = ui.AddUIPopup<UIPopup_TwoButton>()) {
        dialog->Setting(LocalText(kQuitTitleText), LocalText(kQuitQuestionText), LocalText(kCancelText),
                        LocalText(kConfirmText), {}, &CloseApp, /*closesItself=*/true, /*reversed=*/true);
    }
}

// Static, so that its address can be handed to the dialog as a plain function.
void UI_Lobby::CloseApp() {
    Quit();
}

}  // namespace VOzizevode
