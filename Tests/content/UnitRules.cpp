// The rules of the unit tables.

#include <map>

#include "Engine/animation/AnimationClip.h"
#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Engine/scene/TemplateSource.h"
#include "Script/player/UserInfo.h"
#include "Tests/content/ContentCheck.h"
#include "Tests/content/UnitLinks.h"

namespace VOzizevode {
namespace {

constexpr int kLoop = 2;  ///< AnimationTable's WrapMode.

// False for a missing row, so callers let an id of 0 pass before they ask.
bool Loops(int animationId) {
    const auto* animation = JTableHelper::GetAnimationTable(animationId);
    return animation && animation->m_nWrapMode == kLoop;
}

/// Whether a state that waits for this clip ever ends.
bool Ends(int animationId) {
    const auto* animation = JTableHelper::GetAnimationTable(animationId);
    // Not the opposite of Loops: modes 0 and 1 end, 2 loops, and a higher mode does neither.
    return animation && animation->m_nWrapMode < kLoop;
}

TEST_F(Content, ANewPlayerHasAnAvatarAndAFullDeck) {
    check.ExpectRow<UnitBaseTable>(kAvatarUnitId);
    const auto* deck =
        JTableHelper::GetDeckTable(JTableHelper::GetAccountTable(TABLE_IDX::ACCOUNT_TABLE)->m_nDefaultDeckIdx);
    // Stops the test, because the loop reads the deck.
    ASSERT_TRUE(deck);
    // Only the first kDeckSize slots are judged; the later ones may be empty.
    for (const int id : std::span(deck->m_nUnitIdx).first(UserInfo::kDeckSize)) {
        const auto* unit = JTableHelper::GetUnitBaseTable(id);
        check.Expect(unit && unit->m_nCharacterType == CHARACTER_TYPE::VARUR, *deck, "UnitIdx",
                     "must start with five Varur");
    }
}

TEST_F(Content, UnitsHaveTheirAssets) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        // TemplateOf gives the whole path, so the folder is left empty.
        check.ExpectTemplate(unit, "ResourceName", "", TemplateOf(unit, false));
        check.ExpectTemplate(unit, "AniResourceName", "", TemplateOf(unit, true));
        check.ExpectSprite(unit, "IconResourceName", unit.m_szIconResourceName);
    }
}

TEST_F(Content, TheCastHasItsNamesPortraitsAndLevels) {
    using enum CHARACTER_TYPE;
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        const CHARACTER_TYPE type = unit.m_nCharacterType;
        check.Expect(unit.m_nCharName > 0, unit, "CharName", "is missing");
        // An NPC needs a name and nothing more from this rule.
        if (type == NPC) continue;
        const bool isPictured = type == PLAYER || type == VARUR || type == ENEMY_VARUR || type == BOSS_VARUR;
        // Types that are not pictured may leave the icon empty. Whether a named icon exists is
        // checked in UnitsHaveTheirAssets.
        check.Expect(!isPictured || !unit.m_szIconResourceName.empty(), unit, "IconResourceName", "is missing");
        // Asks for each level in turn, so a gap in the middle is found and named.
        for (int level = 1; level <= kMaxVarurLevel; ++level) {
            check.Expect(JTableHelper::GetUnitLevel(unit.m_nindex, level), unit, "UnitStatusIdx",
                         "lacks level " + std::to_string(level));
        }
    }
}

TEST_F(Content, UnitsHaveTheClipsThatTheirRowsName) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        // A template that does not exist is reported by UnitsHaveTheirAssets; here there would be
        // nothing to load.
        if (!Resources::Exists(TemplateOf(unit, true), ".json")) continue;
        // Includes are resolved first, so clips that a template takes from another one count as
        // its own.
        const auto clips = LoadWithIncludes(TemplateOf(unit, true))["animList"]["clips"].As<ClipSet>();
        for (const int id : AnimationsOf(unit)) {
            const auto* animation = JTableHelper::GetAnimationTable(id);
            // Ids without an animation row are skipped, since this rule is about clips that a row
            // does name.
            if (!animation || clips.Find(animation->m_szAnimID)) continue;
            check.Expect(false, unit, "AniResourceName", "lacks the clip " + animation->m_szAnimID);
        }
    }
}

TEST_F(Content, UnitsOutliveTheirSummoningAndFitItsFormation) {
    constexpr int kSummonPoints = 5;
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType == CHARACTER_TYPE::NPC) continue;
        // Reads the column itself, because GradesOf leaves out empty slots and would hide the very
        // gap that is looked for.
        check.Expect(!std::ranges::count(unit.m_nGradeIndex, 0), unit, "GradeIndex", "lacks a row: it dies at once");
    }
    for (const auto& grade : AllRows<UnitGradeTable>()) {
        check.Expect(grade.m_nAliveSec > 0, grade, "AliveSec", "kills it at once; 9999 is no life time");
        check.Expect(grade.m_nSummonCount >= 1 && grade.m_nSummonCount <= kSummonPoints, grade, "SummonCount",
                     "is not from 1 to 5");
    }
}

TEST_F(Content, OnlyBuildingsLackSight) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        // A unit with sight 0 passes if its MoveYN is 0 and fails if it moves.
        check.Expect(Fights(unit) || unit.m_nMoveYN == 0, unit, "Sight", "makes a building of a unit that moves");
    }
}

TEST_F(Content, StatesLoopOrEndAsTheirUnitsExpect) {
    for (const auto& states : AllRows<UnitStateTable>()) {
        for (const auto& [column, id] :
             {std::pair{"idle", states.m_nidle}, {"move", states.m_nmove}, {"stun", states.m_nstun}}) {
            // An id of 0 means that the state has no clip, which is allowed here.
            // UnitsHaveTheStatesThatTheyEnter judges which states a unit cannot do without.
            check.Expect(id == 0 || Loops(id), states, column, "must loop");
        }
        // The recall column has two clips, so it is listed once for each.
        for (const auto& [column, id] : {std::pair{"attack", states.m_nattack},
                                         {"die", states.m_ndie},
                                         {"hit", states.m_nhit},
                                         {"appear", states.m_nappear},
                                         {"rushAttack", states.m_nrushAttack},
                                         {"recall", states.m_nrecall[0]},
                                         {"recall", states.m_nrecall[1]}}) {
            check.Expect(id == 0 || Ends(id), states, column, "never ends");
        }
    }
}

TEST_F(Content, UnitsHaveTheStatesThatTheyEnter) {
    using enum CHARACTER_TYPE;
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType == NPC) continue;
        const auto expect = [&](bool holds, std::string_view fault) {
            return check.Expect(holds, unit, "StateTableidx", fault);
        };
        const auto* states = JTableHelper::GetUnitStateTable(unit.m_nStateTableidx);
        // The checks below read the state row, so a unit without one is left after this fault.
        if (!expect(states, "is missing")) continue;

        expect(states->m_ndie > 0, "has no die clip: it never leaves the field");
        // HasEvent is false for a missing animation too, so a fighter without any attack clip gets
        // the same fault.
        expect(!Fights(unit) || HasEvent(states->m_nattack, "Attack"), "has an attack that never lands");
        const bool summons = unit.m_nCharacterType == PLAYER || unit.m_nCharacterType == BOSS_VARUR;
        // Only the player and the boss Varur need recall clips, and then no slot may be 0.
        expect(!summons || !std::ranges::count(states->m_nrecall, 0), "needs both recall clips");
    }
}

TEST_F(Content, NoUnitPlaysOneClipFromTwoRows) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        // AnimationsOf returns a set, so one id cannot count twice. A count above 1 means
        // different rows: if rows 10 and 11 both name one clip, the second raises its count to 2
        // and is reported.
        std::map<std::string, int> rowsByClip;
        for (const int id : AnimationsOf(unit)) {
            const auto* animation = JTableHelper::GetAnimationTable(id);
            if (!animation || ++rowsByClip[animation->m_szAnimID] == 1) continue;
            check.Expect(false, unit, "GradeIndex", "mixes the events of two rows on " + animation->m_szAnimID);
        }
    }
}

TEST_F(Content, AttacksReachWhatTheyAimAt) {
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (!Fights(unit)) continue;
        if (unit.m_nAtkType == eAttackType::LONG_ATTACK) {
            for (const auto* grade : GradesOf(unit)) {
                // Each grade has its own projectile, so one unarmed grade is found among armed
                // ones.
                check.Expect(grade->m_nProjectileType > 0, *grade, "ProjectileType", "leaves a shooter unarmed");
            }
            // The rule below is for melee attacks, so shooters are done here.
            continue;
        }
        // A melee unit that goes for ground targets alone has no flyers to miss.
        if (unit.m_nAttackableType == eAttackableType::GROUND) continue;
        for (int number = 1; number <= kMaxVarurLevel; ++number) {
            const auto* level = JTableHelper::GetUnitLevel(unit.m_nindex, number);
            if (!level) continue;
            // The comparison relies on the order of eAttackOption: options after SPLASH fail, and
            // so does a distance other than 0.
            check.Expect(level->m_nAtkOption <= eAttackOption::SPLASH && level->m_fAtkOptionDistance == 0, *level,
                         "AtkOption", "of a melee attack never hits the flyers that the unit goes for");
        }
    }
}

TEST_F(Content, BodiesStandInTheWayOfArrows) {
    // The same height at which HasClosedBoundary casts its rays for arrows.
    constexpr float kArrowHeight = 1;
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType == CHARACTER_TYPE::NPC || !Resources::Exists(TemplateOf(unit, false), ".json"))
            continue;
        const auto height = LoadWithIncludes(TemplateOf(unit, false))["characterController"]["height"].As<float>();
        // A body of exactly 1 fails, because it must rise above the arrow's path.
        check.Expect(height > kArrowHeight, unit, "ResourceName", "is so low that arrows pass over it");
    }
}

TEST_F(Content, CardsHaveWhatTheirPopupsShow) {
    constexpr int kFighterCard = 1;
    for (const auto& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType != CHARACTER_TYPE::VARUR) continue;
        check.Expect(
            unit.m_nCharacterLocal > 0 && unit.m_nATKTargetLocal > 0 && !std::ranges::count(unit.m_nUpGradeLocal, 0),
            unit, "CharacterLocal", "or another text of its card is missing");
        // One price is enough, in coins or in rubies.
        check.Expect(unit.m_nPriceCoin > 0 || unit.m_nPriceRuby > 0, unit, "PriceCoin", "gives its card away");
        // A fighter's card needs no skill. For the other cards the first skill slot must be filled
        // at each grade, not just at the lowest.
        if (unit.m_nUIType == kFighterCard) continue;
        for (const auto* grade : GradesOf(unit)) {
            check.Expect(grade->m_nSkillTableIdx[0] > 0, *grade, "SkillTableIdx",
                         "lacks the skill that its card shows");
        }
    }
}

TEST_F(Content, AbilitiesHaveTheirIcons) {
    for (const auto& ability : AllRows<CharacterGrowTable>()) {
        check.ExpectSprite(ability, "IconName", ability.m_szIconName);
    }
}

}  // namespace
}  // namespace VOzizevode
