/*
 * Owns the skills of a run and decides how long each object lives. `CreateSkill` registers a skill
 * under a key, callers drive it through that key, and a skill that counts time is also put in one
 * of two lists. `Update` ticks both lists, releases what has ended and takes it out. `BattleStart`
 * fills the timed list with the avatar's abilities, and `BattleEnd` empties both lists but leaves
 * the registry alone. The removal paths, apart from `Terminate`, end in `DestroyIfUnused`, so an
 * entry must be erased before that check is made.
 */
#include "Script/combat/skills/SkillMgr.h"

#include "Script/combat/skills/Skill_Active.h"
#include "Script/combat/skills/Skill_Avatar_Ability.h"
#include "Script/combat/skills/Skill_Buff.h"
#include "Script/combat/skills/Skill_Passive.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/SkillTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/kinds/MyAvatar.h"

namespace VOzizevode {

using enum SKILL_TYPE;

namespace {

// Several skill types share one action, so the action alone does not tell which skill is playing.
// A type that has no case gives ACTION_NONE.
ActionID ActionOf(SKILL_TYPE type) {
    using enum ActionID;
    switch (type) {
        case SKILL_RUSH: return ACTION_RUSH;
        case SKILL_STRIK:
        case SKILL_JUMPATTACK:
        case SKILL_RANGEATTACK: return ACTION_SKILL_READY;
        case SKILL_SELFBOMB: return ACTION_SKILL_SELFBOMB;
        case SKILL_BERSERKER: return ACTION_SKILL_BERSERKER;
        case SKILL_BLITZ: return ACTION_SKILL_BLITZ;
        case SKILL_CONTINUOUS_ATTACK:
        case SKILL_PROJECTILE: return ACTION_SKILL_ONEMOTION_ATTACK;
        case SKILL_TRANSFORM:
        case SKILL_TARGET_TRANSFORM: return ACTION_SKILL_TRANSFORM;
        case SKILL_HASTE:
        case SKILL_ATKUP:
        case SKILL_HEAL: return ACTION_SKILL_BUFF;
        case SKILL_CROUCH: return ACTION_SKILL_CROUCH;
        case SKILL_PROVOKE: return ACTION_SKILL_PROVOKE;
        case SKILL_BREATH: return ACTION_SKILL_BREATH;
        case SKILL_STURN: return ACTION_SKILL_STURN;
        case SKILL_SLOW: return ACTION_SKILL_SLOW;
        case SKILL_SHIELD: return ACTION_SKILL_SHIELD;
        case SKILL_WHEELWIND: return ACTION_SKILL_WHEELWIND;
        default: return ACTION_NONE;
    }
}

// The passive list holds buffs and true passives side by side; the cast to `Skill_Buff` tells them
// apart.
bool IsBuffOn(const Ref<Skill>& skill, int unitID) {
    return skill->unitID == unitID && skill.As<Skill_Buff>();
}

}  // namespace

// No `ReleaseStatus` is called here, so stat changes stay on the units. The reset also sets
// `currentSkillIndex` back to 0, so keys kept from before may name new skills later.
void SkillMgr::Terminate() {
    for (Skill* skill : lst_Skill) Destroy(skill);
    for (Skill* skill : lst_SkillPassive) Destroy(skill);
    for (const auto& [key, skill] : m_dicSkill) Destroy(skill);
    *this = {};
}

int SkillMgr::CreateSkill(Unit& owner, int skillId, int skillLevel) {
    const SkillTable* row = JTableHelper::GetSkillTable(skillId);
    if (!row) return kNoKey;

    const bool isPassive = row->m_nAPSkillType == SKILL_AP_TYPE::PASSIVE;
    Skill* skill = isPassive ? static_cast<Skill*>(Create<Skill_Passive>()) : Create<Skill_Active>();
    // A skill that fails to initialize is destroyed before it gets a key, so failures leave no
    // gap: after one success and one failure the next key is 1000001.
    if (!skill->Initialize(owner.ID(), skillId, skillLevel)) {
        Destroy(skill);
        return kNoKey;
    }
    const int key = SKILL_INDEX + currentSkillIndex++;
    m_dicSkill.emplace(key, skill);
    return key;
}

void SkillMgr::RemoveSkill(int key, bool removePassive) {
    Skill* skill = GetSkill(key);
    if (!skill) return;
    // The key goes first, so that the check at the end no longer finds the skill in the registry.
    // An active skill that still stands in the timed list survives this call and is destroyed when
    // `Tick` unlists it.
    m_dicSkill.erase(key);
    skill->Destroy();
    if (removePassive) RemoveSkillPassive(skill);
    DestroyIfUnused(skill);
}

Skill* SkillMgr::GetSkill(int key) const {
    // Turns away `kNoKey` and an id of 0 without a search.
    if (key < SKILL_INDEX) return nullptr;
    const auto found = m_dicSkill.find(key);
    return found == m_dicSkill.end() ? nullptr : found->second.Get();
}

Skill* SkillMgr::GetSkill(int owner, int skillID) const {
    for (const auto& [key, skill] : m_dicSkill) {
        if (skill->unitID == owner && skill->skillID == skillID) return skill;
    }
    return nullptr;
}

Skill* SkillMgr::GetSkill(std::span<const int> keys, SKILL_TYPE type) const {
    for (const int key : keys) {
        Skill* skill = GetSkill(key);
        if (skill && skill->GetSkillType() == type) return skill;
    }
    return nullptr;
}

// The loop must not stop at the first possible skill, because `SkillPossible` may change the skill
// it asks. On equal priority the earlier key wins: possible skills with priorities 3, 1 and 1 give
// the second.
Skill* SkillMgr::GetSkill(std::span<const int> keys, Unit& unit) const {
    Skill* best = nullptr;
    for (const int key : keys) {
        Skill* skill = GetSkill(key);
        if (!skill || !skill->SkillPossible(unit)) continue;
        if (!best || skill->skillInfo.priority < best->skillInfo.priority) best = skill;
    }
    return best;
}

ActionID SkillMgr::GetActiveSkillActionID(int key) const {
    const Skill* skill = GetSkill(key);
    if (!skill || skill->GetAPType() != SKILL_AP_TYPE::ACTIVE) return ActionID{};
    // A skill with both a start and an end clip is played through the ready action whatever its
    // type; only the others are looked up by type.
    const bool hasTwoClips = !skill->GetAnimationName(0).empty() && !skill->GetAnimationName(1).empty();
    return hasTwoClips ? ActionID::ACTION_SKILL_READY : ActionOf(skill->GetSkillType());
}

void SkillMgr::SkillAttack(int key) const {
    if (Skill* skill = GetSkill(key)) skill->Attack();
}

void SkillMgr::StartSkill(int key) const {
    if (Skill* skill = GetSkill(key)) skill->ApplyStatus();
}

void SkillMgr::EndSkill(int key) const {
    if (Skill* skill = GetSkill(key)) skill->ReleaseStatus();
}

void SkillMgr::RegisteSkill(Skill* skill) {
    // Compares the objects, not the ids, so two skills with the same `skillID` can both be listed.
    if (std::ranges::count(lst_Skill, skill, &Ref<Skill>::Get) == 0) lst_Skill.emplace_back(skill);
}

void SkillMgr::RegisteSkillPassive(Skill* skill) {
    lst_SkillPassive.emplace_back(skill);
}

void SkillMgr::RemoveSkillPassive(int unitID, SKILL_TYPE type) {
    // Searches from the back, so that of several passives of one type the one added last goes
    // first.
    const auto last = std::find_if(lst_SkillPassive.rbegin(), lst_SkillPassive.rend(), [=](const Skill* skill) {
        return skill->unitID == unitID && skill->GetSkillType() == type;
    });
    if (last != lst_SkillPassive.rend()) RemoveSkillPassive(*last);
}

void SkillMgr::RemoveSkillPassive(Skill* skill) {
    Unlist(lst_SkillPassive, skill);
}

void SkillMgr::RemoveBuildingSkill(int unitID) {
    // Walks a copy, because `RemoveSkillPassive` erases from the real list during the loop.
    for (Skill* skill : SkillList(lst_SkillPassive)) {
        const bool produces = skill->GetSkillType() == SKILL_ADD_MANA || skill->GetSkillType() == SKILL_SUMMON;
        if (produces && skill->unitID == unitID) RemoveSkillPassive(skill);
    }
}

void SkillMgr::RemoveSkillBuff(int unitID) {
    for (const Ref<Skill>& skill : SkillList(lst_SkillPassive)) {
        // The copy may hold an entry whose skill is gone by the time its turn comes, hence the
        // null test before the skill is read.
        if (!skill || !IsBuffOn(skill, unitID)) continue;
        skill->Destroy();
        RemoveSkillPassive(skill);
    }
}

// Refreshes instead of stacking. A buff that has run 4 of its 5 seconds and is given 5 again lasts
// 5 more, not 6. Its stat changes are left as they are.
bool SkillMgr::UpdateBuff(int unitID, SKILL_TYPE type, float duration) {
    for (const Ref<Skill>& skill : lst_SkillPassive) {
        if (skill->GetSkillType() != type || !IsBuffOn(skill, unitID)) continue;
        skill->startTime = 0;
        skill->duration = duration;
        return true;
    }
    return false;
}

void SkillMgr::Update() {
    Tick(lst_SkillPassive);
    Tick(lst_Skill);
}

void SkillMgr::Tick(SkillList& list) {
    // A tick may add to the list or take from it, so it is walked by index, and nothing ends before all are ticked.
    SkillList ended;
    // The size is read anew on each turn, so a skill appended during the loop gets its first tick
    // in the same frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Skill* skill = list[i];
        if (skill->Update()) ended.emplace_back(skill);
    }
    for (Skill* skill : ended) {
        // Releasing one skill may have destroyed another that ended in the same frame.
        if (!skill) continue;
        // A rush keeps its bonus for the blow that ends it; its state takes the bonus off.
        if (skill->GetSkillType() != SKILL_RUSH) skill->ReleaseStatus();
        // A buff stands in no registry, so this destroys it. A registered active skill only leaves
        // the list and can be used again.
        Unlist(list, skill);
    }
}

void SkillMgr::BattleStart() {
    const MyAvatar* avatar = PlayerMgr::Instance().Avatar();
    if (!avatar) return;

    InGameMgr& run = InGameMgr::Instance();
    int shieldID = 0;
    for (const auto& [id, count] : run.dicAbility) {
        auto* ability = Create<Skill_Avatar_Ability>();
        // The number of times the run has gathered the ability is passed as its level.
        ability->Initialize(avatar->ID(), id, count);
        RegisteSkill(ability);
        if (ability->CheckAbility(SKILL_AVATAR_ABILITY::SHIELD)) shieldID = id;
    }
    // Applies to the whole timed list, not only to the abilities just made. The copy allows
    // `ApplyStatus` to change the list.
    for (Skill* skill : SkillList(lst_Skill)) skill->ApplyStatus();
    run.RemoveAbility(shieldID);
}

void SkillMgr::BattleEnd() {
    for (SkillList* list : {&lst_Skill, &lst_SkillPassive}) {
        // The list is emptied before its skills end, so `DestroyIfUnused` does not find them
        // there. A skill that is also in the other list is kept until that one's turn.
        for (Skill* skill : std::exchange(*list, {})) {
            if (!skill) continue;
            skill->Destroy();
            DestroyIfUnused(skill);
        }
    }
}

// Removes the first matching entry only. A skill that is not in the list is left untouched, and is
// not destroyed either.
void SkillMgr::Unlist(SkillList& list, Skill* skill) {
    const auto entry = std::ranges::find(list, skill, &Ref<Skill>::Get);
    if (entry == list.end()) return;
    list.erase(entry);
    DestroyIfUnused(skill);
}

// The one place that decides whether a skill may go: it must be in neither list and under no key.
void SkillMgr::DestroyIfUnused(Skill* skill) const {
    const auto isIt = [skill](const Skill* other) { return other == skill; };
    const auto registersIt = [&](const auto& entry) { return isIt(entry.second); };
    if (std::ranges::any_of(lst_Skill, isIt) || std::ranges::any_of(lst_SkillPassive, isIt)) return;
    if (std::ranges::none_of(m_dicSkill, registersIt)) Destroy(skill);
}

}  // namespace VOzizevode
