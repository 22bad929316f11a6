// The shop page, its packages and packs, and the dialog that leads to them when gold or rubies run short.

#include "Script/UI/UI_Lobby.h"

#include "Engine/ui/Panel.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/ScrollView.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/Popup/lobby/UIPopup_Package.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/collection/UIDragScrollViewCustom.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/lobby/shop/UI_PackageItem.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/player/records/LobbyRecords.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {
namespace {

constexpr int kGoldLackTitleText = 900000067;
constexpr int kGoldLackText = 900000068;
constexpr int kRubyLackTitleText = 900000254;
constexpr int kRubyLackText = 900000255;
constexpr int kConfirmText = 900000396;
constexpr int kCancelText = 900000397;
constexpr int kBuyGoldTitleText = 900000398;
constexpr int kBuyGoldText = 900000399;
constexpr int kBuyRubiesTitleText = 900000400;
constexpr int kBuyRubiesText = 900000401;
constexpr int kBuyPackageText = 900000462;

constexpr float kSpringStrength = 6;

/// A section of packs.
struct Shelf {
    // The list in which OfferAt looks up a position on this shelf.
    SHOP_TYPE packs;
    // The number of places. A place may have no pack, so users of the shelf must be ready for a
    // null offer.
    int size;
    WealthType goods;
    std::string_view title;
    /// As in the names of a pack's controls: "btn_rubyItem0".
    std::string_view name;

    // The name, the part and the position are joined, so place 0 of the ruby shelf gives
    // "img_rubyItemIcon0".
    std::string Icon(int position) const { return fmt::format("img_{}Icon{}", name, position); }
};

constexpr Shelf kRubyShelf{SHOP_TYPE::RUBY, kRubyPackCount, WealthType::RUBY, "txt_RubyTitle", "rubyItem"};
constexpr Shelf kGoldShelf{SHOP_TYPE::GOLD, kGoldPackCount, WealthType::GOLD, "txt_GoldTitle", "goldItem"};

// Opens a yes or no dialog and returns at once, so what depends on the answer belongs in the
// callbacks. If the popup cannot be created, neither of them runs. Without onNo, a refusal has no
// action of its own.
void Ask(int titleText, std::string_view question, std::function<void()> onYes, std::function<void()> onNo = {}) {
    if (const auto dialog = UIMgr::Instance().AddUIPopup<UIPopup_TwoButton>()) {
        dialog->Setting(LocalText(titleText), question, LocalText(kConfirmText), LocalText(kCancelText),
                        std::move(onYes), std::move(onNo));
    }
}

void ShowPack(const UIBase& ui, const Shelf& shelf, int position) {
    const ShopTable* pack = OfferAt(shelf.packs, position);
    // A place without an offer is hidden, and its texts are left alone.
    ui.UIObjectOnOff(fmt::format("btn_{}{}", shelf.name, position), pack != nullptr);
    if (!pack) return;

    const auto label = [&](std::string_view part) { return fmt::format("txt_{}{}{}", shelf.name, part, position); };
    // The title of the section comes from its first pack. If that place is empty, the title keeps
    // its text.
    if (position == 0) ui.SetLabelTxt(shelf.title, LocalText(pack->m_nGoodsTitleLocalInx));
    ui.SetLabelTxt(label("Title"), LocalText(pack->m_nGoodsNameLocalInx));
    ui.SetLabelTxt(label("Count"), std::to_string(pack->m_nWealthValue[0]));
    ui.SetLabelTxt(label("Cost"), PriceLabel(*pack));
    Sprite& icon = *ui.GetSpriteImg(shelf.Icon(position));
    icon.SetSpriteName(pack->m_szIconName);
    // Must follow the change of sprite, since the native size is that of the picture now set.
    icon.ResizeToNative();
}

/// Flies the goods of a pack that has been granted from its place on the shelf to the top bar.
void ShowPackBought(UI_Lobby& lobby, const Shelf& shelf, int shopId) {
    SoundMgr::Instance().PlaySFXUI(Sfx::Purchase);
    lobby.TopInfoSetting();
    for (int position = 0; position < shelf.size; ++position) {
        const ShopTable* pack = OfferAt(shelf.packs, position);
        // The caller knows the pack's shop id but not its place, so the shelf is searched. If the
        // pack is not on it, the sound and the top bar have been dealt with and just the flight is
        // left out.
        if (!pack || pack->m_nindex != shopId) continue;
        lobby.PackageBuyAni(GoodsEffectInfo().Add(shelf.goods, lobby.FindControl(shelf.Icon(position))->Position()));
    }
}

}  // namespace

// The lambdas capture the type or position by value, because they run long after these loops have
// ended.
void UI_Lobby::RegisterShopControls() {
    for (const BoxKind& box : kBoxKinds)
        OnTap(fmt::format("btn_{}", box.name), [this, type = box.type] { GachaBuy(type); });
    for (int i = 0; i < kRubyPackCount; ++i) OnTap(fmt::format("btn_rubyItem{}", i), [this, i] { RubyBuy(i); });
    for (int i = 0; i < kGoldPackCount; ++i) OnTap(fmt::format("btn_goldItem{}", i), [this, i] { GoldBuy(i); });
}

// The path is relative to the shop page and has to exist, as the result is used without a check.
Node& UI_Lobby::ShopNode(std::string_view path) const {
    return *Page(UI_LOBBY_PAGE_TYPE::SHOP).Find(path);
}

void UI_Lobby::ShopSetting() {
    PackageDataSetting();
    GachaDataSetting();
    GoodsDataSetting();
}

void UI_Lobby::ShopCenterOn(UI_LOBBY_SHOP_CATEGORY category) {
    // Categories other than RUBY lead to the gold section.
    const Node& section = ShopNode(category == UI_LOBBY_SHOP_CATEGORY::RUBY ? "Body/Table/Ruby" : "Body/Table/Gold");
    ShopNode("Body").GetComponent<Panel>()->SpringToCenter(section, kSpringStrength);
}

// Shows the outcome of a purchase and grants nothing itself. An unknown shop id is ignored. Ruby
// packs fly to the top bar, and whatever else was bought is shown as a package.
void UI_Lobby::PurchaseSuccess(const Purchase& purchase) {
    const ShopTable* tb = JTableHelper::GetShopTable(purchase.shopId);
    if (!tb) return;
    tb->m_nGoodsType == SHOP_TYPE::RUBY ? RubyBuySuccess(*tb) : BuyPackageSuccess(*tb, purchase.results);
}

// Packages.

void UI_Lobby::PackageDataSetting() {
    Node& list = ShopNode("Body/Table/Package");
    // Each call spawns the items anew. Later changes go through PackageGoodsSetting, which only
    // shows or hides them. An offer that is not running gets an item too, so that it can appear
    // later.
    for (const int id : CommonData::Instance().dicShop[SHOP_TYPE::PACKAGE]) {
        Node* offer = ResourceMgr::Instance().SpawnGameObject("Prefabs/UI/ETC/UI_PackageItem", &list);
        if (!offer) continue;
        offer->name = fmt::format("Package{}", id);
        // The item lies inside two scroll views and would catch their drags. This hands them on:
        // sideways to the pager, up and down to the shop's body. MenuSetting must have set
        // ScrollCom before.
        auto& drags = *offer->AddComponent<UIDragScrollViewCustom>();
        drags.scrollView_H = ScrollCom;
        drags.scrollView_V = ShopNode("Body").GetComponent<ScrollView>();
        offer->AddComponent<UI_PackageItem>()->DataSetting(id);
        // An item that could not be spawned never gets here, so the map holds no null nodes.
        m_shop.dicPackageObj[id] = offer;
    }
    PackageGoodsSetting();
}

void UI_Lobby::PackageGoodsSetting() {
    // Asks again for each package whether it is on offer, which a purchase may have changed.
    for (const auto& [id, offer] : m_shop.dicPackageObj) offer->SetActive(IsOnOffer(*JTableHelper::GetShopTable(id)));
    // Closes or opens the gaps after items were hidden or shown.
    ShopNode("Body/Table").GetComponent<TableLayout>()->Reposition();
}

void UI_Lobby::BuyPackage(int idx) {
    // The callback below takes no arguments, so the package's shop id waits in the profile until
    // the player confirms.
    CommonData::Instance().PACKAGE_IDX = idx;
    Ask(JTableHelper::GetShopTable(idx)->m_nGoodsTitleLocalInx, LocalText(kBuyPackageText), &PackageBuySend);
}

void UI_Lobby::PackageBuySend() {
    auto& profile = CommonData::Instance();
    // Marks the purchase as a package. RubyBuySend sets the same flag to true, so each path has to
    // write it before BuyItem.
    profile.IS_RUBY = false;
    GPGSMgr::Instance().BuyItem(profile.PACKAGE_IDX);
}

void UI_Lobby::BuyPackageSuccess(const ShopTable& tb, const std::vector<GachaData>& results) {
    if (const auto popup = UIMgr::Instance().AddUIPopup<UIPopup_Package>()) popup->DataSetting(tb, results);
    PackageGoodsSetting();
    // Refreshes the dots, the Varur page, the box prices and the top bar. Empty results are fine:
    // the dots then stay as they are.
    DrawsGranted(results);
}

// Ruby and gold packs.

void UI_Lobby::GoodsDataSetting() {
    for (const Shelf& shelf : {kRubyShelf, kGoldShelf}) {
        for (int position = 0; position < shelf.size; ++position) ShowPack(*this, shelf, position);
    }
}

void UI_Lobby::RubyBuy(int num) {
    // The position on the shelf and not a shop id, unlike PACKAGE_IDX. RubyBuySend turns it into
    // the id through OfferAt.
    CommonData::Instance().GOODS_IDX = num;
    const int rubies = OfferAt(SHOP_TYPE::RUBY, num)->m_nWealthValue[0];
    Ask(kBuyRubiesTitleText, LocalText(kBuyRubiesText, rubies), &RubyBuySend);
}

void UI_Lobby::RubyBuySend() {
    auto& profile = CommonData::Instance();
    profile.IS_RUBY = true;
    // The store is asked for the pack's shop id. The position must still hold a pack, as the offer
    // is used without a check.
    GPGSMgr::Instance().BuyItem(OfferAt(SHOP_TYPE::RUBY, profile.GOODS_IDX)->m_nindex);
}

// Shows the purchase only. Unlike GoldBuySuccess it neither charges nor grants.
void UI_Lobby::RubyBuySuccess(const ShopTable& pack) {
    ShowPackBought(*this, kRubyShelf, pack.m_nindex);
}

void UI_Lobby::GoldBuy(int num) {
    auto& profile = CommonData::Instance();
    profile.GOODS_IDX = num;
    const ShopTable& pack = *OfferAt(SHOP_TYPE::GOLD, num);
    // Checked before the question, so that a player who is short of rubies is told so instead of
    // being asked to confirm. Having exactly the price is enough.
    if (profile.gameUserInfo->USER_DIA < pack.m_nPriceRubyValue) {
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::LOBBY_GOODS_LACKS, WealthType::RUBY);
        return;
    }
    // Nothing is paid yet. The rubies are taken in GoldBuySuccess, after the player has agreed.
    Ask(kBuyGoldTitleText, LocalText(kBuyGoldText, pack.m_nWealthValue[0]), Bind(this, &UI_Lobby::GoldBuySuccess));
}

// Runs when the player confirms, so despite its name it does the buying: it takes the rubies,
// grants the gold and then shows it.
void UI_Lobby::GoldBuySuccess() {
    auto& profile = CommonData::Instance();
    const ShopTable& pack = *OfferAt(SHOP_TYPE::GOLD, profile.GOODS_IDX);
    // The earlier check in GoldBuy only chose the dialog. This is the payment that counts, and if
    // it fails nothing is granted.
    if (!profile.GoodsConsume(WealthType::RUBY, pack.m_nPriceRubyValue)) return;
    profile.GrantPurchase(pack.m_nindex);
    // Comes after the grant, because it refreshes the top bar from the profile.
    ShowPackBought(*this, kGoldShelf, pack.m_nindex);
}

// Shortages.

void UI_Lobby::LackPopupOpen(WealthType type) {
    // Only gold and rubies have a section of the shop to lead to.
    if (type != WealthType::GOLD && type != WealthType::RUBY) return;
    const bool isGold = type == WealthType::GOLD;
    // Yes leads to the section that sells what is missing. No goes to GoodsLackClose. Both bring
    // the lobby's parts back if they were hidden, so neither answer leaves the player without
    // them.
    Ask(isGold ? kGoldLackTitleText : kRubyLackTitleText, LocalText(isGold ? kGoldLackText : kRubyLackText),
        Bind(this, isGold ? &UI_Lobby::GoldFocus : &UI_Lobby::DiaFocus), Bind(this, &UI_Lobby::GoodsLackClose));
}

void UI_Lobby::GoodsLackClose() {
    // Does nothing when the parts are already shown, as when the shortage arose in the lobby
    // itself.
    if (!UIActive) UIPartActive(POPUP_TYPE::STAGE, true);
}

}  // namespace VOzizevode
