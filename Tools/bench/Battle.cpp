// One whole frame of a fight between two mixed armies that are kept alive, not drawn.

#include <benchmark/benchmark.h>

#include "Engine/host/HeadlessHost.h"
#include "Engine/host/Platform.h"
#include "Script/framework/Launch.h"
#include "Tests/support/Battlefield.h"
#include "Tools/bench/Allocations.h"

namespace {

using namespace VOzizevode;
using Testing::GiveRow;

/// Swordsmen, archers, flyers that shoot, bombers and whirlers, in equal numbers on both sides.
class Armies final : public Testing::Battlefield {
public:
    // The kinds need their rows before a unit of them is made. Each pass adds one unit to both
    // sides, the friend mirrored through the origin. With a count of 40, i runs from 0 to 19: the
    // first 15 stand in rank 2 from x = -5.25 to 5.25, and the other five in rank 3.
    explicit Armies(int count) {
        GiveKinds();
        AddAvatar();
        StartEndlessBattle();
        for (int i = 0; i < count / 2; ++i) {
            const int rank = 2 + i / kFiles;
            const Vec3 place(static_cast<float>(i % kFiles) * 0.75F - 5.25F, 0, static_cast<float>(rank));
            Friend(-place, kFirstKind + i % kKinds);
            Enemy(place, kFirstKind + i % kKinds);
        }
    }

    /// Gives the number of units that had been hurt.
    static int Heal() {
        // Health is refilled on every call, so this counts the units hurt since the last one; a
        // unit hit twice in between counts once.
        int hurt = 0;
        for (Unit* unit : Players().GetPlayerList()) {
            hurt += unit->Health() < unit->MaxHealth();
            unit->SetHealth(unit->MaxHealth());
        }
        Avatar().SetHealth(Avatar().MaxHealth());
        return hurt;
    }

private:
    static constexpr int kFiles = 15;
    static constexpr int kFirstKind = 10;
    static constexpr int kKinds = 5;

    static void GiveKinds() {
        // The values run from 10 to 14. The constructor picks kinds as kFirstKind + i % kKinds, so
        // a new entry here needs a larger kKinds as well.
        enum Kind { Swordsman = kFirstKind, Archer, Flyer, Bomber, Whirler };
        for (int kind = Swordsman; kind <= Whirler; ++kind) {
            const bool ranged = kind == Archer || kind == Flyer || kind == Bomber;
            GiveUnit(kind);
            Edit<UnitBaseTable>(kind).m_nAtkType = ranged ? eAttackType::LONG_ATTACK : eAttackType::SHORT_ATTACK;
            auto& stats = Edit<UnitLevelUpTable>(kind);
            // The benchmark heals after each frame, so a unit falls only if it loses all of this
            // within one frame.
            stats.m_nHp = 100'000;
            stats.m_fMoveSpeed = 3;
            stats.m_fAtkSpeed = 1;
            stats.m_fAtkRange = ranged ? 5 : 0.5F;
            if (!ranged) continue;
            // Unit and projectile rows share the kind's number. The two melee kinds have skipped
            // this part.
            Edit<UnitGradeTable>(kind).m_nProjectileType = kind;
            GiveProjectile(kind, kind == Bomber ? eObjectActorFormType::BOMB : eObjectActorFormType::ARROW);
        }
        Edit<UnitBaseTable>(Flyer).m_nMoveType = eMoveType::AIR_UNIT;
        Edit<UnitLevelUpTable>(Bomber).m_fAtkOptionRange = 1;
        Edit<UnitLevelUpTable>(Swordsman).m_nAtkOption = eAttackOption::KNOCKBACK;
        Edit<UnitLevelUpTable>(Swordsman).m_fAtkOptionDistance = 0.5F;

        const int states = JTableHelper::GetUnitBaseTable(Whirler)->m_nStateTableidx;
        auto& attack = Edit<AnimationTable>(JTableHelper::GetUnitStateTable(states)->m_nattack);
        attack.m_szTextEventKey[0] = "Attack";
        attack.m_fEventKeyTime[0] = 0.2F;

        // One number serves as the index of both the animation and the skill, and the skill names
        // the animation by it.
        constexpr int kWhirl = 50;
        GiveRow(AnimationTable{.m_nindex = kWhirl, .m_szAnimID = "whirl"});
        GiveRow(SkillTable{.m_nindex = kWhirl,
                           .m_nSkillType = SKILL_TYPE::SKILL_WHEELWIND,
                           .m_fDurationSec = 1,
                           .m_nCoolTime = 5,
                           .m_fOptionRange = 1,
                           .m_fATKTicSec = 0.5F,
                           .m_nAniStartName = kWhirl});
        Edit<UnitGradeTable>(Whirler).m_nSkillTableIdx = {kWhirl};
    }
};

void Battle(benchmark::State& state) {
    // The host is declared before the armies, so it exists when they are built and outlives them.
    HeadlessHost host({{FindAssetFolder()}, 1});
    RegisterClasses();
    const Armies armies(static_cast<int>(state.range(0)));
    const auto runFrame = [&] {
        host.RunFrames();
        return Armies::Heal();
    };
    // These frames run before the first reading of the counter, so what they allocate while the
    // fight gets going stays out of the figures.
    for (int frame = 0; frame < 300; ++frame) runFrame();

    int hits = 0;
    const std::int64_t before = Bench::AllocationCount();
    for ([[maybe_unused]] auto _ : state) hits += runFrame();
    const auto allocations = static_cast<double>(Bench::AllocationCount() - before);
    // kAvgIterations divides by the number of iterations: 2400 allocations in 1200 frames are
    // reported as 2.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["hits"] = {static_cast<double>(hits), benchmark::Counter::kAvgIterations};
}

// The fixed number of iterations makes each run measure the same length of fight, whatever the
// speed of the machine.
BENCHMARK(Battle)->Arg(40)->Arg(300)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
