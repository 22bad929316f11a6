/*
 * Builds a small battle from prefabs and table rows made in code. The constructor gives the prefab
 * texts and rows first, then initialises the managers under one node, and last sets up the chapter
 * and its world from those rows. Rows find each other by id and find prefabs by the names Dummy,
 * Shot and Box, so a name must change in both places. After that, tests place units through
 * `Friend`, `Enemy` and `AddAvatar`, and `StartEndlessBattle` sets the battle going.
 */
#include "Tests/support/Battlefield.h"

#include "Engine/core/Resources.h"
#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/path/PathMgr.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/units/kinds/Nexus.h"
#include "Script/units/kinds/Star.h"

namespace Testing {

using namespace VOzizevode;

namespace {

// The id of the one animation state row that all units given by `GiveUnit` share.
constexpr int kStates = 1;
constexpr auto kBody = R"({"use": "Prefabs/Unit/Body", "with": {"radius": 0.25, "fireAt": [0, 1, 0]}})";
constexpr auto kShot = R"({"tag": "InGameObjects", "sphereCollider": {"radius": 0.1, "trigger": true},
                           "children": [{"name": "Model"}]})";
// The inner faces of the outline boxes bound the field: Left is centred at x = -7 and 2 wide, so
// it ends at -6, and Near is centred at z = -13, so it ends at -12. The ground boxes are 2 high
// around y = -1, which puts their top at 0, where units stand.
constexpr auto kField = R"({"children": [
    {"name": "Map", "layer": "Map", "boxCollider": {"size": [16, 2, 28], "center": [0, -1, 0]}},
    {"name": "Field", "layer": "Field", "boxCollider": {"size": [16, 2, 28], "center": [0, -1, 0]}},
    {"name": "Left", "layer": "FieldOutLine", "boxCollider": {"size": [2, 8, 28], "center": [-7, 4, 0]}},
    {"name": "Right", "layer": "FieldOutLine", "boxCollider": {"size": [2, 8, 28], "center": [7, 4, 0]}},
    {"name": "Near", "layer": "FieldOutLine", "boxCollider": {"size": [16, 8, 2], "center": [0, 4, -13]}},
    {"name": "Far", "layer": "FieldOutLine", "boxCollider": {"size": [16, 8, 2], "center": [0, 4, 13]}}]})";

/// The shipped clips, with the rows that they need.
void GiveStates() {
    constexpr int kOnce = 1;
    constexpr int kLoop = 2;
    int id = 0;
    // Each call gives one clip the next id and returns it. Braced initialisers run from left to
    // right, so idle gets 1, move gets 2, and stun, the last, gets 12.
    const auto clip = [&id](const char* name, int wrapMode) {
        return GiveRow(AnimationTable{.m_nindex = ++id, .m_szAnimID = name, .m_nWrapMode = wrapMode}).m_nindex;
    };
    GiveRow(UnitStateTable{.m_nindex = kStates,
                           .m_nidle = clip("idle", kLoop),
                           .m_nmove = clip("move", kLoop),
                           .m_nattack = clip("attack", kOnce),
                           .m_ndie = clip("die", kOnce),
                           .m_nhit = clip("hit", kOnce),
                           .m_nappear = clip("appear", kOnce),
                           .m_nrush = clip("rush", kLoop),
                           .m_nrushAttack = clip("rush_attack", kOnce),
                           .m_nShake = clip("shake", kLoop),
                           .m_nrecall = {clip("recall", kOnce), clip("recall_end", kOnce)},
                           .m_nstun = clip("stun", kLoop)});
}

// `kind` must have been given as a unit before, since its base row is dereferenced to choose
// between a nexus and a star. A unit that cannot be initialised throws here, so callers always get
// a usable reference.
Unit& Place(eTeamType team, Vec3 position, int kind) {
    PlayerMgr& players = PlayerMgr::Instance();
    const bool isNexus = JTableHelper::GetUnitBaseTable(kind)->m_nCharacterType == CHARACTER_TYPE::NEXUS;
    Unit* unit = isNexus ? static_cast<Unit*>(players.AddNexus()) : players.AddStar(kind);
    if (!unit->Initialize(players.RootTransform(), kind, team, 1, 0)) throw std::runtime_error("the unit has no body");
    unit->SetPosition(position);
    return *unit;
}

}  // namespace

Battlefield::Battlefield() {
    // The same body goes into each folder, so the one resource name Dummy serves players, stars
    // and other units alike.
    for (const char* folder : {"Player", "Varur", "Npc"})
        Resources::AddText(fmt::format("Prefabs/{}/Dummy", folder), ".json", kBody);
    Resources::AddText("Prefabs/Object/Shot", ".json", kShot);
    Resources::AddText("Prefabs/World/Box", ".json", kField);

    GiveStates();
    GiveUnit(kAvatarUnitId, CHARACTER_TYPE::PLAYER);
    GiveUnit(kSoldier);
    GiveUnit(kFlyer);
    GiveUnit(kBoss, CHARACTER_TYPE::BOSS_VARUR);
    GiveUnit(kNexus, CHARACTER_TYPE::NEXUS);
    Edit<UnitBaseTable>(kFlyer).m_nMoveType = eMoveType::AIR_UNIT;

    // These rows form a chain: the chapter names the world group for its high and boss floors,
    // that group names the wave group, and that one names the wave row with the Box field. The
    // common rate is the whole rate scale, so the roll leaves no share for anything else.
    GiveRow(WaveTable{.m_nindex = kStage, .m_szResName = "Box", .m_fStartPosY = -8});
    GiveRow(WaveGroupTable{.m_nindex = kStage, .m_nWaveIdx = {kStage}});
    GiveRow(WorldGroupTable{.m_nindex = kStage, .m_nWaveIdxCommon = kStage, .m_nWaveCommonRate = kRateScale});
    GiveRow(ChapterTable{.m_nindex = kChapter,
                         .m_nStageCount = 10,
                         .m_nHighWorldIdx = kStage,
                         .m_nBossWorldIdx = kStage,
                         .m_nBGMSound = Bgm::Lobby});

    Node* managers = Node::Create("Battle");
    for (ICommonMgr* manager : std::initializer_list<ICommonMgr*>{&SoundMgr::Instance(), &EffectMgr::Instance(),
                                                                  &InGame(), &WorldMgr::Instance(), &Players(),
                                                                  &CameraMgr::Instance(), &PathMgr::Instance()}) {
        manager->Initialize(managers);
    }
    WorldMgr::Instance().InitChapterData(kChapter);
    WorldMgr::Instance().ChangeWorld(kStage);
}

void Battlefield::GiveUnit(int id, CHARACTER_TYPE type) {
    constexpr int kNever = -1;
    // A sight of 30 exceeds the diagonal of the field, the root of 12² + 24² or about 26.8, so
    // distance alone hides no unit. All three grades point to one grade row.
    GiveRow(UnitBaseTable{.m_nindex = id,
                          .m_nCharacterType = type,
                          .m_szResourceName = "Dummy",
                          .m_szAniResourceName = "Biped",
                          .m_nStateTableidx = kStates,
                          .m_nAttackableType = eAttackableType::ALLROUND,
                          .m_nUnitStatusIdx = id,
                          .m_fSight = 30,
                          .m_nGradeIndex = {id, id, id}});
    // Every level leads to the same level row, so a unit has 1000 health and 100 attack whatever
    // its level.
    GiveRow<UnitStatusTable>(id).m_nStatusLevel.fill(id);
    GiveRow(UnitLevelUpTable{.m_nindex = id,
                             .m_fAtkMotionSec = 1,
                             .m_nAtk = 100,
                             .m_nHp = 1000,
                             .m_fAtkSpeed = 1e6,
                             .m_nCriChance = kNever,
                             .m_nAvoid = kNever,
                             .m_fAtkRange = 2});
    GiveRow<UnitGradeTable>(id);
}

// Returns the row itself, so that a test can change further fields before it fires the projectile.
ObjectActorTable& Battlefield::GiveProjectile(int id, eObjectActorFormType form) {
    return GiveRow(ObjectActorTable{
        .m_nindex = id, .m_szResourceName = "Shot", .m_nObjectFormType = form, .m_nMoveSpeed = 10, .m_nArcSpeed = 100});
}

void Battlefield::StartEndlessBattle() {
    // The map is scanned once the constructor has put up the field, so that paths take its walls
    // into account. Group and mode are set before `BattlePlay` so that the battle begins with
    // them.
    PathMgr::Instance().ScanMap();
    InGame().CurrentWaveGroupId = kStage;
    InGame().stageMode = eStageGameMode::GOLD_STONE;  // It waits for a hit on a stone that is not there.
    InGame().BattlePlay(true);
}

Unit& Battlefield::Friend(Vec3 position, int kind) {
    return Place(eTeamType::PLAYER, position, kind);
}

Unit& Battlefield::Enemy(Vec3 position, int kind) {
    return Place(eTeamType::ENEMY, position, kind);
}

MyAvatar& Battlefield::AddAvatar() {
    MyAvatar* avatar = Players().CreateAvatar(0);
    avatar->Initialize(Players().RootTransform(), kAvatarUnitId, eTeamType::PLAYER, 1, 0);
    // One unit from the inner faces of the Left and Near walls, at x = -6 and z = -12, which
    // leaves room for the body's radius of 0.25.
    avatar->SetPosition({-5, 0, -11});
    return *avatar;
}

}  // namespace Testing
