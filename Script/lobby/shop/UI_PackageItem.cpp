/*
 * Fills the offer of a package from its ShopTable row and passes a tap on to the lobby.
 * DataSetting() must run first, since it stores the id that Click() orders and connects the
 * button. The contents are gathered into one list, then laid out in a centred row of slots.
 */
#include "Script/lobby/shop/UI_PackageItem.h"

#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/Button.h"
#include "Script/UI/UI_Lobby.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/player/LocalText.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {
namespace {

constexpr int kSlotCount = 4;
constexpr float kSlotPitch = 180;
constexpr float kSlotY = -10;

struct Content {
    std::string_view icon;
    int amount;
};

// The drop table's entry comes first, under the package's own icon, then the goods. `m_nWealthIdx`
// and `m_nWealthValue` run in parallel, and an index without a WealthTable row takes no slot.
std::vector<Content> ContentsOf(const ShopTable& package) {
    std::vector<Content> contents;
    if (package.m_nDropTableIdx != 0) contents.push_back({package.m_szIconName, package.m_nDropTableValue});
    for (std::size_t i = 0; i < package.m_nWealthIdx.size(); ++i) {
        const WealthTable* goods = JTableHelper::GetWealthTable(package.m_nWealthIdx[i]);
        if (goods) contents.push_back({goods->m_szIconName, package.m_nWealthValue[i]});
    }
    return contents;
}

void Write(const Node& root, std::string_view path, std::string_view text) {
    root.Find(path)->GetComponent<Label>()->SetText(text);
}

}  // namespace

void UI_PackageItem::DataSetting(int idx) {
    ShopIdx = idx;
    Node& offer = GetNode();
    offer.GetComponent<Button>()->onClick.Set(this, &UI_PackageItem::Click);

    // The row is dereferenced directly, so `idx` must be the id of a ShopTable row.
    const ShopTable& tb = *JTableHelper::GetShopTable(idx);
    Write(offer, "Panel/TitleBg/txt_PachageTitle", LocalText(tb.m_nGoodsTitleLocalInx));
    Write(offer, "body/txt_packageInfo", LocalText(tb.m_nGoodsDescLocalInx));
    Write(offer, "body/txt_PackageItemCost", PriceLabel(tb));

    const std::vector<Content> contents = ContentsOf(tb);
    const auto used = static_cast<int>(contents.size());
    for (int i = 0; i < kSlotCount; ++i) {
        Node& slot = *offer.Find(fmt::format("body/item{}", i));
        slot.SetActive(i < used);
        if (i >= used) continue;
        // Centres the used slots around x = 0: two stand at -90 and 90, three at -180, 0 and 180.
        slot.SetLocalPosition({kSlotPitch * static_cast<float>(2 * i + 1 - used) / 2, kSlotY, 0});
        Sprite& icon = *slot.Find("img_PackageItemIcon")->GetComponent<Sprite>();
        icon.SetSpriteName(contents[i].icon);
        // Comes after the name is set, because the native size is that of the sprite now shown.
        icon.ResizeToNative();
        Write(slot, "txt_PackageItemInfo", fmt::format("x{}", contents[i].amount));
    }
}

void UI_PackageItem::Click() {
    SoundMgr::Instance().PlaySFXUI(Sfx::Click);
    // Without a current lobby a tap plays its sound and orders nothing.
    if (UI_Lobby* lobby = UI_Lobby::Current()) lobby->BuyPackage(ShopIdx);
}

}  // namespace VOzizevode
