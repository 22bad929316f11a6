// What the run has won so far: its experience, its gold, and the counters of keys, pieces and cards.

#include <algorithm>
#include <optional>

#include "Engine/particles/ParticleSystem.h"
#include "Engine/ui/controls/ProgressBar.h"
#include "Engine/ui/layout/TableLayout.h"
#include "Script/UI/hud/UI_InGame.h"
#include "Script/framework/sound/SoundIds.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/UnitTables.h"

namespace VOzizevode {
namespace {

// Counted per frame and not per second: an empty gauge needs about 50 frames to fill, whatever
// their length.
constexpr float kFillPerFrame = 0.02F;
// Seconds the finished gauge stands still before the callback is made.
constexpr float kRestAfterFill = 0.5F;

// A level counted from 1, and the share of the way from its start to the next threshold.
struct RunLevel {
    int level;
    float fill;
};

/// Past the last threshold it is the top level, full. Nothing when the chapter has no thresholds.
std::optional<RunLevel> LevelOf(int exp) {
    const ChapterTable* chapter = JTableHelper::GetChapterTable(WorldMgr::Instance().CurrentChapterId);
    const auto* row = chapter ? JTableHelper::GetCharacterLevelTable(chapter->m_nCharacterExpIdx) : nullptr;
    if (!row) return std::nullopt;

    int level = 0;
    int start = 0;
    // Thresholds are running totals and not amounts per level. With 100 and 250, an experience of
    // 160 is level 2 with (160 - 100) / (250 - 100) = 0.4, and from 250 on it is level 2 and full.
    for (const int end : row->m_nNeedExpLevel) {
        ++level;
        if (exp < end) return RunLevel{level, static_cast<float>(exp - start) / static_cast<float>(end - start)};
        start = end;
    }
    return RunLevel{level, 1};
}

// A unit won twice counts twice, and an id without a base row counts towards no grade.
int CardsOfGrade(const ChapterRewardInfo& won, int grade) {
    return static_cast<int>(std::ranges::count_if(won.listCurIngameGetVarurIds, [grade](int unitId) {
        const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unitId);
        return row && row->m_nGrade == grade;
    }));
}

std::string CounterName(int counter) {
    return fmt::format("txt_DropItem{}", counter);
}

}  // namespace

void UI_InGame::BindRewards() {
    _expSlider = &ComponentAt<ProgressBar>("Camera/Top/Panel/img_ExpBg");
    _expSlider->SetValue(0);
    ExpEff = &ComponentAt<ParticleSystem>("Camera/Top/Panel/img_ExpBg/ExpEff/LevelUpEff");
    ExpEff->Stop();
    UI_GoldSetting(0);
    ChapterRewardUIInit();
}

void UI_InGame::ShowLevel(int level) {
    SetLabelTxt("txt_Level", fmt::format("Lv{}", level));
}

// Jumps straight to the value without the animation. When no thresholds are found, the gauge and
// the level stay as they are.
void UI_InGame::SetExpGauge(int _exp) {
    const std::optional<RunLevel> reached = LevelOf(_exp);
    if (!reached) return;
    _expSlider->SetValue(reached->fill);
    _curLevel = reached->level;
    ShowLevel(_curLevel);
}

void UI_InGame::ExpGaugeAnimation(int _exp, std::function<void(bool)> _callback) {
    // Without thresholds the present level and fill stand in, so the routine still runs, moves
    // nothing and makes its callback.
    const RunLevel reached = LevelOf(_exp).value_or(RunLevel{_curLevel, _expSlider->Value()});
    // The new level is stored at once, while the label climbs to it inside the routine. The
    // routine therefore gets the old level as its start.
    const int before = std::exchange(_curLevel, reached.level);
    StartRoutine(ExpAnimationProcess(before, reached.level - before, reached.fill, std::move(_callback)));
}

Routine UI_InGame::ExpAnimationProcess(int level, int levelUps, float fill, std::function<void(bool)> callback) {
    m_gaugeSound.Play();
    // The gauge fills once per level gained: going from level 2 to 4 it reaches the end twice, and
    // each time the label goes up by one and the gauge starts again from 0.
    while (levelUps > 0) {
        _expSlider->SetValue(_expSlider->Value() + kFillPerFrame);
        if (_expSlider->Value() >= 1) {
            SoundMgr::Instance().PlaySFXUI(Sfx::RunLevelUp);
            _expSlider->SetValue(0);
            ShowLevel(++level);
            ExpEff->Play();
            --levelUps;
        }
        co_await NextFrame();
    }
    // Stops before a step would reach the goal, and the line after the loop sets the exact value.
    // Towards 0.41 the steps end at 0.40. A goal below the present value is set directly.
    while (_expSlider->Value() + kFillPerFrame < fill) {
        _expSlider->SetValue(_expSlider->Value() + kFillPerFrame);
        co_await NextFrame();
    }
    _expSlider->SetValue(fill);
    m_gaugeSound.Stop();
    co_await Seconds(kRestAfterFill);
    // By now the sound has stopped and the rest has passed. The rest also keeps the callback from
    // coming while ExpGaugeAnimation is still running. An empty callback is skipped.
    if (callback) callback(true);
}

void UI_InGame::UI_GoldSetting(int _gold) {
    SetLabelTxt("txt_Gold", std::to_string(_gold));
}

void UI_InGame::ChapterRewardUIInit() {
    for (int counter = 0; counter < kRewardCounters; ++counter) {
        const Node* label = FindControl(CounterName(counter));
        DropResultObj[counter] = label ? label->Parent() : nullptr;
        // The parent is switched and not the label alone, so whatever else belongs to the counter
        // disappears with it.
        if (label) label->Parent()->SetActive(false);
    }
    ChapterResuiltTable = &ComponentAt<TableLayout>("Camera/Top/Panel/DropItem");
}

// The order of the counts has to match the numbers in the label names: 0 to 2 are the keys, 3 to 6
// the pieces from index 3 down to 0, and 7 to 10 the cards from grade 4 down to 1.
void UI_InGame::ChapterRewardUISetting() {
    const ChapterRewardInfo& won = InGameMgr::Instance().chapterReward;
    const auto& pieces = won.curIngameGetPiece;
    // clang-format off
    const std::array<int, kRewardCounters> counts{
        won.curIngameGetKeyResurrection, won.curIngameGetKeyGold, won.curIngameGetKeyPlatinum,
        pieces[3], pieces[2], pieces[1], pieces[0],
        CardsOfGrade(won, 4), CardsOfGrade(won, 3), CardsOfGrade(won, 2), CardsOfGrade(won, 1)};
    // clang-format on
    for (int counter = 0; counter < kRewardCounters; ++counter) {
        // A count of 0 does not hide a counter. It stays as it was, which is hidden from
        // ChapterRewardUIInit on until it has something to show.
        if (counts[counter] <= 0 || !DropResultObj[counter]) continue;
        SetLabelTxt(CounterName(counter), std::to_string(counts[counter]));
        DropResultObj[counter]->SetActive(true);
    }
    // Comes after the loop, because counters that have just been switched on need a place in the
    // table.
    ChapterResuiltTable->Reposition();
}

}  // namespace VOzizevode
