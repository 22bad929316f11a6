/*
 * Fills one class registry for screens and one for popups with the names under which UIMgr makes
 * them, and gives components the names that templates use. RegisterUIClasses lists them, and Add
 * picks the registry from the type. Since UIMgr::Initialize makes the screens by name, the list
 * has to be registered before that runs. A new screen also needs a row in the table in UIMgr.cpp;
 * a popup is made on demand and needs none.
 */
#include "Script/UI/UIClasses.h"

#include "Engine/core/ClassRegistry.h"
#include "Engine/scene/ComponentTypes.h"
#include "Script/UI/Popup/UIPopup_Empty.h"
#include "Script/UI/Popup/UIPopup_OneButton.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/Popup/collection/UIPopup_AbilityResult.h"
#include "Script/UI/Popup/collection/UIPopup_VarurChangeUtil.h"
#include "Script/UI/Popup/collection/UIPopup_VarurInfo.h"
#include "Script/UI/Popup/collection/UIPopup_VarurResult.h"
#include "Script/UI/Popup/lobby/UIPopup_Chapter.h"
#include "Script/UI/Popup/lobby/UIPopup_DirectionGift.h"
#include "Script/UI/Popup/lobby/UIPopup_GachaResult.h"
#include "Script/UI/Popup/lobby/UIPopup_Language.h"
#include "Script/UI/Popup/lobby/UIPopup_LevelGift.h"
#include "Script/UI/Popup/lobby/UIPopup_NewChapter.h"
#include "Script/UI/Popup/lobby/UIPopup_Package.h"
#include "Script/UI/Popup/lobby/UIPopup_StaminaBuy.h"
#include "Script/UI/Popup/run/UIPopup_BlackMarket.h"
#include "Script/UI/Popup/run/UIPopup_Campfire.h"
#include "Script/UI/Popup/run/UIPopup_Die.h"
#include "Script/UI/Popup/run/UIPopup_DwarfShop.h"
#include "Script/UI/Popup/run/UIPopup_FallenAngel.h"
#include "Script/UI/Popup/run/UIPopup_GameEnd.h"
#include "Script/UI/Popup/run/UIPopup_LevelUp.h"
#include "Script/UI/Popup/run/UIPopup_StageSelect.h"
#include "Script/UI/Popup/run/UIPopup_Timer.h"
#include "Script/UI/Popup/run/UIPopup_VarurLevelUp.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_CI.h"
#include "Script/UI/UI_Intro.h"
#include "Script/UI/UI_Loading.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/UI/hud/UI_InGame.h"
#include "Script/framework/input/UIJoystick.h"
#include "Script/lobby/GoodsEff.h"
#include "Script/lobby/UI_StageIcon.h"
#include "Script/lobby/collection/VarurShowcase.h"

namespace VOzizevode {
namespace {

// The registry follows from the base class, because UIMgr::AddUIPopup asks only the popup registry
// and CreateUI only the other. Give the exact name of the class: AddUIPopup<UIPopup_Die>() takes
// its text from the type, and a differing name here would not be found.
template <class T>
void Add(std::string_view className) {
    using Base = std::conditional_t<std::derived_from<T, UIPopupBase>, UIPopupBase, UIBase>;
    // A string is built first because the prefix is only a view: "UI_Lobby" becomes
    // "VOzizevode.UI.UI_Lobby".
    System<ClassRegistry<Base>>().template Register<T>(std::string(UIMgr::kNamespace).append(className));
}

}  // namespace

void RegisterUIClasses() {
    auto& components = System<ComponentTypes>();

    // Start-up and the common dialogs.
    Add<UI_CI>("UI_CI");
    // What follows the prefix also names the template: this screen loads "Prefabs/UI/UI_Loading".
    Add<UI_Loading>("UI_Loading");
    Add<UI_Intro>("UI_Intro");
    Add<UIPopup_Empty>("UIPopup_Empty");
    Add<UIPopup_OneButton>("UIPopup_OneButton");
    Add<UIPopup_TwoButton>("UIPopup_TwoButton");
    Add<UIPopup_VarurChangeUtil>("UIPopup_VarurChangeUtil");

    // A run.
    Add<UI_InGame>("UI_InGame");
    // A popup left out of the list shows itself only when it is opened: AddUIPopup logs an error
    // and returns null.
    Add<UIPopup_VarurLevelUp>("UIPopup_VarurLevelUp");
    Add<UIPopup_DwarfShop>("UIPopup_DwarfShop");
    Add<UIPopup_Timer>("UIPopup_Timer");
    Add<UIPopup_StageSelect>("UIPopup_StageSelect");
    Add<UIPopup_Campfire>("UIPopup_Campfire");
    Add<UIPopup_FallenAngel>("UIPopup_FallenAngel");
    Add<UIPopup_BlackMarket>("UIPopup_BlackMarket");
    Add<UIPopup_Die>("UIPopup_Die");
    Add<UIPopup_GameEnd>("UIPopup_GameEnd");
    Add<UIPopup_LevelUp>("UIPopup_LevelUp");
    // Components are registered directly, so their names carry no prefix.
    components.Register<UIJoystick>("joystick");

    // The lobby's frame, stage page and options.
    Add<UI_Lobby>("UI_Lobby");
    Add<UIPopup_Chapter>("UIPopup_Chapter");
    Add<UIPopup_DirectionGift>("UIPopup_DirectionGift");
    Add<UIPopup_Language>("UIPopup_Language");
    Add<UIPopup_LevelGift>("UIPopup_LevelGift");
    Add<UIPopup_NewChapter>("UIPopup_NewChapter");
    Add<UIPopup_StaminaBuy>("UIPopup_StaminaBuy");
    components.Register<UI_StageIcon>("stageIcon");
    components.Register<GoodsEff>("goodsEff");

    // The lobby's shop.
    Add<UIPopup_GachaResult>("UIPopup_GachaResult");
    Add<UIPopup_Package>("UIPopup_Package");

    // The lobby's collection and abilities.
    Add<UIPopup_AbilityResult>("UIPopup_AbilityResult");
    Add<UIPopup_VarurInfo>("UIPopup_VarurInfo");
    Add<UIPopup_VarurResult>("UIPopup_VarurResult");
    components.Register<VarurShowcase>("varurShowcase");
}

}  // namespace VOzizevode
