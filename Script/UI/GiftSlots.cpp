/*
 * Lays out a gift's goods over five slots: their number picks a pattern, and each slot marked x
 * takes the next of the goods.
 */
#include "Script/UI/GiftSlots.h"

#include "Engine/ui/Sprite.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ShopTables.h"

namespace VOzizevode {
namespace {

constexpr std::size_t kSlots = 5;
/// The slots that each number of kinds takes.
constexpr std::array<std::string_view, kSlots + 1> kTaken{".....", "..x..", ".x.x.", "x.x.x", "xx.xx", "xxxxx"};

}  // namespace

std::vector<Sprite*> ShowGiftSlots(const UIBase& ui, const Reward& gift) {
    // Two kinds give ".x.x.", so slots 1 and 3 show. Kinds beyond the fifth are left out.
    const std::string_view taken = kTaken[std::min(gift.goods.size(), kSlots)];
    std::vector<Sprite*> icons;
    auto next = gift.goods.begin();
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const bool used = taken[slot] == 'x';
        Sprite* icon = ui.GetSpriteImg(fmt::format("img_GiftIcon{}", slot));
        if (!icon) continue;
        icon->GetNode().Parent()->SetActive(used);
        if (!used) continue;

        // Each pattern has as many x as its index, so `next` cannot run past the goods.
        const auto [type, amount] = *next++;
        const WealthTable* goods = JTableHelper::GetWealthTable(type);
        icon->SetSpriteName(goods ? goods->m_szIconName : "");
        icon->ResizeToNative();
        ui.SetLabelTxt(fmt::format("txt_Gift{}", slot), fmt::format("x{}", amount));
        icons.push_back(icon);
    }
    return icons;
}

}  // namespace VOzizevode
