/*
 * Decides what an enemy drops and carries the drops to the avatar. MakeDropItem draws the contents
 * when the unit is registered and stores them under its id; SetDropObject later turns them into
 * objects on the ground, once per unit. While the battle runs, drops lie in listCurDropObjs until
 * PlayGetDropItems sends them off; after it, each sets out on its own. The flight is a routine
 * that ends by destroying the object, and AreDropsGone reads from this whether everything has been
 * collected.
 */
#include "Script/stage/InGameMgr.h"
#include "Engine/core/Time.h"
#include "Script/framework/resources/NamedAssets.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/LocalText.h"
#include "Script/stage/DropCoin.h"
#include "Script/stage/RateRoll.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/tables/rows/DropTables.h"
#include "Script/tables/rows/ShopTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {
namespace {

/// Seconds that a drop lies before it flies to the avatar.
constexpr float dropStayTime = 1.5F;
constexpr float kCoinScatter = 2;
constexpr float kItemScatter = 0.5F;
// Passed to DropCoin for the drops that are thrown out directly.
constexpr int kCoinBounces = 3;
constexpr int kGoodsLabelGrade = 1;
// Scrolls are picked by unit grade, so there has to be one for each grade.
static_assert(kScrollDrops.size() == kVarurGradeCount);

/// The positions in a row's list of ids that hold one.
std::vector<int> FilledSlots(std::span<const int> ids) {
    // Positions are returned and not ids, because the rates and amounts stand in parallel lists
    // under the same position.
    std::vector<int> slots;
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        if (ids[slot] != 0) slots.push_back(slot);
    }
    return slots;
}

/// The group of a drop row at which the roll is reached. A group without a row passes its turn on to the next.
template <class Group>
const Group* ChooseGroup(RateRoll& roll, std::span<const int> ids, std::span<const int> rates,
                         const Group* (*find)(RowId)) {
    for (const int slot : FilledSlots(ids)) {
        if (!roll.Reaches(rates[slot])) continue;
        if (const Group* group = find(ids[slot])) return group;
    }
    return nullptr;
}

// Returns false if no group was reached or the group is empty; the caller then spends the draw on
// goods. The roll is passed by reference, so DrawGoods goes on with the one used here.
bool DrawCard(RateRoll& roll, const DropTable& drop, RandomItemInfo& items) {
    const auto* group =
        ChooseGroup(roll, drop.m_nUnitGroupIdx, drop.m_nUnitGroupRate, JTableHelper::GetUnitDropGroupTable);
    const std::vector<int> slots = group ? FilledSlots(group->m_nUnitIdx) : std::vector<int>();
    if (slots.empty()) return false;
    items.listRandUnits.push_back(group->m_nUnitIdx[PickOne(slots)]);
    return true;
}

void DrawGoods(RateRoll& roll, const DropTable& drop, RandomItemInfo& items) {
    const auto* group =
        ChooseGroup(roll, drop.m_nWealthGroupIdx, drop.m_nWealthGroupRate, JTableHelper::GetWealthDropGroupTable);
    const std::vector<int> slots = group ? FilledSlots(group->m_nWealthIdx) : std::vector<int>();
    if (slots.empty()) return;
    const int slot = PickOne(slots);
    const int id = group->m_nWealthIdx[slot];
    // The first hit creates an entry with 0 and later ones add to it: draws of 30 and 20 of the
    // same goods leave one entry of 50, and so one object on the ground.
    items.dicRandItems.try_emplace(id, WealthInfo{id, WealthType{id}, 0}).first.value().value +=
        group->m_nWealthValue[slot];
}

void ShowLabel(const DropObjectInfo& drop, int textId, int grade) {
    if (!drop.dropObj) return;
    const DropNameInfo label{drop.dropObj, LocalText(textId), grade, drop.dropIdx};
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_DROPITEM_INFO, label);
}

}  // namespace

void InGameMgr::MakeDropItem(int idx, int unitId, bool isShowFixGoldObj) {
    const WaveTable* wave = CurrentWave();
    if (!wave || !JTableHelper::GetUnitBaseTable(unitId)) return;
    // Registering the same id again replaces the earlier entry, including its isDrop mark.
    dicCurWaveDropInfos[idx] = {
        .idx = idx,
        .fixedGold = wave->m_nGoldValue,
        .isShowFixGold = isShowFixGoldObj,
        .randItems = CalcRandomItems(wave->m_nDropItemIdx, wave->m_nDropItemCount),
    };
}

RandomItemInfo InGameMgr::CalcRandomItems(int dropId, int dropCnt) {
    RandomItemInfo items;
    const DropTable* drop = JTableHelper::GetDropTable(dropId);
    // A missing drop row gives no items. Each draw has a fresh roll and yields at most one card or
    // one kind of goods, so a count of 3 gives up to three results.
    for (int draw = 0; drop && draw < dropCnt; ++draw) {
        RateRoll roll;
        if (!DrawCard(roll, *drop, items)) DrawGoods(roll, *drop, items);
    }
    return items;
}

void InGameMgr::SetDropObject(int idx, Vec3 position) {
    const auto found = dicCurWaveDropInfos.find(idx);
    // The exchange marks the entry as dropped and returns the old mark, so a second call for the
    // same unit does nothing.
    if (found == dicCurWaveDropInfos.end() || std::exchange(found->second.isDrop, true)) return;
    const DropInfo& info = found->second;

    const WealthTable* gold = JTableHelper::GetWealthTable(WealthType::GOLD);
    // The coin is only the sight of the fixed gold. It needs both an amount above 0 and the roll
    // made when the unit was spawned.
    if (gold && info.fixedGold > 0 && info.isShowFixGold) {
        LetDropLie(SpawnDrop(gold->m_szResourceName, position, kCoinScatter));
        SoundMgr::Instance().PlaySFXUI(Sfx::Coin);
    }
    for (const int unitId : info.randItems.listRandUnits) MakeDropUnitObject(unitId, position);
    for (const auto& [id, goods] : info.randItems.dicRandItems) {
        // Gold lies without a label; other goods show their name.
        MakeDropItemObject(goods.type, position, false, kZero, goods.type != WealthType::GOLD);
    }
}

void InGameMgr::MakeDropUnitObject(int unitId, Vec3 position) {
    const UnitBaseTable* unit = JTableHelper::GetUnitBaseTable(unitId);
    // Keeps the grade within the range for which there are scrolls, as it picks from kScrollDrops
    // below.
    if (!unit || unit->m_nGrade < 1 || unit->m_nGrade > kVarurGradeCount) return;
    const DropObjectInfo drop = SpawnDrop(kScrollDrops[ToInt(unit->Grade())], position, kItemScatter);
    ShowLabel(drop, unit->m_nCharName, unit->m_nGrade);
    LetDropLie(drop);
}

void InGameMgr::MakeDropItemObject(WealthType type, Vec3 position, bool showDirect, Vec3 dropVec, bool showUI) {
    const WealthTable* goods = JTableHelper::GetWealthTable(type);
    if (!goods) return;
    const DropObjectInfo drop = SpawnDrop(goods->m_szResourceName, position, kItemScatter);
    // The throw starts from the exact position given, not from the scattered one, and dropVec
    // matters only here.
    if (showDirect && drop.dropObj) drop.dropObj->AddComponent<DropCoin>()->Play(position, dropVec, kCoinBounces);
    if (showUI) ShowLabel(drop, goods->m_nlocalTableIdx, kGoodsLabelGrade);
    SoundMgr::Instance().PlaySFXUI(type == WealthType::GOLD ? Sfx::Coin : Sfx::GoodsDrop);
    LetDropLie(drop);
}

DropObjectInfo InGameMgr::SpawnDrop(std::string_view resourceName, Vec3 position, float scatter) {
    Node* object = ResourceMgr::Instance().SpawnGameObject(fmt::format("Prefabs/Object/{}", resourceName),
                                                           PlayerMgr::Instance().RootTransform());
    if (object)
        object->SetPosition({GetRandValue(position.x, scatter, true), 0, GetRandValue(position.z, scatter, true)});
    // The number is used up even if the object could not be made; users of the result therefore
    // test dropObj.
    return {dropIndex++, object};
}

// A drop that sets out at once is not listed, so AreDropsGone and ClearDropObj do not cover it.
void InGameMgr::LetDropLie(const DropObjectInfo& drop) {
    if (_isPlay) {
        listCurDropObjs.push_back(drop);
    } else {
        Collect(drop);
    }
}

void InGameMgr::PlayGetDropItems() {
    // The entries stay in the list after this; AreDropsGone looks at whether their objects still
    // exist.
    for (const DropObjectInfo& drop : listCurDropObjs) Collect(drop);
}

void InGameMgr::Collect(const DropObjectInfo& drop) {
    if (drop.dropObj) StartRoutine(CoDirectGetDropItem(drop, dropStayTime), drop.dropObj);
}

bool InGameMgr::AreDropsGone() const {
    return std::ranges::none_of(listCurDropObjs, [](const DropObjectInfo& drop) { return drop.dropObj.Get(); });
}

// Takes the drop by value because the routine outlives the call: a reference into listCurDropObjs
// would dangle once ClearDropObj empties the list.
Routine InGameMgr::CoDirectGetDropItem(DropObjectInfo drop, float delay) {
    constexpr float kSlowestPull = 0.02F;
    constexpr float kFastestPull = 2;
    constexpr float kSurge = 0.01F;
    constexpr int kSurgeFrames = 10;
    constexpr float kReach = 0.1F;

    if (delay > 0) co_await Seconds(delay);
    SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_DROPITEM_REMOVE, drop.dropIdx);
    SoundMgr::Instance().PlaySFXUI(Sfx::DropFly);

    // Each frame it covers a growing share of the way that is left.
    const float pull = Random().Range(kSlowestPull, kFastestPull);
    float share = 0;
    float surge = 0;
    for (int frame = 1; const MyAvatar* avatar = PlayerMgr::Instance().Avatar(); ++frame) {
        // With frames of 0.02 seconds and a pull of 1, the share is 0.02, then 0.0402, then
        // 0.0608: the surge adds 0.0002 and then 0.0006 on top of the steady 0.02. The surge's own
        // growth per frame levels off from the tenth frame.
        share += Time::Delta() * pull + surge;
        surge += Time::Delta() * kSurge * static_cast<float>(std::min(frame, kSurgeFrames));
        drop.dropObj->SetPosition(Lerp(drop.dropObj->Position(), avatar->GetPosition(), share));
        // The target is read anew each frame, so a moving avatar is still reached.
        if (glm::distance(drop.dropObj->Position(), avatar->GetPosition()) <= kReach) break;
        co_await NextFrame();
    }
    // Also reached when the avatar is gone, so the object never stays behind in mid-flight.
    SoundMgr::Instance().PlaySFXUI(Sfx::DropCollect);
    Destroy(drop.dropObj);
}

void InGameMgr::ClearDropInfo() {
    // Units registered before this drop nothing afterwards, as SetDropObject no longer finds them.
    dicCurWaveDropInfos.clear();
}

void InGameMgr::ClearDropObj() {
    // The list is emptied before the first object is destroyed, so the loop runs over a copy that
    // nothing else can change.
    for (const DropObjectInfo& drop : std::exchange(listCurDropObjs, {})) Destroy(drop.dropObj);
}

}  // namespace VOzizevode
