/*
 * Fills one prize card from a draw's result, with goods described by their WealthTable row and a
 * Varur by its UnitBaseTable row. The controls of the two kinds are switched first, then both
 * kinds pass through the same lambda for icon, name, count and grade.
 */
#include "Script/lobby/shop/PrizeCard.h"

#include "Engine/ui/Sprite.h"
#include "Script/player/LocalText.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ShopTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

// Goods are given this fixed grade for their background, as no grade is read from their row.
constexpr int kGoodsGrade = 1;

}  // namespace

void ShowPrize(const UIBase& ui, std::string_view suffix, const GachaData& result) {
    // With the suffix "3", "txt_Name" becomes "txt_Name3".
    const auto control = [suffix](std::string_view name) { return fmt::format("{}{}", name, suffix); };
    const auto show = [&](std::string_view iconControl, std::string_view icon, int nameText, int grade) {
        ui.SetSpriteImg(control(iconControl), icon);
        ui.SetLabelTxt(control("txt_Name"), fmt::format("{}\nx{}", LocalText(nameText), result.Count));
        UIBase::GradeImgSetting(ui.GetSpriteImg(control("img_GradeBG")), grade);
    };

    ui.UIObjectOnOff(control("img_ItemIcon"), !result.IsVarur());
    ui.UIObjectOnOff(control("img_VarurIcon"), result.IsVarur());
    ui.UIObjectOnOff(control("img_Mana"), result.IsVarur());
    if (!result.IsVarur()) {
        const WealthTable* goods = JTableHelper::GetWealthTable(result.SelectIdx);
        if (goods) show("img_ItemIcon", goods->m_szIconName, goods->m_nlocalTableIdx, kGoodsGrade);
        return;
    }

    const UnitBaseTable* unit = JTableHelper::GetUnitBaseTable(result.SelectIdx);
    if (!unit) return;
    show("img_VarurIcon", unit->m_szIconResourceName, unit->m_nCharName, unit->m_nGrade);
    // The mana shown is the cost at level 1, whatever level the player's own Varur has.
    if (const UnitLevelUpTable* level = JTableHelper::GetUnitLevel(unit->m_nindex, 1)) {
        ui.SetLabelTxt(control("txt_Mana"), std::to_string(level->m_nSummonCost));
    }
    // At most one of the two lights is on: this one for exactly EPIC, the next for grades above
    // it, neither for lower ones.
    ui.UIObjectOnOff(control("img_EpicLight"), unit->Grade() == VARUR_GRADE::EPIC);
    ui.UIObjectOnOff(control("img_LegendLight"), unit->Grade() > VARUR_GRADE::EPIC);
}

}  // namespace VOzizevode
