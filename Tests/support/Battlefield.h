#pragma once

#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/AllTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"
#include "Tests/support/TableRows.h"

namespace Testing {

/// A walled field of 12 by 24, the managers of a battle, and a few kinds of unit on rows of their own. It needs a
/// runtime, and nothing of the test framework.
///
/// Every unit has 1000 health and an attack of 100, never avoids, never hits critically, and neither walks nor attacks
/// by itself. Nobody is stepped until there is an avatar.
class Battlefield {
public:
    static constexpr int kSoldier = 1;
    static constexpr int kFlyer = 2;
    static constexpr int kBoss = 3;
    static constexpr int kNexus = 4;
    static constexpr int kChapter = VOzizevode::kFirstChapterIds[0];
    /// The WaveTable row of every floor, and the id of the group and the roll that lead to it. It has no waves.
    static constexpr int kStage = 1;

    Battlefield();

    static VOzizevode::InGameMgr& InGame() { return VOzizevode::InGameMgr::Instance(); }
    static VOzizevode::PlayerMgr& Players() { return VOzizevode::PlayerMgr::Instance(); }
    static VOzizevode::MyAvatar& Avatar() { return *Players().Avatar(); }

    /// A row that was given before, to change it.
    template <class Row>
    static Row& Edit(VOzizevode::RowId id) {
        return const_cast<Row&>(*VOzizevode::JDataTableMgr::Instance().Register<Row>().Find(id.value));
    }
    /// Gives a kind of unit its base, status, level and grade rows, all with that id.
    static void GiveUnit(int id, VOzizevode::CHARACTER_TYPE type = VOzizevode::CHARACTER_TYPE::VARUR);
    /// One object of that form with a small trigger, at a speed of 10.
    static VOzizevode::ObjectActorTable& GiveProjectile(int id, VOzizevode::eObjectActorFormType form);

    /// Starts a battle that nothing ends, for tests that place their own units.
    static void StartEndlessBattle();
    /// Both face +z.
    static VOzizevode::Unit& Friend(Engine::Vec3 position, int kind = kSoldier);
    static VOzizevode::Unit& Enemy(Engine::Vec3 position, int kind = kSoldier);
    /// In a corner of the field.
    static VOzizevode::MyAvatar& AddAvatar();
};

}  // namespace Testing
