#pragma once

#include <vector>

#include "Script/UI/UIPopupBase.h"

namespace VOzizevode {

class VarurShowcase;
struct UI_VarurListInfo;
struct UnitLevelUpTable;

/// The base of the popups about one Varur: they show its card, its living figure and up to four lines of stats.
class VarurPopup : public UIPopupBase {
protected:
    static constexpr int kStatLineCount = 4;

    /// UnitBaseTable's `m_nUIType`.
    enum class StatSet { Fighter = 1, Summoner, ManaSource };

    struct Stat {
        int titleText;
        std::string_view icon;
        float value;
    };

    using UIPopupBase::UIPopupBase;

    /// Health, attack, attack speed and move speed.
    static std::vector<Stat> FighterStats(const UnitLevelUpTable& level);

    void ShowVarur(const UI_VarurListInfo& varur, std::string_view nameLabel) const;
    void ShowStat(int line, const Stat& stat, std::string_view value) const;
    /// Hides the stat lines from that one on.
    void HideStatsFrom(int line) const;
    Node& StatLine(int line) const;
    VarurShowcase& Showcase() const;
};

}  // namespace VOzizevode
