// The clip of each action, the events in the clips, and a unit's sounds.

#include "Script/units/Unit.h"
#include "Engine/animation/Animation.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SoundTables.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/entity/AnimList.h"
#include "Script/units/entity/GameActorMono.h"

namespace VOzizevode {
namespace {

// Binds a unit's actions to rows of the animation tables, plays their clips, and picks its sounds.
// `ChangeAnimList` copies the clips to the body, then `SetActionMap` fills `m_dicActionMap`, from
// which the lookups by action read, and `PrepareClip` gives each mapped clip its table settings
// and timed events. The keys of such events are what `AnimEventKeyFunc` turns into attacks, moves,
// death or sounds. The unit's own animation and the global one are remembered apart, but both
// start through `CrossFade`.
constexpr float kVolume = 0.5F;

// Null when either the unit's row or its sound group is missing; both sound methods then stay
// silent.
const SoundGroupTable* SoundGroupOf(int unitId) {
    const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unitId);
    return row ? JTableHelper::GetSoundGroupTable(row->m_nSoundGroupIdx) : nullptr;
}

// Wraps a single sound as a span of one, so that `PlaySound` can treat it like a list. The spans
// point into the table row and copy nothing. A type without a case gives an empty span, and so no
// sound.
std::span<const int> SoundsOf(const SoundGroupTable& group, eUnitSoundType type) {
    switch (type) {
        case eUnitSoundType::HIT: return group.m_nCriHitSound;
        case eUnitSoundType::MOVE: return group.m_nMoveSound;
        case eUnitSoundType::ATTACK: return group.m_nAttackSound;
        case eUnitSoundType::WEAPON: return group.m_nWeaponHitSound;
        case eUnitSoundType::RECALL: return {&group.m_nRecallSound, 1};
        case eUnitSoundType::APPEAR: return {&group.m_nAppearSound, 1};
        case eUnitSoundType::DIE: return {&group.m_nDieSound, 1};
        default: return {};
    }
}

}  // namespace

bool Unit::ChangeAnimList(const UnitBaseTable& row) {
    ClearActionMap();
    // The spawned object only carries the `AnimList` with the clips; it never becomes the unit's
    // body.
    Node* source = ResourceMgr::Instance().SpawnGameObject(
        UnitDefine::GetUnitObjectPath(row.m_nCharacterType, row.m_szAniResourceName, true));
    const AnimList* list = source ? source->GetComponent<AnimList>() : nullptr;
    Destroy(source);
    if (!list) {
        Log::Error("Player - ChangeAnimList - {} is null!!", source ? "AnimList" : "Animation Object");
        return false;
    }
    // The clips must be on the component before `SetActionMap` runs, since `PrepareClip` looks up
    // their states by name.
    for (const AnimationClip& clip : list->_AnimClips.Clips()) GetAnimationComponent()->AddClip(clip, clip.name);
    SetActionMap(row);
    return true;
}

bool Unit::SetActionMap(const UnitBaseTable& row) {
    const UnitStateTable* states = JTableHelper::GetUnitStateTable(row.m_nStateTableidx);
    if (!states) {
        Log::Error("Player - SetActionMap - PlayerState talbe load fail!!");
        return false;
    }
    using enum ActionID;
    const std::pair<ActionID, int> rowIds[] = {
        {ACTION_IDLE, states->m_nidle},
        {ACTION_MOVE, states->m_nmove},
        {ACTION_ATTACK, states->m_nattack},
        {ACTION_DIE, states->m_ndie},
        {ACTION_HIT, states->m_nhit},
        {ACTION_APPEAR, states->m_nappear},
        {ACTION_RUSH, states->m_nrush},
        {ACTION_RUSH_ATTACK, states->m_nrushAttack},
        {ACTION_SHAKE, states->m_nShake},
        {ACTION_RECALL, states->m_nrecall[0]},
        {ACTION_RECALL_END, states->m_nrecall[1]},
        {ACTION_STUN, states->m_nstun},
        {ACTION_SKILL1, states->m_nskill[0]},
        {ACTION_SKILL2, states->m_nskill[1]},
    };
    for (const auto& [action, rowId] : rowIds) {
        // An id of 0 or less means that the unit has no clip for this action, which is no error. A
        // positive id without a row is logged, and the other actions are still mapped.
        if (rowId <= 0) continue;
        const AnimationTable* clip = JTableHelper::GetAnimationTable(rowId);
        if (!clip) {
            Log::Error("Player - SetAnimState - AnimationTable is null!");
            continue;
        }
        // Only appends, while the lookup takes the first match, so an entry left from an earlier
        // map would win over the new one.
        m_dicActionMap.push_back({action, clip});
    }
    SetAnimState();
    return true;
}

void Unit::SetAnimState() {
    for (const auto& [action, row] : m_dicActionMap) {
        // A clip that the body lacks is only logged; its entry stays in the map, so the lookups
        // still give its row.
        if (!PrepareClip(*row)) Log::Error("SetAnimState - {} is not exist!!", row->m_szAnimID);
    }
}

bool Unit::PrepareClip(const AnimationTable& row) {
    AnimationState* state = GetAnimationComponent() ? GetAnimationComponent()->GetState(row.m_szAnimID) : nullptr;
    if (!state) return false;
    state->wrapMode = static_cast<WrapMode>(row.m_nWrapMode);
    state->blendMode = static_cast<AnimationBlendMode>(row.m_nBlendMode);
    // A layer or weight of 0 or less in the table leaves the state's own value as it is.
    if (row.m_nAnimLayer > 0) state->layer = row.m_nAnimLayer;
    if (row.m_fAnimWeight > 0) state->weight = row.m_fAnimWeight;
    for (std::size_t slot = 0; slot < row.m_szTextEventKey.size(); ++slot) {
        // Key and time share a slot: the key in slot 2 fires at `m_fEventKeyTime[2]`. Empty slots
        // are passed over, so gaps between keys do no harm.
        const std::optional<std::string>& key = row.m_szTextEventKey[slot];
        if (!key || key->empty()) continue;
        state->clip.AddEvent({row.m_fEventKeyTime[slot], std::string(GameActorMono::kAnimEvent), *key});
    }
    return true;
}

const AnimationTable* Unit::GetAnimTableFromActionID(ActionID id) const {
    const auto found = std::ranges::find(m_dicActionMap, id, &ActionClip::action);
    return found == m_dicActionMap.end() ? nullptr : found->row;
}

const AnimationTable* Unit::GetAnimTableFromActionID(bool bGlobal) const {
    return GetAnimTableFromActionID(bGlobal ? m_GlobalActionID : m_ActionID);
}

std::string_view Unit::GetAnimIDFromActionID(ActionID id) const {
    const AnimationTable* row = GetAnimTableFromActionID(id);
    // The view refers to the row's text, and is empty for an action that has no row.
    return row ? row->m_szAnimID : std::string_view();
}

std::string_view Unit::GetAnimIDFromActionID(bool bGlobal) const {
    return GetAnimIDFromActionID(bGlobal ? m_GlobalActionID : m_ActionID);
}

bool Unit::ChangeAnimation(std::string_view name, bool bForce, float fadeLength) {
    if (!CrossFade(name, bForce, fadeLength)) return false;
    // The copy of `name` is made before the exchange, so `name` may itself be a view of
    // `m_curAnimID`. Going from "idle" to "move" leaves "idle" as the previous one; forcing "move"
    // again makes both "move".
    m_prevAnimID = std::exchange(m_curAnimID, std::string(name));
    return true;
}

bool Unit::ChangeGlobalAnimation(std::string_view name, bool bForce, float fadeLength) {
    if (!CrossFade(name, bForce, fadeLength)) return false;
    m_curGlobalAnimID = name;
    return true;
}

bool Unit::CrossFade(std::string_view name, bool bForce, float fadeLength) {
    Animation* animation = GetAnimationComponent();
    // Without `bForce` a clip that is already playing is left alone, so a caller may ask for it
    // every frame without restarting it. False then means that nothing changed, and the callers
    // keep their remembered names.
    if (!animation || (!bForce && animation->IsPlaying(name))) return false;
    return animation->CrossFadeQueued(name, fadeLength, QueueMode::PlayNow);
}

void Unit::StopAnimation() {
    if (Animation* animation = GetAnimationComponent()) animation->Stop();
}

void Unit::SetAnimationSpeed(std::string_view name, float speed) {
    AnimationState* state = GetAnimationComponent() ? GetAnimationComponent()->GetState(name) : nullptr;
    // A clip that stood still would hold its state for ever.
    constexpr float kSlowest = 0.1F;
    // Zero and negative speeds are raised as well: both 0 and -1 become 0.1, so no clip is played
    // backwards through here.
    if (state) state->speed = std::max(speed, kSlowest);
}

// Keys must match exactly, capitals included; an unknown key does nothing.
void Unit::AnimEventKeyFunc(std::string_view param) {
    if (param == "Attack") return Attack();
    if (param == "Move") return Move();
    if (param == "Die") return Die();
    if (param == "Projectile_Fire") return ProjectileFire_Skill();
    if (param == "AttackSound") return AttackSound();
}

void Unit::PlaySound(eUnitSoundType type) const {
    const SoundGroupTable* group = SoundGroupOf(TableID());
    if (!group) return;
    int chosen = 0;
    int candidates = 0;
    for (const int sound : SoundsOf(*group, type)) {
        // Picks evenly among the positive entries in one pass, without first counting them. With
        // 5, 0, 7 the 5 is taken at once, as the range holds only 0; the 0 is skipped; the 7 then
        // replaces the 5 in one case of two.
        if (sound > 0 && CosmeticRandom().Range(0, ++candidates) == 0) chosen = sound;
    }
    if (chosen > 0) SoundMgr::Instance().PlaySFX(chosen, kVolume);
}

void Unit::PlayWeaponSound() const {
    const SoundGroupTable* group = SoundGroupOf(TableID());
    if (!group) return;
    const int sound = group->m_nWeaponHitSound[CosmeticRandom().Range(0, int{SoundGroupTable::eWeaponHitSound})];
    SoundMgr::Instance().PlaySFX(sound, kVolume);
}

}  // namespace VOzizevode
