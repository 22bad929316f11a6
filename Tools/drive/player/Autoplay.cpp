/*
 * Plays a run by alternating between looking and acting: each turn of Play records progress, asks
 * whether to stop, then either lets the fighter act or answers the popup on top, and waits a
 * moment of game time. The public methods differ in the stop condition they pass to Play. Taps and
 * steering go through one shared pair of hands, and the result builds up in a member as stages
 * end.
 */
#include "Tools/drive/player/Autoplay.h"

#include "Engine/core/Time.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Tools/drive/Driver.h"

namespace Drive {

using namespace VOzizevode;

namespace {

/// About a person's reaction.
constexpr double kBetweenDecisions = 0.15;
// Seconds without any change of floor, wave or top popup before the run counts as stuck.
constexpr double kPatience = 180;
constexpr double kPatienceToEnter = 15;
/// Below this share of its health the avatar rests rather than trains, and refuses the fallen angel.
constexpr float kWeary = 0.6F;
constexpr int kReels = 3;
constexpr const char* kStagePageButton = "btn_menu2";

bool IsInRun() {
    return SceneMgr::Instance().CurrentSceneID() == SceneID::GAME;
}

/// Empty when none is open.
std::string TopPopup() {
    const UIPopupBase* top = UIMgr::Instance().PeekCurrentPopup();
    return top ? top->UIID().substr(UIMgr::kNamespace.size()) : "";
}

// With a maximum of 500, health of 299 is weary and 400 is not. Without an avatar the answer is
// no.
bool IsWeary() {
    const Unit* avatar = PlayerMgr::Instance().Avatar();
    return avatar && static_cast<float>(avatar->Health()) < kWeary * avatar->Stat(eStatAttr::MAX_HP);
}

bool IsCampFire(const std::shared_ptr<StageInfo>& stage) {
    return stage && stage->stageType == eStageEventType::CAMPFIRE;
}

}  // namespace

// Seed and frame count together make the whims repeatable for the same script, while a player
// created at a later frame gets different ones.
Autoplay::Autoplay(Driver& driver, Fighter::Effort effort)
    : m_driver(driver), m_fighter(m_hands, effort), m_whim(driver.Seed() + Time::FrameCount()) {}

Autoplay::Result Autoplay::PlayToTheEnd() {
    const double start = Time::PreciseNow();
    m_notedAt = start;
    Play([] { return false; });
    m_result.seconds = static_cast<int>(Time::PreciseNow() - start);
    return m_result;
}

void Autoplay::PlayUntil(std::string_view popup) {
    if (!Play([&] { return TopPopup() == popup; })) throw Failure(fmt::format("the run ended without {}", popup));
}

// Returns early if the run ends before the time is up, which is no failure here.
void Autoplay::PlayFor(double seconds) {
    const double end = Time::PreciseNow() + seconds;
    Play([&] { return Time::PreciseNow() >= end; });
}

bool Autoplay::Play(const std::function<bool()>& stops) {
    if (!IsInRun()) EnterRun();
    while (IsInRun()) {
        WatchProgress();
        // Asked before the popup is answered, so the popup that PlayUntil waits for is still open
        // when it returns. The stick is let go, or the avatar would walk on under the script's
        // next commands.
        if (stops()) {
            m_hands.Steer(Vec2(0));
            return true;
        }
        const std::string popup = TopPopup();
        if (popup.empty() || popup == "UIPopup_Timer") {
            m_fighter.Act();
        } else {
            m_hands.Steer(Vec2(0));
            Answer(popup);
        }
        // Only this wait lets the game move on; without it the loop would see the same state for
        // ever.
        m_driver.Wait(kBetweenDecisions);
    }
    return false;
}

void Autoplay::EnterRun() {
    if (SceneMgr::Instance().CurrentSceneID() != SceneID::LOBBY) throw Failure("a run is started from the lobby");
    const double deadline = Time::PreciseNow() + kPatienceToEnter;
    while (!IsInRun()) {
        if (Time::PreciseNow() > deadline) throw Failure("the chapter does not start; the top popup is " + TopPopup());
        // The start button may not be within reach yet; then the tap goes to the page button, and
        // the next round tries again a second later.
        if (!m_hands.TryTap("btn_Start")) m_hands.TryTap(kStagePageButton);
        m_driver.Wait(1);
    }
}

// Taps that miss are not reported: the popup stays on top, so the next decision tries again, and
// WatchProgress ends the run if nothing ever changes.
void Autoplay::Answer(std::string_view popup) {
    if (popup == "UIPopup_StageSelect") {
        ChooseRoad();
    } else if (popup == "UIPopup_VarurLevelUp") {
        TapAnyOf("btn_MyDeck", InGameMgr::kDeckSlots);
        // The first reel always offers one of the deck, whose next grade is worth more than a newcomer.
        m_hands.TryTap("btn_SelectButton0");
    } else if (popup == "UIPopup_DwarfShop") {
        TapAnyOf("btn_SelectButton", kReels);
    } else if (popup == "UIPopup_Campfire") {
        m_hands.TryTap(IsWeary() ? "btn_Sleep" : "btn_VarurUpgrade");
    } else if (popup == "UIPopup_FallenAngel") {
        // A weary avatar goes straight to "No"; otherwise "No" is only the way out when "Yes"
        // cannot be tapped.
        if (IsWeary() || !m_hands.TryTap("btn_Yes")) m_hands.TryTap("btn_No");
    } else if (popup == "UIPopup_BlackMarket") {
        m_hands.TryTap("btn_No");
    } else if (popup == "UIPopup_TwoButton") {
        m_hands.TryTap("btn_One");
    } else if (!m_hands.TryTap("btn_Close") && !m_hands.TryTap("btn_AdClose")) {
        m_hands.TryTap("btn_Exit");
    }
}

void Autoplay::ChooseRoad() {
    if (m_hands.TryTap("btn_FinalBoss")) return;
    const auto& here = WorldMgr::Instance().GameStageData.curStageInfo;
    // A weary avatar takes a camp fire on the left without a toss; in other cases a roll of 0 or 1
    // decides.
    const bool left = (IsWeary() && IsCampFire(here->leftStageInfo)) || m_whim.Range(0, 2) == 0;
    m_hands.TryTap(left ? "btn_Left" : "btn_Right");
}

void Autoplay::TapAnyOf(std::string_view prefix, int count) {
    // The upper end is excluded, so a count of 3 taps one of the buttons 0, 1 and 2.
    m_hands.TryTap(fmt::format("{}{}", prefix, m_whim.Range(0, count)));
}

void Autoplay::NoteStageDone() {
    const InGameMgr& run = InGameMgr::Instance();
    const Unit& avatar = *PlayerMgr::Instance().Avatar();
    m_result.stages.push_back(run.CurrentWaveGroupId);
    // The exchange returns the last mark and sets a new one, so each stage is timed from the end
    // of the one before.
    Log::Info("Autoplay: floor {}, stage {}, {:.0f} s, health {} of {}", m_result.floor, run.CurrentWaveGroupId,
              Time::PreciseNow() - std::exchange(m_notedAt, Time::PreciseNow()), avatar.Health(), avatar.MaxHealth());
}

void Autoplay::WatchProgress() {
    const InGameMgr& run = InGameMgr::Instance();
    const WorldMgr& world = WorldMgr::Instance();
    m_result.chapter = world.CurrentChapterId;
    m_result.floor = world.GameStageData.currentFloor;
    // The run forgets its result when the player leaves, which is a little before the lobby shows.
    if (run.CurrentWaveGroupId != 0) {
        // Success on an earlier floor is just a stage won; only on the last floor does it clear
        // the chapter.
        m_result.cleared =
            m_result.floor == world.GameStageData.maxStageCount && run.BattleResult == eStageResult::SUCCESS;
    }

    const bool isStageDone = m_result.cleared || TopPopup() == "UIPopup_StageSelect";
    // The popup stays up over several decisions, so the stage is noted only when the flag turns
    // from false to true.
    if (!std::exchange(m_isStageDone, isStageDone) && isStageDone) NoteStageDone();

    std::string progress =
        fmt::format("floor {}, wave {}, popup \"{}\"", m_result.floor, run.CurrentWaveCount, TopPopup());
    // The text is empty at first and so differs on the first call, which starts the clock of
    // patience.
    if (progress != m_progress) m_progressedAt = Time::PreciseNow();
    m_progress = std::move(progress);
    if (Time::PreciseNow() - m_progressedAt > kPatience) {
        throw Failure(fmt::format("the run is stuck at {} in stage {}", m_progress, run.CurrentWaveGroupId));
    }
}

}  // namespace Drive
