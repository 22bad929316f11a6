/*
 * Copies the current user's figures into the top bar: labels are written through the UI object,
 * gauges are looked up by path under the panel. The row of the account level is checked before
 * anything is written, so without one the bar keeps what it showed.
 */
#include "Script/UI/Wallet.h"

#include <stdexcept>

#include "Engine/ui/controls/ProgressBar.h"
#include "Script/player/CommonData.h"
#include "Script/tables/rows/AccountTables.h"

namespace VOzizevode {

void ShowWallet(const UIBase& ui, const Node& panel, std::string_view levelLabel) {
    const UserInfo& user = *CommonData::Instance().gameUserInfo;
    if (!JTableHelper::GetAccountLevelTable(AccountLevelId(user.USER_LEVEL))) return;
    const auto fill = [&](std::string_view counter, float value) {
        const std::string path = fmt::format("{}/Progress Bar", counter);
        const Node* gauge = panel.Find(path);
        ProgressBar* bar = gauge ? gauge->GetComponent<ProgressBar>() : nullptr;
        // A missing gauge counts as a broken layout and throws. The labels written before that
        // point keep their new text.
        if (!bar) throw std::runtime_error(fmt::format("the top bar has no gauge at {}", path));
        bar->SetValue(value);
    };

    ui.SetLabelTxt(levelLabel, std::to_string(user.USER_LEVEL));
    fill("btn_Level", user.LevelShare());
    // Casting before the division keeps the fraction: 30 of 120 fills a quarter of the gauge.
    fill("btn_Stamina", static_cast<float>(user.USER_STAMINA) / static_cast<float>(user.USER_MAX_STAMINA));
    ui.SetLabelTxt("txt_Stamina", fmt::format("{}/{}", user.USER_STAMINA, user.USER_MAX_STAMINA));
    ui.SetLabelTxt("txt_Gold", std::to_string(user.USER_GOLD));
    ui.SetLabelTxt("txt_Dia", std::to_string(user.USER_DIA));
}

}  // namespace VOzizevode
