#include "Tools/drive/player/Monkey.h"

#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "Engine/ui/Label.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/LocalText.h"
#include "Script/player/save/SaveRecords.h"
#include "Services/Platform.h"
#include "Tools/drive/Controls.h"
#include "Tools/drive/Driver.h"

namespace Drive {

using namespace VOzizevode;
using Services::Outage;

namespace {

constexpr int kQuitQuestionText = 900000478;
constexpr double kPatience = 600;
// Products, readiness and the remote settings are asked for only while the game loads, which it does not again here.
constexpr std::array kOutages{Outage::Store,    Outage::SignIn,       Outage::Achievements, Outage::Ads,
                              Outage::Purchase, Outage::Verification, Outage::Analytics};
constexpr std::array kClockJumps{-90'000, -400, 60, 400, 4'000, 90'000, 300'000};

SceneID CurrentScene() {
    return SceneMgr::Instance().CurrentSceneID();
}

/// The lobby asks whether to quit; the title may offer to at any moment, between a press and its release.
bool CouldQuit() {
    if (CurrentScene() == SceneID::INTRO) return true;
    const auto* dialog = dynamic_cast<UIPopup_TwoButton*>(UIMgr::Instance().PeekCurrentPopup());
    return dialog && dialog->GetLabelTxt("txt_info")->Text() == LocalText(kQuitQuestionText);
}

/// Nothing lies over the lobby: no popup, no overlay, none of the services' sheets.
bool IsAtRest() {
    if (CurrentScene() != SceneID::LOBBY || UIMgr::Instance().PeekCurrentPopup()) return false;
    try {
        Controls::Reach("btn_menu0");
        return true;
    } catch (const Failure&) {
        return false;
    }
}

void CheckBalances(UserInfo& user) {
    for (int goods = ToInt(WealthType::STAMINA); goods <= ToInt(WealthType::PIECE_LEGEND); ++goods) {
        const int* balance = user.Balance(static_cast<WealthType>(goods));
        if (balance && *balance < 0) throw Failure(fmt::format("the balance of {} is {}", goods, *balance));
    }
    for (const auto& [id, varur] : user.dicInven) {
        if (varur->cardCount < 0) throw Failure(fmt::format("Varur {} has {} cards", id, varur->cardCount));
    }
}

/// The records of what the player has and has earned, each with what saves it. The chosen difficulty, which shares a
/// record with the chapters, is kept only when a chapter is saved.
constexpr std::pair<const char*, void (CommonData::*)()> kRecords[]{
    {SaveKey::Goods, &CommonData::SaveGoods},
    {SaveKey::Inven, &CommonData::SaveInven},
    {SaveKey::Deck, &CommonData::SaveDeck},
    {SaveKey::Ability, &CommonData::SaveAbility},
    {SaveKey::User, &CommonData::SaveUserData},
    {SaveKey::SelectCount, &CommonData::SaveSelectCount},
    {SaveKey::Package, &CommonData::SavePackageShop},
    {SaveKey::AccountGift, &CommonData::SaveAccountGift},
    {SaveKey::DirectionGift, &CommonData::SaveDirGift},
    {SaveKey::Option, &CommonData::SaveOption},
};

/// Saving once more must change nothing. The record was saved when the monkey began, so it must be there.
void CheckSaved(const std::string& key, void (CommonData::*save)()) {
    const auto& store = Services::GetPlatform().store;
    const auto before = store->GetString(key);
    (CommonData::Instance().*save)();
    const auto after = store->GetString(key);
    if (!before) throw Failure(fmt::format("{} is no longer saved, but is {}", key, after.value_or("")));
    if (before != after) throw Failure(fmt::format("{} is saved as {}, but is {}", key, *before, after.value_or("")));
}

void CheckProfile() {
    UserInfo* user = CommonData::Instance().gameUserInfo.get();
    if (!user) return;
    CheckBalances(*user);
    if (!IsAtRest()) return;
    for (const auto& [key, save] : kRecords) CheckSaved(key, save);
}

}  // namespace

Monkey::Monkey(Driver& driver) : m_driver(driver), m_whim(driver.Seed() + Time::FrameCount()) {}

void Monkey::Play(double seconds) {
    // Saving again proves something only of records in the game's own spelling, which a script's may not be.
    if (CommonData& profile = CommonData::Instance(); profile.gameUserInfo) {
        for (const auto& [key, save] : kRecords) (profile.*save)();
    }
    const double end = Time::PreciseNow() + seconds;
    while (Time::PreciseNow() < end) {
        Act();
        // Mostly hasty, now and then long enough for an animation or an advertisement to end.
        Wait(m_whim.Range(0, 10) == 0 ? m_whim.Range(1.0F, 4.0F) : m_whim.Range(0.0F, 0.4F));
        CheckProfile();
    }
    for (const Outage outage : kOutages) Services::GetPlatform().outages.End(outage);
    ReturnToLobby();
    CheckProfile();
}

void Monkey::Act() {
    const int roll = m_whim.Range(0, 100);
    const auto anyOf = [this](const auto& list) { return list[m_whim.Range(0, static_cast<int>(list.size()))]; };
    if (CurrentScene() == SceneID::GAME && roll < 25) {
        FightAWhile();
    } else if (roll < 72) {
        TapAButton();
    } else if (roll < 78) {
        Tap(AnyPixel());
    } else if (roll < 86) {
        const Vec2 from = AnyPixel();
        const Vec2 to = AnyPixel();
        if (!CouldQuit()) m_hands.Stroke(from, to, m_whim.Range(2, 30));
    } else if (roll < 93) {
        m_driver.Execute("back");
    } else if (roll < 95) {
        Leave();
    } else if (roll < 97) {
        m_driver.Host().JumpWallClock(anyOf(kClockJumps));
    } else if (roll < 98) {
        Services::GetPlatform().outages.Begin(anyOf(kOutages));
    } else {
        for (const Outage outage : kOutages) Services::GetPlatform().outages.End(outage);
    }
}

void Monkey::TapAButton() {
    const std::vector<Vec2> buttons = Controls::ReachableButtons();
    if (buttons.empty()) return;
    const Vec2 pixel = buttons[m_whim.Range(0, static_cast<int>(buttons.size()))];
    Tap(pixel);
    if (m_whim.Range(0, 3) == 0) Tap(pixel);
}

void Monkey::Tap(Vec2 pixel) {
    if (CouldQuit()) {
        if (!m_hands.TryTap("btn_One")) m_hands.TryTap("btn_Touch");
    } else {
        m_hands.Stroke(pixel, pixel, 0);
    }
}

/// Now and then the player is away for a while, and the clock may have moved when the game has the focus again.
void Monkey::Leave() {
    if (m_whim.Range(0, 2) == 0) return m_driver.Execute("focus");
    auto& runtime = m_driver.Host().GetRuntime();
    System<Input>().QueueCancel();
    runtime.SetFocus(false);
    Wait(m_whim.Range(0.1F, 8.0F));
    if (m_whim.Range(0, 2) == 0) m_driver.Host().JumpWallClock(m_whim.Range(60, 20'000));
    runtime.SetFocus(true);
    m_driver.Step();
}

/// Time passes; the game must not have ended meanwhile, for time would then stand still.
void Monkey::Wait(double seconds) {
    m_driver.Wait(seconds);
    if (m_driver.Host().GetRuntime().IsQuitRequested()) throw Failure("the game quit");
}

/// Taps alone would never get past a run's first floor.
void Monkey::FightAWhile() {
    constexpr int kDecisions = 60;
    for (int i = 0; i < kDecisions && CurrentScene() == SceneID::GAME && !UIMgr::Instance().PeekCurrentPopup(); ++i) {
        m_fighter.Act();
        Wait(0.15);
    }
    m_hands.Steer(Vec2(0));
}

Vec2 Monkey::AnyPixel() {
    return Vec2{m_whim.Value(), m_whim.Value()} * Vec2(System<Screen>().Size());
}

void Monkey::ReturnToLobby() {
    const double deadline = Time::PreciseNow() + kPatience;
    while (!IsAtRest()) {
        if (Time::PreciseNow() > deadline) {
            m_driver.Execute("state");
            throw Failure("the lobby cannot be reached");
        }
        if (m_whim.Range(0, 2) == 0) m_driver.Execute("back");
        if (!IsAtRest()) TapAButton();
        Wait(0.7);
    }
}

}  // namespace Drive
