// What a unit does with each telegram.

#include "Script/combat/skills/Skill.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/stage/InGameMgr.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Script/units/kinds/Star.h"
#include "Script/units/states/UnitProc_Base.h"

namespace VOzizevode {
namespace {

using enum ActionID;

// A telegram without extra info gives null here, so `Param` is not asked for a skill that was
// never sent. Both callers in the switch test the pointer before they use it.
const Skill* SkillOf(const Telegram& msg) {
    return msg.ExtraInfo.has_value() ? Param<Ref<Skill>>(msg.ExtraInfo).Get() : nullptr;
}

}  // namespace

bool Unit::HandleMessage(const Telegram& msg) {
    // The current state sees the telegram first. When it answers true, nothing in the switch runs,
    // so a state can replace the default reaction to a message.
    if (m_Proc && m_Proc->HandleMessage(msg)) return true;

    const std::any& extra = msg.ExtraInfo;
    switch (msg.Msg) {
        using enum Msg_Type;
        case UNIT_IDLE: SetGlobalActionID(ACTION_IDLE, extra); break;
        case UNIT_MOVE:
            SetGlobalActionID(ACTION_MOVE, extra);
            if (IsAvatar()) ClearTarget();
            break;
        case UNIT_HIT: OnHit(*Param<BattleInfoPtr>(extra)); break;
        case UNIT_DOT_HIT: OnDotHit(Param<DamageInfo>(extra)); break;
        case UNIT_DIE: OnDieMessage(); break;
        case UNIT_SKILL_TRANSFORM:
            if (const Skill* skill = SkillOf(msg)) OnTransform(*skill);
            break;
        case UNIT_SKILL_TRANSFORM_RECOVERY: OnTransformRecovery(); break;
        case UNIT_SKILL_REVIVAL: ChangeAI(Behavior::REVIVAL); break;
        case UNIT_SKILL_MOVESETTING: SetMoveSetting(Param<bool>(extra)); break;
        case UNIT_SKILL_DOT_HEAL: OnHeal(Param<float>(extra)); break;
        case UNIT_SKILL_ADD_MANA: InGameMgr::Instance().AddMana(TeamType(), Param<int>(extra)); break;
        case UNIT_SKILL_RELEASEBLITZ: {
            // Only a `Star` can release a blitz. For another kind the telegram counts as unhandled
            // and the sender gets false.
            Star* star = dynamic_cast<Star*>(this);
            if (star) star->ReleaseBlitz();
            return star != nullptr;
        }
        // The test has to stand first, because `OnSummon` takes a reference. A summoning that
        // fails partway also makes the telegram count as unhandled.
        case UNIT_SKILL_SUMMON: return SkillOf(msg) && OnSummon(*SkillOf(msg));
        case UNIT_SUMMON_SERVANT: SetGlobalActionID(ACTION_RECALL, extra); break;
        case UNIT_APPLY_CONDITION: ApplyCondition(Param<int>(extra)); break;
        case UNIT_RELEASE_CONDITION: ReleaseCondition(Param<int>(extra)); break;
        case UNIT_AVATAR_ABILITY_ADD_SHIELD: return extra.has_value() && AddShieldEffect(Param<std::string>(extra));
        case UNIT_AVATAR_ABILITY_REMOVE_SHIELD: RemoveShieldEffect(Param<bool>(extra)); break;
        default: return false;
    }
    return true;
}

void Unit::OnDieMessage() {
    if (m_bInvincibility) return;
    // A unit with a self-bomb skill goes into that action instead of dying. `IsDead` stays false
    // during it, since it looks only for `ACTION_DIE` and `ACTION_NONE`. The avatar skips this
    // branch even if it has the skill.
    if (!IsAvatar() && GetSkill(SKILL_TYPE::SKILL_SELFBOMB)) return SetGlobalActionID(ACTION_SKILL_SELFBOMB);
    ChangeAI(Behavior::DIE);
}

// Serves two cases, told apart by the skill's type. `SKILL_TRANSFORM` is a unit's own lasting
// change; any other type is a curse, whose old stats are set aside for `RecoverOwnForm`. A unit
// under a curse takes no further transformation until it has recovered.
void Unit::OnTransform(const Skill& skill) {
    if (m_bInvincibility || m_bTransformed || IsDead()) return;
    const bool isCurse = skill.GetSkillType() != SKILL_TYPE::SKILL_TRANSFORM;
    const int bodyID = skill.GetSkillAttribute_Int(SKILL_ATTRIBUTE::UNIT_BASE_ID);
    const WaveTable* wave = InGameMgr::Instance().CurrentWave();
    // A cursed unit takes the level of the wave, if there is one. With level 12 and grade 3 in a
    // wave of level 7, a curse gives level 7 and grade 0, while its own transformation keeps 12
    // and 3.
    const int level = isCurse && wave ? wave->m_nUnitLevel : m_unitInfo.Lv;
    UnitInfo form;
    form.status.unitID = ID();
    // Nothing has been touched so far, so stats that cannot be made leave the unit exactly as it
    // was.
    if (!form.InitUnitInfo(bodyID, level, isCurse ? 0 : m_unitInfo.IngameGrade, TeamType(), false)) return;

    // Whatever runs on its own stats ends now, while they are still in place.
    SetGlobalActionID(ACTION_IDLE);
    if (isCurse) {
        InGameMgr::Instance().SkillMgr().RemoveSkillBuff(ID());
        ClearCondition();
    }
    // The copy must be taken before `ChangeProc`, which overwrites `m_unitInfo`, and after the
    // buffs and conditions have gone, so that they do not come back with it.
    UnitInfo own = m_unitInfo;
    if (!ChangeProc(bodyID, form)) return;
    if (isCurse) {
        m_TransformedUnitInfo = std::move(own);
        m_bTransformed = true;
    } else {
        // A lasting change moves the body to return to. A unit of row 10 that turns itself into 20
        // and is then cursed into 30 recovers to 20, not to 10.
        m_ownBodyID = bodyID;
    }
    SettleIntoForm();
    SoundMgr::Instance().ContinuousPlaySFX({Sfx::TransformPuff, Sfx::TransformDone});
}

void Unit::OnTransformRecovery() {
    if (IsDead() || !m_bTransformed) return;
    RecoverOwnForm();
    // A form whose speed is zero stays stopped, so recovery does not set a fixed unit walking.
    const bool walks = Stat(eStatAttr::MOVE_SPEED) > 0;
    SetAutoMove(walks);
    SetCanMoveable(walks);
}

void Unit::RecoverOwnForm() {
    // Clearing the flag in the same step as testing it makes a second call do nothing.
    // `OnTransform` sets the flag and the saved stats together, so the optional below holds a
    // value whenever the flag was set.
    if (!std::exchange(m_bTransformed, false)) return;
    // A buff that was put on the borrowed stats must not come off its own.
    InGameMgr::Instance().SkillMgr().RemoveSkillBuff(ID());
    UnitInfo own = *std::exchange(m_TransformedUnitInfo, std::nullopt);
    // The stick's direction comes from the present, since the saved stats still hold the one from
    // the moment of the curse and `CalcVelocity` would walk that way.
    own.hori = m_unitInfo.hori;
    own.vert = m_unitInfo.vert;
    if (ChangeProc(m_ownBodyID, own)) SettleIntoForm();
}

void Unit::SettleIntoForm() {
    PrepareSkillClips();
    ResetSkillIndex(true);
    AIResetIdle();
    ReportHealth();
}

void Unit::OnHeal(float share) {
    // Healing does not bring back a unit that has no health left.
    if (Health() <= 0) return;
    m_unitInfo.SetSkillAttribute({SKILL_ATTRIBUTE::HEAL_PERCENT, share}, eStatusType::SKILL, true, 0);
    ReportHealth();
}

bool Unit::AddShieldEffect(const std::string& effectName) {
    if (effectName.empty()) return false;
    // A shield that is already showing stays, even when another effect name comes in, and the call
    // still reports success.
    if (!m_shieldEffect && Root()) {
        m_shieldEffect = EffectMgr::Instance().LoadEffect(effectName, Root(), false, 0, EffectLoopType::LOOP);
    }
    return true;
}

void Unit::RemoveShieldEffect(bool silently) {
    if (!silently) SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_UNIT_SHIELD_HP_INFO_REMOVE, ID());
    // Emptying the field along with the release lets the next `AddShieldEffect` load a new effect.
    EffectMgr::Instance().Release(std::exchange(m_shieldEffect, nullptr));
}

}  // namespace VOzizevode
