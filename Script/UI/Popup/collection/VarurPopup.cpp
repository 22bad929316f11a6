/*
 * Holds what the popups about a Varur share: its portrait, name, mana, level and grade, and a
 * block of numbered stat lines. A popup calls ShowVarur, fills lines from 0 with ShowStat and
 * hides the others with HideStatsFrom.
 */
#include "Script/UI/Popup/collection/VarurPopup.h"

#include "Script/lobby/collection/VarurProgress.h"
#include "Script/lobby/collection/VarurShowcase.h"
#include "Script/player/LocalText.h"
#include "Script/player/records/LobbyRecords.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kHealthText = 900000470;
constexpr int kAttackText = 900000471;
constexpr int kAttackSpeedText = 900000472;
constexpr int kMoveSpeedText = 900000473;

}  // namespace

// The order matters: callers take the first entry as health and match two levels' stats by
// position.
std::vector<VarurPopup::Stat> VarurPopup::FighterStats(const UnitLevelUpTable& level) {
    return {{kHealthText, "stat_health", static_cast<float>(level.m_nHp)},
            {kAttackText, "stat_attack", static_cast<float>(level.m_nAtk)},
            {kAttackSpeedText, "stat_attack_speed", level.m_fAtkMotionSec},
            {kMoveSpeedText, "stat_speed", level.m_fMoveSpeed}};
}

void VarurPopup::ShowVarur(const UI_VarurListInfo& varur, std::string_view nameLabel) const {
    SetLabelTxt(nameLabel, LocalText(varur.tbdata->m_nCharName));
    SetSpriteImg("img_Icon", varur.tbdata->m_szIconResourceName);
    SetLabelTxt("txt_Mana", std::to_string(varur.udata->summonCost));
    SetLabelTxt("txt_Level", LevelText(varur.udata->level));
    GradeImgSetting(GetSpriteImg("img_Grade"), varur.tbdata->m_nGrade);
    Showcase().Show(*varur.tbdata);
}

void VarurPopup::ShowStat(int line, const Stat& stat, std::string_view value) const {
    SetSpriteImg(fmt::format("img_StatIcon{}", line), stat.icon);
    SetLabelTxt(fmt::format("txt_StatTitle{}", line), LocalText(stat.titleText));
    SetLabelTxt(fmt::format("txt_StatValue{}", line), value);
}

// Only ever hides: a line hidden once is not shown again by ShowStat. With `line` at
// kStatLineCount nothing is hidden.
void VarurPopup::HideStatsFrom(int line) const {
    for (; line < kStatLineCount; ++line) StatLine(line).SetActive(false);
}

Node& VarurPopup::StatLine(int line) const {
    return NodeAt(fmt::format("Center/Stats/Stat{}", line));
}

VarurShowcase& VarurPopup::Showcase() const {
    // Searched for below the popup's root at each call. The result is dereferenced unchecked, so
    // the prefab must contain a VarurShowcase.
    return *UIROOT()->GetComponentInChildren<VarurShowcase>();
}

}  // namespace VOzizevode
