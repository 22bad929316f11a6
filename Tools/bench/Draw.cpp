// One whole frame, drawn, of the shipped game in a crowded battle: the first arena, the Varur on both sides, the HUD.

#include <benchmark/benchmark.h>

#include <iostream>

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Script/units/kinds/Star.h"
#include "Tools/drive/Driver.h"

namespace {

using namespace VOzizevode;

/// Replaces whoever has fallen, so that as many units as were asked for keep fighting in view.
class Crowd {
public:
    // The places start out empty, so the first Refill fills them all. With 0 units there are none,
    // and Refill only heals the avatar.
    explicit Crowd(int units) : m_places(units) {
        for (const UnitBaseTable& row : AllRows<UnitBaseTable>()) {
            if (row.m_nCharacterType == CHARACTER_TYPE::VARUR) m_kinds.push_back(row.m_nindex);
        }
    }

    void Refill() {
        PlayerMgr& players = PlayerMgr::Instance();
        players.Avatar()->SetHealth(players.Avatar()->MaxHealth());
        for (int place = 0; place < std::ssize(m_places); ++place) {
            if (!m_places[place] || m_places[place]->IsDead()) m_places[place] = Spawn(place);
        }
    }

private:
    static constexpr int kFiles = 6;

    Unit* Spawn(int place) const {
        PlayerMgr& players = PlayerMgr::Instance();
        // The first half of the places is the player's: of 40, places 0 to 19 are friends and 20
        // to 39 enemies. Of an odd number, the player gets one more.
        const bool isEnemy = 2 * place >= std::ssize(m_places);
        // The modulo needs at least one row of the wanted character type in the table.
        const int kind = m_kinds[place % m_kinds.size()];
        Unit* unit = players.AddStar(kind);
        unit->Initialize(players.RootTransform(), kind, isEnemy ? eTeamType::ENEMY : eTeamType::PLAYER, 1, 0);
        // Places are relative to where the avatar stands at this moment. Place 7 gives x = 7 % 6 -
        // 3 = -2 and z = 1 + 7 / 6 = 2.
        unit->SetPosition(players.Avatar()->GetPosition() + Vec3(place % kFiles - kFiles / 2, 0, 1 + place / kFiles));
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_HP_INFO_ADD, Ref<Unit>(unit));
        return unit;
    }

    std::vector<int> m_kinds;
    std::vector<Ref<Unit>> m_places;
};

void Draw(benchmark::State& state) {
    Drive::Driver game({}, std::cout);
    for (const char* line :
         {"until visible btn_Touch", "tap btn_Touch", "until scene LOBBY", "wait 1", "tap btn_Start"}) {
        game.Execute(line);
    }
    // The tap only sets off the change of scene, so frames run on until the battle is in play.
    game.Host().RunUntil([] { return InGameMgr::Instance().IsPlay(); }, 10);

    Crowd crowd(static_cast<int>(state.range(0)));
    const auto runFrame = [&] {
        // Refilling comes before the step, so that replacements take part in the very frame that
        // is drawn.
        crowd.Refill();
        game.Step();
        game.Host().Draw();
    };
    // Untimed frames let the first units spawn, and what the first draws have to set up be done,
    // before measuring.
    for (int frame = 0; frame < 120; ++frame) runFrame();
    for ([[maybe_unused]] auto frame : state) runFrame();
    state.counters["units"] = PlayerMgr::Instance().PlayerCount();
}

// The run with 0 units shows what the game costs without the added crowd. Real time is used
// because waiting for the GPU takes no CPU time.
BENCHMARK(Draw)->Arg(0)->Arg(40)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
