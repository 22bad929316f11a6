#pragma once

#include "Script/UI/UIBase.h"
#include "Script/lobby/LobbyMenu.h"
#include "Script/lobby/LobbyTypes.h"
#include "Script/lobby/pages/AbilityPage.h"
#include "Script/lobby/pages/ShopPage.h"
#include "Script/lobby/pages/StagePage.h"
#include "Script/lobby/pages/VarurPage.h"
#include "Script/player/PlayerTypes.h"
#include "Script/player/Purchase.h"
#include "Script/player/RedDotData.h"
#include "Script/tables/TableIds.h"
#include "Script/tables/rows/TableEnums.h"

namespace Engine {
class ScrollView;
}

namespace VOzizevode {

struct GoodsEffectInfo;
struct ShopTable;

/// The lobby's screen: a top bar, five pages side by side, and a menu. Each page has a section below, a source file, a
/// template in Prefabs/UI/Lobby and, if it keeps anything, a struct in Script/lobby/pages that starts afresh with every
/// visit.
class UI_Lobby final : public UIBase {
public:
    UI_Lobby() : UIBase(2) {}

    /// The lobby's screen while it is the current one, else null.
    static UI_Lobby* Current();

    // ---- The frame (UI_Lobby.cpp) ----

    bool Initialize(std::string_view path, Node* parent) override;
    bool OnEnter() override;
    void OnUpdate() override;

    /// Hides or shows what a popup of that type covers.
    void UIPartActive(POPUP_TYPE type, bool visible);
    /// The back key: it goes to the top popup, and without one offers to quit.
    void Exit();
    static void CloseApp();

    /// False while a popup hides parts of the screen.
    bool UIActive = true;

private:
    bool RegisterControls() override;
    Node& Part(UI_LOBBY_PART part) const;
    void ScrollBackground();
    /// Keeps the bar and the menu clear of a tall screen's edges.
    void SetIPhoneX_UI();

    // ---- Paging and the menu (UI_Lobby.Menu.cpp) ----
public:
    void PageCenterOn(UI_LOBBY_PAGE_TYPE page);
    /// Both turn to that section of the shop.
    void DiaFocus();
    void GoldFocus();

private:
    /// The root of a page's template.
    Node& Page(UI_LOBBY_PAGE_TYPE page) const;
    void MenuSetting();
    void TrackPage();
    void OnPageChanged();
    void ButtonMove(UI_LOBBY_PAGE_TYPE page);
    void ShowShop();

    UI_LOBBY_PAGE_TYPE _curUIType = UI_LOBBY_PAGE_TYPE::STAGE;
    /// The pager.
    Ref<ScrollView> ScrollCom;
    LobbyMenu m_menu;

    // ---- The top bar and the red dots (UI_Lobby.TopBar.cpp) ----
public:
    void TopInfoSetting();
    /// Flies goods from the start points in `info` to their counters. Does nothing when it names none.
    void PackageBuyAni(GoodsEffectInfo info);
    void StaminaBuyAni(Vec3 from);

    void RedDotSetting();
    /// Hides a dot until the next visit; its flag stays.
    void RedDotOff(const RedDotInfo& info);

private:
    void RegisterTopBarControls();
    Node& GaugeOf(std::string_view counter) const;

    // ---- The stage page (UI_Lobby.Stage.cpp) ----
public:
    /// Shows that chapter of the current difficulty, or its first if it has none of that id.
    void ChapterChange(int idx);
    void ClearMarkSetting();
    /// The icons of what the current chapter yields.
    void DropSetting();
    /// The chapter could not be entered: gives back what Start took, and lets go of the input.
    void CancelStart();

private:
    void RegisterStageControls();
    void StageDataSetting();
    void DifficultyButtonClick(STAGE_DIFFICULTY type);
    void DifficultySetting(STAGE_DIFFICULTY type);
    void DirectionGiftOpen(eSelectDirType dir);
    void btn_Start_onClick();

    StagePage m_stage;

    // ---- The option page (UI_Lobby.Option.cpp) ----
public:
    /// The guest has signed in.
    void GameCenterLogin();

private:
    void RegisterOptionControls();
    void OptionDataSetting();
    void BGM_Sound(bool on);
    void EFF_Sound(bool on);
    /// Lights one of the buttons "btn_<option>On" and "btn_<option>Off".
    void ShowSwitch(std::string_view option, bool on) const;
    static void LanguageChange();

    // ---- The shop page (UI_Lobby.Shop.cpp) ----
public:
    /// Asks before it orders that ShopTable package.
    void BuyPackage(int idx);
    /// Shows what the store has delivered.
    void PurchaseSuccess(const Purchase& purchase);
    /// Tells that gold or rubies are short, and offers the way to their packs.
    void LackPopupOpen(WealthType type);

private:
    void RegisterShopControls();
    Node& ShopNode(std::string_view path) const;
    void ShopSetting();
    void ShopCenterOn(UI_LOBBY_SHOP_CATEGORY category);
    void PackageDataSetting();
    /// Shows the packages that are on offer now.
    void PackageGoodsSetting();
    static void PackageBuySend();
    void BuyPackageSuccess(const ShopTable& tb, const std::vector<GachaData>& results);
    void GoodsDataSetting();
    void RubyBuy(int num);
    static void RubyBuySend();
    void RubyBuySuccess(const ShopTable& pack);
    void GoldBuy(int num);
    void GoldBuySuccess();
    void GoodsLackClose();

    ShopPage m_shop;

    // ---- The shop's boxes (UI_Lobby.Boxes.cpp) ----
public:
    /// Asks for the video of a box that is free; else pays with keys or, lacking them, with goods, and opens it.
    void GachaBuy(GACHA_BOX type);
    /// The video of a free box has been watched.
    void AdGachaSuccess() { OpenFreeBox(GACHA_BOX::GOLD_BOX); }
    void AdPlatinumGachaSuccess() { OpenFreeBox(GACHA_BOX::PLATINUM_BOX); }
    /// Writes the boxes' texts and prices.
    void GachaDataSetting();
    /// Shows a box's price: in keys while the player has enough of them, else in goods.
    static void GachaCostSetting(const ShopTable& tb, Sprite& icon, Label& cost);
    /// Reads when the small boxes are next free, and shows it.
    void FreeGachaTimeInit();

private:
    /// Grants the results and opens their popup. Without a shop row, that offers no second opening.
    void GachaResult(const std::vector<GachaData>& results, GACHA_BOX type, const ShopTable* tb);
    /// Redraws all that granted results may have changed.
    void DrawsGranted(const std::vector<GachaData>& results);
    void OpenFreeBox(GACHA_BOX type);
    void FreeGachaProcess();
    void FreeGachaUISetting();
    void GachaViewSetting(GACHA_BOX type, double sec);

    // ---- The Varur page (UI_Lobby.Varur.cpp) ----
public:
    /// Redraws every card and the piece counters, after Varur or pieces were granted.
    void ResetVarur();
    /// Redraws the cards of one owned Varur.
    void InvenDataReset(const UI_VarurListInfo& data);
    /// Puts a dot on the cards of the Varur that are new, and on no others.
    void VarurPageDot();
    /// Scrolls the list until the menu of a card is in view.
    void ListMove(int uid, const Node& tr);

private:
    void RegisterVarurControls();
    void VarurPageSetting();
    void ShowChoice(std::string_view button, bool isChosen) const;
    void InventoryTabSetting(UI_INVENTORY_TAB_TYPE type);
    void InventorySetting();
    void ShowInventory();
    void SortVarurList(VARUR_SORT_TYPE type);
    void CloseCardMenus() const;
    /// Springs the page until `tr` stands `pivot` below its middle.
    void ChangeCenterOn(const Node& tr, float pivot) const;
    /// On leaving the page, the dots of what the player has had time to see go out.
    void OnVarurPageShown(bool isShown);
    Routine VarurPageViewCheck();
    void VarurReddotClear();
    void VarurPiceDotClear();
    void ClearVarurDots(REDDOT_SUB_TYPE kind);

    VarurPage m_varur;
    VARUR_SORT_TYPE _curSortType = VARUR_SORT_TYPE::GRADE;
    bool ViewVarur = false;
    bool ViewExchange = false;

    // ---- Its decks (UI_Lobby.Deck.cpp) ----
public:
    /// Puts an owned Varur that the deck lacks into its first empty slot. With a full deck it starts change mode, which
    /// ends only with `ChangeDeckSuccess`.
    void VarurUse(const UI_VarurListInfo& data);
    void ChangeDeckSuccess(int SlotNum);

private:
    void CreateDeckCards();
    void MyDeckSetting();
    void DeckButtonSetting(int num) const;
    void DecButtonClick(int num);
    void PutIntoDeck(int slot, const UI_VarurListInfo& data);
    /// Shows and saves a change to the decks.
    void CommitDeck();
    void ChangeDeck(const UI_VarurListInfo& data);
    void MyDeckClickSetting(bool value);

    // ---- Its exchanges (UI_Lobby.Exchange.cpp) ----
public:
    /// Writes the piece counters; with `init` also the captions and the prices.
    void ExchangeSetting(bool init) const;
    /// Turns all spare cards of an owned Varur into pieces of its grade.
    void ExchangeCard(const UI_VarurListInfo& data);

private:
    void ExchangePiece(VARUR_GRADE grade);
    void ExchangePageDot() const;

    // ---- The ability page (UI_Lobby.Ability.cpp) ----
private:
    void CharacterStatSetting();
    void ShowAbility(const CharacterGrowTable& ability, int slot) const;
    void ShowAbilityOffer() const;
    void CharacterAbilityAniStart();
    /// The roulette. It holds the input, and stops at that position of `lstAbilityData`.
    Routine CharacterAbilityAni(int StopNum);
    /// Reveals the new level of the ability at that position.
    void AbilityOpen(int num);

    AbilityPage m_ability;
};

}  // namespace VOzizevode
