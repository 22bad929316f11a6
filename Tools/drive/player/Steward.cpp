/*
 * Spends what a profile has earned and readies it for a chapter, by tapping the lobby's buttons
 * and reading the profile to learn what is due. Most jobs hand `While` a condition and an errand:
 * the errand taps, popups are closed, and the condition is read afresh, so a job ends when the
 * profile shows nothing left to do. The jobs share the screen, so their order matters: picking and
 * upgrading the deck rely on the tab that the piece exchange leaves open.
 */
#include "Tools/drive/player/Steward.h"

#include "Engine/core/Time.h"
#include "Script/UI/UIMgr.h"
#include "Script/lobby/collection/GradeLook.h"
#include "Script/lobby/collection/VarurProgress.h"
#include "Script/lobby/shop/Offers.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/tables/rows/AllTables.h"
#include "Tools/drive/Driver.h"

namespace Drive {

using namespace VOzizevode;

namespace {

constexpr double kToSettle = 0.7;
constexpr double kToEarnReward = 3.2;
constexpr double kPatience = 30;
constexpr int kMostErrands = 500;
constexpr int kMostSwipes = 12;
constexpr const char* kShopPage = "btn_menu0";
constexpr const char* kVarurPage = "btn_menu1";
constexpr const char* kStagePage = "btn_menu2";
constexpr const char* kAbilityPage = "btn_menu3";
// `Prepare` indexes this by the chapter's `m_nModType`, so the order must follow that type's
// values.
constexpr std::array kDifficultyButtons{"btn_Easy", "btn_Normal", "btn_Hard"};
// Tried in this order; the first that can be tapped is the only one used in a round of
// `ClosePopups`.
constexpr std::array kWaysOut{"btn_AdClose", "btn_Back", "UIPopup_GachaResult/btn_Exit", "UIPopup_TwoButton/btn_Two"};

CommonData& Profile() {
    return CommonData::Instance();
}

UserInfo& User() {
    return *Profile().gameUserInfo;
}

const UserInfo::Deck& Deck() {
    return User().dicDeck.at(Profile().CURR_DECK_NUM);
}

std::string CardOf(std::string_view list, const UnitData& varur) {
    return fmt::format("{}/{}", list, JTableHelper::GetUnitBaseTable(varur.unitId)->m_szResourceName);
}

/// A grade counts as a level and a half. A Varur that does not fight is worth nothing.
int Worth(const std::shared_ptr<UnitData>& varur) {
    // Doubling keeps the half level in whole numbers: level 4 of grade 2 gives 8 + 6 = 14, as much
    // as level 1 of grade 4 with 2 + 12. A null pointer is worth 0.
    const bool fights = varur && JTableHelper::GetUnitLevel(varur->unitId, varur->level)->m_nAtk > 0;
    return fights ? 2 * varur->level + 3 * JTableHelper::GetUnitBaseTable(varur->unitId)->m_nGrade : 0;
}

// An empty slot is worth 0, so it comes before a fighter. The deck must have at least one entry,
// because `std::ranges::min` needs one.
std::shared_ptr<UnitData> WeakestOfDeck() {
    return std::ranges::min(Deck(), {}, Worth);
}

// Starts from null, which is worth 0, so the result stays null when nobody outside the deck can
// fight.
std::shared_ptr<UnitData> BestOutsideDeck() {
    std::shared_ptr<UnitData> best;
    for (const auto& [id, varur] : User().dicInven) {
        if (!Profile().IsInCurrentDeck(id) && Worth(varur) > Worth(best)) best = varur;
    }
    return best;
}

bool CanAffordUpgrade(const UnitData& varur) {
    const auto progress = VarurProgress::Of(varur);
    return progress && progress->CanUpgrade() && progress->neededGold <= User().USER_GOLD;
}

bool CanAffordAbility() {
    const AbilityPriceTable* price = JTableHelper::GetAbilityPriceTable(AbilityPriceId(User().ABILITY_LEVEL));
    return price && User().ABILITY_LEVEL < User().MAX_ABILITY_LEVEL && price->m_nPrice <= User().USER_GOLD;
}

}  // namespace

// The deck is picked before it is upgraded, so that gold goes to its new members. Upgrades and
// abilities draw on the same gold, and upgrades have first claim.
void Steward::SpendWinnings() {
    m_driver.Wait(kToSettle);
    ClosePopups();
    TakeGifts();
    OpenBoxes();
    ExchangePieces();
    PickDeck();
    UpgradeDeck();
    BuyAbilities();
}

void Steward::Prepare(const ChapterTable& chapter) {
    ClosePopups();
    Tap(kStagePage);
    Tap(kDifficultyButtons.at(ToInt(chapter.m_nModType)));
    if (Profile().CURR_CHAPTER_ID() != chapter.m_nindex) {
        Tap("btn_Chapter");
        Tap(fmt::format("Chapter{}/btn_Select", chapter.m_nindex));
    }
    // Stamina is read again after each round, so one round need not be enough.
    While(
        "waiting for stamina", [&] { return User().USER_STAMINA < chapter.m_nUseEnergy; },
        [&] {
            m_driver.Execute(fmt::format("clock {}", Profile().staminaTime));
            m_driver.Execute("focus");
        });
}

void Steward::TakeGifts() {
    // `list` is both the button to tap and the name that a `Failure` gives when the gifts do not
    // run out.
    const auto take = [this](const char* list, const std::function<bool()>& hasGift) {
        While(list, hasGift, [&] {
            Tap(list);
            Tap("btn_Receive");
        });
    };
    Tap(kStagePage);
    take("btn_Level", [] { return Profile().LevelGiftRedDotCheck(); });
    take("btn_Box0", [] { return Profile().DirectionGiftCheck(eSelectDirType::LEFT); });
    take("btn_Box1", [] { return Profile().DirectionGiftCheck(eSelectDirType::RIGHT); });
}

// Gold is kept for upgrades and abilities.
void Steward::OpenBoxes() {
    const int rubies = KindOf(GACHA_BOX::PLATINUM_BOX)->Row()->m_nPriceRubyValue;
    const auto hasGoldBox = [] { return Profile().CAN_FREE_GOLD_GACHA || User().KEY_GOLD > 0; };
    const auto hasPlatinumBox = [rubies] {
        return Profile().CAN_FREE_PLATINUM_GACHA || User().KEY_PLATINUM > 0 || User().USER_DIA >= rubies;
    };
    Tap(kShopPage);
    While("opening gold boxes", hasGoldBox, [this] { Tap("btn_GoldBox"); });
    While("opening platinum boxes", hasPlatinumBox, [this] { Tap("btn_PlatinumBox"); });
}

void Steward::ExchangePieces() {
    Tap(kVarurPage);
    Tap("btn_ExchangeTab");
    for (const VARUR_GRADE grade : kVarurGrades) {
        const int cost = JTableHelper::GetAccountTable(PieceExchangeId(grade))->m_nPeiceChange;
        While(
            "exchanging pieces", [&] { return User().GetVarurPieceCount(grade) >= cost; },
            [&] { Tap(fmt::format("btn_{}Gacha", LookOf(grade).controlName)); });
    }
    // `PickDeck` and `UpgradeDeck` tap cards without opening a page themselves, so the Varur tab
    // must be showing when this returns.
    Tap("btn_VarurTab");
}

void Steward::PickDeck() {
    While(
        "picking the deck", [] { return Worth(BestOutsideDeck()) > Worth(WeakestOfDeck()); },
        [this] {
            // Both cards are chosen before the first tap, since the taps change what the two
            // searches would find. With 14 and 9 in the deck and 12 outside, the 12 replaces the
            // 9; then 9 is not above 12 and the loop ends.
            const std::string newcomer = CardOf("InvenVarur", *BestOutsideDeck());
            const auto leaver = WeakestOfDeck();
            Tap(newcomer);
            Tap(newcomer + "/btn_Use");
            // An empty slot has no card to tap.
            if (leaver) Tap(CardOf("VarurDeck", *leaver));
        });
}

void Steward::UpgradeDeck() {
    // `varur` refers into the deck itself, so an errand here must not add or remove members. Empty
    // slots are skipped by the null check.
    for (const auto& varur : Deck()) {
        While(
            "upgrading", [&] { return varur && CanAffordUpgrade(*varur); },
            [&] {
                const std::string card = CardOf("VarurDeck", *varur);
                Tap(card);
                Tap(card + "/btn_Upgrade");
                Tap("UIPopup_VarurInfo/btn_Upgrade");
            });
    }
}

void Steward::BuyAbilities() {
    Tap(kAbilityPage);
    While("buying abilities", CanAffordAbility, [this] { Tap("btn_AbilityUpgrade"); });
}

void Steward::While(std::string_view what, const std::function<bool()>& due, const std::function<void()>& errand) {
    for (int done = 0; due(); ++done) {
        // Exactly 500 errands are allowed; it fails only if one more is still due. This stops a
        // tap without effect from looping forever.
        if (done == kMostErrands) throw Failure(fmt::format("there is no end to {}", what));
        errand();
        ClosePopups();
    }
}

void Steward::Tap(std::string_view control) {
    // Twelve swipes allow thirteen attempts, the first of them before any scrolling.
    for (int swipes = 0; !m_hands.TryTap(control); ++swipes) {
        if (swipes == kMostSwipes) throw Failure(fmt::format("{} cannot be tapped", control));
        m_hands.ScrollTowards(control);
        m_driver.Wait(kToSettle);
    }
    m_driver.Wait(kToSettle);
}

void Steward::ClosePopups() {
    const double deadline = Time::PreciseNow() + kPatience;
    while (UIMgr::Instance().PeekCurrentPopup() || GPGSMgr::Instance().IsAdShowing()) {
        // Checked once a round, before any tap, so a round already begun is finished even if it
        // runs past the deadline.
        if (Time::PreciseNow() > deadline) {
            const UIPopupBase* top = UIMgr::Instance().PeekCurrentPopup();
            throw Failure(fmt::format("{} does not close", top ? top->UIID() : "a video"));
        }
        // The wait comes before the buttons are tried, so a video is not closed the moment it
        // appears.
        if (GPGSMgr::Instance().IsAdShowing()) m_driver.Wait(kToEarnReward);
        for (const char* button : kWaysOut) {
            if (m_hands.TryTap(button)) break;
        }
        m_driver.Wait(kToSettle);
    }
}

}  // namespace Drive
