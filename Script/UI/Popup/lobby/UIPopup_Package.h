#pragma once

#include <vector>

#include "Script/UI/UIPopupBase.h"
#include "Script/player/Gacha.h"
#include "Script/tables/JTableHelper.h"

namespace VOzizevode {

struct GoodsEffectInfo;

/// Lists what a package has given. All of it is granted already, also what finds no slot here.
class UIPopup_Package final : public UIPopupBase {
public:
    static constexpr int kSlotCount = 8;

    UIPopup_Package() : UIPopupBase(10) {}

    /// Shows the package's draws and then its goods, which fly to the top bar.
    void DataSetting(const ShopTable& tb, std::vector<GachaData> results);
    /// Shows results under no title.
    void DataSetting(const std::vector<GachaData>& results);
    void OnBackKey() override { ClosePopup(); }

private:
    bool RegisterControls() override;
    /// Returns where the listed goods stand.
    GoodsEffectInfo ItemSetting(const std::vector<GachaData>& results);
};

}  // namespace VOzizevode
