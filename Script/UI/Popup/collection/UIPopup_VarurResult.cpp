/*
 * Plays the show after a level-up or an exchange of cards for pieces. Each DataSetting prepares
 * its own texts and counts and then calls Begin, which sets up what both share and starts
 * Animation. That drains the gauge while the counters follow, celebrates, reveals the stat lines
 * one after another and at last shows the button. Until then Close does nothing.
 */
#include "Script/UI/Popup/collection/UIPopup_VarurResult.h"

#include "Engine/ui/Widget.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/tween/Tweens.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/lobby/collection/VarurProgress.h"
#include "Script/lobby/collection/VarurShowcase.h"
#include "Script/player/LocalText.h"
#include "Script/player/records/LobbyRecords.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

constexpr int kConfirmText = 900000396;
constexpr int kLevelUpText = 900003201;

// The share of the gauge that drains in each frame: about 50 frames for a full one, however many
// cards it stands for.
constexpr float kDrainStep = 0.02F;
constexpr float kStatLinePause = 0.2F;
constexpr float kClosingPause = 0.05F;
constexpr float kHalfTurn = 180;

/// Scaled up first, so that 2.3 - 2.2 reads 0.1.
float Gain(float from, float to) {
    constexpr float kScale = 1000;
    return (to * kScale - from * kScale) / kScale;
}

}  // namespace

// The lines are the first ones of FighterStats, so a count of 1 shows health alone.
int UIPopup_VarurResult::StatLinesOf(StatSet set) {
    switch (set) {
        case StatSet::Fighter: return kStatLineCount;
        case StatSet::Summoner:
        case StatSet::ManaSource: return 1;
    }
    // Reached when the table's number matches none of the kinds.
    return 0;
}

bool UIPopup_VarurResult::RegisterControls() {
    OnTap("btn_Back", [this] { Close(); });
    return true;
}

void UIPopup_VarurResult::Close() {
    // The button's visibility doubles as the sign that the show is over, and so holds back the
    // back key as well.
    if (FindControl("btn_Back")->IsActiveSelf()) SceneMgr::Instance().SendSceneEvent(SceneMsgID::VARUR_UPGRADE_CLOSE);
}

void UIPopup_VarurResult::DataSetting(const UI_VarurListInfo& data, const UnitLevelUpTable& tbUnitLevel,
                                      const UnitLevelUpTable& tbUnitNextLevel) {
    const std::vector<Stat> before = FighterStats(tbUnitLevel);
    const std::vector<Stat> after = FighterStats(tbUnitNextLevel);
    StatCount = StatLinesOf(static_cast<StatSet>(data.tbdata->m_nUIType));
    for (int line = 0; line < StatCount; ++line) {
        const float value = before[line].value;
        // Both lists have the same order, so a line number means the same stat in each. A rise
        // from 2.2 to 2.3 reads "2.2  + 0.1", with the gain in green.
        ShowStat(line, before[line], fmt::format("{:g}  + [00FF00FF]{:g}[-]", value, Gain(value, after[line].value)));
        // Transparent but still active: Animation fades the lines in.
        StatLine(line).GetComponent<Widget>()->alpha = 0;
    }

    Begin(data, tbUnitLevel.m_nNeedCardValue, /*isExchange=*/false);
    // Has to follow Begin, whose ShowVarur writes the new level there. The old one stays until the
    // gauge is empty.
    SetLabelTxt("txt_Level", LevelText(_level - 1));
    SetLabelTxt("txt_LevelUp", LocalText(kLevelUpText));
}

// StatCount keeps its initial 0 here, so Begin hides all the stat lines and Animation reveals
// none.
void UIPopup_VarurResult::DataSetting(WealthType _pieceGrade, int count, const UI_VarurListInfo& _varur,
                                      int beforPiceCount) {
    const GradeLook& look = kGradeLooks.at(ToInt(_pieceGrade) - ToInt(WealthType::PIECE_NORMAL));
    SetSpriteImg("img_PieceBG", look.pieceBack);
    SetSpriteImg("img_PieceIcon", look.pieceIcon);
    SetLabelTxt("txt_PieceName", LocalText(look.pieceText));
    FindControl("img_Dir")->SetLocalRotation(AngleAxis(kHalfTurn, kForward));
    MyPiceCount = beforPiceCount;
    Begin(_varur, count, /*isExchange=*/true);
}

// StatCount, and for an exchange MyPiceCount, must be set before this call, since it hides the
// unused lines and starts the routine that reads both.
void UIPopup_VarurResult::Begin(const UI_VarurListInfo& varur, int cards, bool isExchange) {
    _level = varur.udata->level;
    MaxCardCount = cards;
    m_isExchange = isExchange;
    ShowVarur(varur, "txt_Name");
    HideStatsFrom(StatCount);
    NodeAt("Center/Panel/Eff").SetActive(!isExchange);
    NodeAt("Center/Panel/EffPiece").SetActive(isExchange);
    UIObjectOnOff("img_PieceBG", isExchange);
    UIObjectOnOff("txt_PieceName", isExchange);
    UIObjectOnOff("txt_LevelUp", false);
    SetLabelTxt("txt_Back", LocalText(kConfirmText));
    UIObjectOnOff("btn_Back", false);
    StartRoutine(Animation());
}

void UIPopup_VarurResult::ShowCards(int cardsLeft) const {
    SetLabelTxt("txt_Exp", fmt::format("{}/{}", cardsLeft, MaxCardCount));
    // Every drained card counts as one piece: with 5 pieces before and 3 of 10 cards left, this
    // reads x12.
    SetLabelTxt("txt_PieceCount", fmt::format("x{}", MyPiceCount + MaxCardCount - cardsLeft));
}

Routine UIPopup_VarurResult::Animation() {
    // The counter steps only when the gauge passes one card's share of it.
    const float step = 1.0F / static_cast<float>(MaxCardCount);
    float gauge = 1;
    float nextMark = 1 - step;
    auto& bar = ComponentAt<ProgressBar>("Center/Panel/Panel/Exp");
    ShowCards(MaxCardCount);
    m_sound.Play(Sfx::CardGauge);
    while (gauge > 0) {
        if (gauge <= nextMark) {
            // Taken from the gauge and not from the marks passed: with 4 cards the first mark is
            // 0.75, and at 0.74 the product 2.96 is cut to 2. With 100 cards the marks, 0.01
            // apart, fall behind a gauge that loses 0.02 a frame, yet the count keeps up.
            ShowCards(static_cast<int>(static_cast<float>(MaxCardCount) * gauge));
            nextMark -= step;
        }
        gauge -= kDrainStep;
        bar.SetValue(std::max(gauge, 0.0F));
        co_await NextFrame();
    }
    // The gauge ends at zero or just below, where many cards could give a negative count, so the
    // counter is held at 0 and all the cards show as pieces.
    ShowCards(std::max(0, static_cast<int>(static_cast<float>(MaxCardCount) * gauge)));
    m_sound.Stop();

    if (!m_isExchange) {
        SetLabelTxt("txt_Level", LevelText(_level));
        UIObjectOnOff("txt_LevelUp", true);
    }
    Showcase().Celebrate();
    // Lines start 0.2 seconds apart, so a fighter's four take 0.8 seconds before the closing
    // pause.
    for (int line = 0; line < StatCount; ++line) {
        StatLine(line).GetComponent<AlphaTween>()->Restart();
        SoundMgr::Instance().PlaySFXUI(Sfx::StatLine);
        co_await Seconds(kStatLinePause);
    }
    co_await Seconds(kClosingPause);
    UIObjectOnOff("btn_Back", true);
}

}  // namespace VOzizevode
