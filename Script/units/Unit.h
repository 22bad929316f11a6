#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Routine.h"
#include "Script/combat/BattleInfo.h"
#include "Script/player/records/DamageInfo.h"
#include "Script/units/UnitDefine.h"
#include "Script/units/ai/Behavior.h"
#include "Script/units/entity/GameActor.h"
#include "Script/units/stats/UnitInfo.h"

namespace Engine {
class AvoidanceAgent;
class DestinationSetter;
class Model;
class PathFollower;
class PathRequester;
struct Path;
}  // namespace Engine

namespace VOzizevode {

class Condition;
class Skill;
class Star;
class UnitProc_Base;
struct UnitData;

enum class eUnitSoundType { NONE, HIT, MOVE, ATTACK, WEAPON, RECALL, APPEAR, DIE };

/// A figure on the field: the avatar, a Varur, a monster, a boss, a nexus or an event figure.
///
/// PlayerMgr makes, steps and ends units. A unit is always doing one thing, its global action, and the state of that
/// action drives it. Whatever is done to it from outside arrives as a telegram. Its body may be replaced at any time,
/// by a transformation, so keep a `Ref<Unit>` and ask it for the body anew.
class Unit : public GameActor {
public:
    static constexpr int kSkillSlots = 3;
    static constexpr int kNoSkill = -1;
    static constexpr int kSummonPoints = 5;
    /// The distance to a target that there is not.
    static constexpr float kOutOfReach = 9999;
    using PathCallback = std::function<void(const Path&)>;

    Unit();
    ~Unit() override;

    // Unit.cpp: its life, its kind and what it is doing.

    /// Gives it the stats and the body of the UnitBaseTable row `idx`. After false, with an error line, the unit has
    /// left the roster and is destroyed; only the avatar stays, as it was.
    virtual bool Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel);
    virtual void Terminate();
    bool IsValid() const override;
    bool ConfirmComponents() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void Pause() override { SetAutoMove(false); }
    void Resume() override { SetAutoMove(true); }

    virtual bool IsAvatar() const { return false; }
    virtual bool IsAiPlayer() const { return false; }
    virtual bool IsBoss() const { return false; }
    /// A nexus.
    virtual bool IsCenter() const { return false; }
    virtual bool IsNpc() const { return false; }
    /// It never acts by itself.
    bool IsBuilding() const { return isBuilding; }
    /// An enemy's skill has turned it into something else for a while.
    bool IsTransformed() const { return m_bTransformed; }

    UnitInfo& GetUnitInfo() { return m_unitInfo; }
    const UnitInfo& GetUnitInfo() const { return m_unitInfo; }
    UnitStatusController& GetStatus() { return m_unitInfo.status; }
    const UnitStatusController& GetStatus() const { return m_unitInfo.status; }
    /// The effective value, with every share.
    float Stat(eStatAttr attr) const { return GetStatus().GetSumCurStat_Float(attr); }
    /// The same for the speeds, in which only the latest skill and the latest status effect count.
    float Speed(eStatAttr attr) const { return GetStatus().GetSumCurStat_Float(attr, eStatusApplyType::LAST_ONLY); }
    int Health() const { return GetStatus().GetStat_Int(eStatusType::CURRENT, eStatAttr::HP); }
    int MaxHealth() const { return GetStatus().GetStat_Int(eStatusType::CURRENT, eStatAttr::MAX_HP); }
    void SetHealth(int health) { GetStatus().SetStat(eStatusType::CURRENT, eStatAttr::HP, health, 0); }
    /// An invincible unit takes no damage and no status effect, and is not chosen as a target.
    bool GetInvincibility() const { return m_bInvincibility; }
    void SetInvincibility(bool invincible) { m_bInvincibility = invincible; }

    /// The old state has left and the new one has entered when this returns. `obj` goes to the new one.
    void SetGlobalActionID(ActionID id, const std::any& obj = {});
    /// The second channel, which no state of the game uses.
    void SetActionID(ActionID id, const std::any& obj = {});
    ActionID GetGlobalActionID() const { return m_GlobalActionID; }
    ActionID GetActionID() const { return m_ActionID; }
    UnitProc_Base* GetPlayerProc() const { return IsValid() ? m_Proc.Get() : nullptr; }
    Node* GetFirePos() const { return GetFirePosTransform(); }
    Node* Parent() const { return m_parent; }
    /// A unit without an AI knows only how to die.
    virtual void ChangeAI(Behavior behavior, const std::any& obj = {});
    virtual void AIResetIdle() {}
    virtual void SetStun(bool isStun);

    bool IsNone() const { return m_GlobalActionID == ActionID::ACTION_NONE; }
    bool IsDead() const { return m_GlobalActionID == ActionID::ACTION_DIE || IsNone(); }
    bool IsIdle() const { return m_GlobalActionID == ActionID::ACTION_IDLE; }
    bool IsMove() const { return UnitDefine::IsEqualActionCategory(m_GlobalActionID, ActionID::ACTION_MOVE); }
    bool IsAttack() const { return m_GlobalActionID == ActionID::ACTION_ATTACK; }
    bool IsDamage() const { return m_GlobalActionID == ActionID::ACTION_HIT; }
    bool IsAppear() const { return m_GlobalActionID == ActionID::ACTION_APPEAR; }
    bool IsSummon() const { return UnitDefine::IsEqualActionCategory(m_GlobalActionID, ActionID::ACTION_RECALL); }
    bool IsStun() const { return m_GlobalActionID == ActionID::ACTION_STUN; }
    bool IsRevival() const { return m_GlobalActionID == ActionID::ACTION_SKILL_REVIVAL || IsNone(); }
    /// Only then does it look for a target.
    bool IsIdleOrApproaching() const { return IsIdle() || m_GlobalActionID == ActionID::ACTION_MOVE; }
    bool CanMove() const { return CanDamage() && !IsSummon() && !IsStun() && !IsAppear(); }
    bool CanDamage() const { return !IsDamage() && !IsDead(); }
    bool CanRotate() const { return !IsDead(); }
    static bool CanIdle() { return true; }
    bool CanSummon() const { return m_IsReady && !IsDead() && !IsSummon() && !IsStun(); }
    static bool CanControl();
    /// It has left the roster, dead or not, and only waits to be destroyed.
    bool IsLeaving() const { return m_leaving; }
    void BeginLeaving();
    void IsReady(bool ready) { m_IsReady = ready; }

    int m_nMaxRevivalCount = 0;  ///< Raised by a revival skill.
    int m_nRevivalCount = 0;

    // Unit.Movement.cpp. The path operations do nothing for a unit without a follower: the avatar, an event figure.

    CharacterController* GetCharacterController() const { return m_CharacterController; }
    bool IsCharacterControllerActive() const;
    PathFollower* GetPathFollower() const { return ai_path; }
    /// What edge distances take off for this unit.
    float Radius() const { return m_radius; }
    Vec3 GetVelocity() const { return m_vecVelocity; }
    void SetVelocity(Vec3 velocity) { m_vecVelocity = velocity; }
    /// The movement of one frame, while it walks.
    virtual void CalcVelocity();
    /// Pushes it against `dir`, unless it resists. A second push replaces the first.
    void Knockback(float knockbackDis, Vec3 dir);
    void SetKnockback(bool pushed);

    void SetAutoMove(bool move);
    void SetCanMoveable(bool moveable);
    /// As `SetCanMoveable`, and joins or leaves the crowd that avoids each other.
    void MoveableSetting(bool isMoveable);
    void SetPathSetterTarget(Node* target);
    Node* GetPathSetterTarget() const;
    void ClearAISetterTarget() { SetPathSetterTarget(nullptr); }
    /// 0 stands for its own MOVE_SPEED.
    void SetMoveSpeed(float speed);
    void SetPathSearch(bool search);
    void SetPathRotation(bool turn);
    bool HasReachedEndOfPath() const;
    /// Heads straight for the point. The zero point only cancels the request that is waiting.
    void SetMoveDestination(Vec3 point);
    void SetMoveDestination(Vec3 point, PathCallback onComplete);
    void SetRandomMovePosition(PathCallback callback = {});
    /// The random path, from its request until `ClearMove`.
    const Path* GetMovePath() const;
    void ClearMove() { m_hasMovePath = false; }
    /// Has the waiting request answered now.
    void UpdateMovePath();

    // Unit.Summons.cpp

    /// Lands the units that its recall has called, and the blast of the last one.
    void FinishRecall();
    std::array<Vec3, kSummonPoints> GetSummonPos() const;
    /// The point on the ground, or one well inside when the boundary is near in that direction.
    Vec3 UpdateSummonPos(Vec3 pos) const;

    // Unit.Attacks.cpp: its target, its attacks and its skill slots.

    /// Null is ignored.
    void SetAutoTarget(Unit* target);
    /// Forgets the target and stops walking after it.
    void ClearTarget();
    Unit* GetTargetActor() const { return m_autotarget; }
    /// The target's body.
    Node* GetTarget() const { return m_autotarget ? m_autotarget->Root() : nullptr; }
    /// From edge to edge.
    float GetTargetDistance() const;
    void UpdateAutoTarget();

    bool CheckAttack() const { return attackDelay >= Speed(eStatAttr::ATK_DELAY); }
    bool CheckAttackDistance() const { return GetTargetDistance() <= Stat(eStatAttr::RANGE); }
    bool UpdateAttackDelay();
    void ResetAttckDelay() { attackDelay = 0; }
    /// The blow lands: that of the skill in use, else a melee hit or a shot.
    void Attack();
    void NormalAttack();
    void Fire();
    BattleInfoPtr GetBattleInfo() const;

    /// Makes that skill the one in use, and starts its action.
    void SetSkill(int skillID);
    /// The skill in use.
    Skill* GetSkill() const;
    Skill* GetSkill(SKILL_TYPE type) const;
    void Skill_Attack(SKILL_TYPE type) const;
    void Skill_Start() const;
    void Skill_End();
    void Skill_End(SKILL_TYPE type) const;
    void ResetSkillIndex(bool resetAttackDelay);
    void ResetAllskillIndex();
    /// Plays clip 0 or 1 of a skill. False when there is no such skill or clip.
    bool ChangeSkillAnimation(SKILL_TYPE type, int skillIndex);
    bool ChangeSkillAnimation(int skillIndex);
    bool EndSkillAnimation(SKILL_TYPE type, int skillIndex) const;
    void ProjectileFire_Skill() const;

    float attackDelay = 99;  ///< Seconds since its last attack.
    /// The keys of its skills in SkillMgr.
    std::array<int, kSkillSlots> m_skillIndex{};
    int currentSkillIndex = kNoSkill;  ///< The slot of the skill in use.

    // Unit.Messages.cpp, Unit.Damage.cpp and Unit.Conditions.cpp

    bool HandleMessage(const Telegram& msg) override;
    /// Rolls for a critical hit; changes nothing.
    DamageInfo CalcDamage(const BattleInfo& info) const;
    /// Has the battle screen show its health anew.
    void ReportHealth() const;
    /// One that it already has starts again.
    void ApplyCondition(int id);
    void ReleaseCondition(int id);
    void UpdateCondition();
    void ClearCondition();
    bool HasCondition(int id) const;

    // Unit.Animation.cpp: clips and sounds.

    /// Null, or empty, for an action that has no clip.
    const AnimationTable* GetAnimTableFromActionID(ActionID id) const;
    const AnimationTable* GetAnimTableFromActionID(bool bGlobal) const;
    std::string_view GetAnimIDFromActionID(ActionID id) const;
    std::string_view GetAnimIDFromActionID(bool bGlobal) const;
    /// Gives the row's clip its modes and its events; an event is never added twice. False without such a clip.
    bool PrepareClip(const AnimationTable& row);
    /// Both cross-fade to the clip, and say false when it plays already. With `bForce` it starts again.
    bool ChangeAnimation(std::string_view name, bool bForce, float fadeLength) override;
    bool ChangeGlobalAnimation(std::string_view name, bool bForce, float fadeLength);
    const std::string& GetCurAnimID() const { return m_curAnimID; }
    const std::string& GetPrevAnimID() const { return m_prevAnimID; }
    const std::string& GetGlobalAnimID() const { return m_curGlobalAnimID; }
    void StopAnimation();
    void SetAnimationSpeed(std::string_view name, float speed);
    void AnimEventKeyFunc(std::string_view param) override;
    void PlaySound(eUnitSoundType type) const;
    void PlayWeaponSound() const;
    /// The sounds of a step and of a swing.
    void Move() const { PlaySound(eUnitSoundType::MOVE); }
    void AttackSound() const { PlaySound(eUnitSoundType::ATTACK); }

    // Unit.Shaders.cpp: flashes, dissolves and masks.

    void SetHitShader();
    void ResetHitShader();
    void SetDissolveShader(Color color);
    void ResetDissolveShader();
    void SetDissolveComplete();
    /// Dissolves in red. It does not change what the unit is doing.
    void Die();
    /// Ends its status effects and dissolves in blue.
    void Disappear();

    /// Shows a mask in front of those of other sources, until it is popped. An empty name, or "0", is none.
    void PushShaderMask(int id, std::string_view aniName);
    void PopShaderMask(int id, std::string_view aniName);
    void SetShaderMaskOrder(int id, std::string_view aniName);
    void RemoveShaderMaskOrder(int id);
    std::string GetLastShaderMaskAniName() const;
    void ClearShaderMaskOrder();
    void EnableShaderMask(std::string_view aniName);
    void DisableShaderMask(std::string_view aniName);

protected:
    /// The name of the layer that its body belongs on.
    virtual std::string_view BodyLayer() const;
    /// Makes its skills and applies the passive ones, but for those that wait for their moment.
    void CreateSkills(std::initializer_list<SKILL_TYPE> waiting);
    void UpdateProc();
    void UpdateKnockback();
    /// For good: it stays where it is put.
    void DisablePathFollowing();
    void SetAvoidance(bool enabled);
    bool CanBeStunned() const { return m_unitInfo.STUNABLE && !IsDead() && !IsRevival(); }
    /// Only the kinds that flinch roll a second time for a hit.
    virtual bool HasHitReaction() const { return false; }
    /// Called after every hit that left it some health, with a critical roll of its own.
    virtual void ReactToHit(const DamageInfo& /*damage*/) {}
    /// Takes back its own stats and body after a transformation.
    void RecoverOwnForm();
    /// Stands idle, whole and with all its health.
    void Restore();

    bool isBuilding = false;
    bool knockBack = false;

private:
    struct ActionClip {
        ActionID action;
        const AnimationTable* row;
    };
    struct ShaderMaskOrder {
        int id;
        std::string aniName;
    };
    struct ActiveCondition {
        int id;
        std::shared_ptr<Condition> condition;  ///< Shared with a running update, which may end it.
    };

    /// Takes on the stats, and the body of a UnitBaseTable row where the old one stood, and starts idling. When the
    /// row or its template is missing it logs that and changes nothing; a Star whose new body is unusable leaves.
    bool ChangeProc(int Charidx, const UnitInfo& info);
    bool CreateProc(std::string_view resPath);
    bool BuildBody(const UnitBaseTable& row, std::string_view resPath);
    void DestroyProcBase();

    void InitPath();
    void DoUpdateFrameMove();
    void EnablePathFollowing(bool enabled);
    void SetMoveSetting(bool skillMovesIt);

    bool OnSummon(const Skill& skill);
    int RecallCount(int unitId) const;
    bool SetUpServant(Star* servant, int unitId, const UnitData* card, Vec3 position) const;

    int CurrentSkillKey() const;
    void PrepareSkillClips() const;
    bool PlaySkillClip(const Skill* skill, int skillIndex);

    void OnHit(const BattleInfo& info);
    void OnDotHit(const DamageInfo& damage);
    bool IsVulnerable() const { return !m_bInvincibility && Health() > 0; }
    /// True when some of it reached the health.
    bool TakeDamage(const DamageInfo& damage);
    void ReportDamage(const DamageInfo& damage, bool reachedHealth);
    void OnDieMessage();
    void OnTransform(const Skill& skill);
    void OnTransformRecovery();
    void SettleIntoForm();
    void OnHeal(float share);
    bool AddShieldEffect(const std::string& effectName);
    void RemoveShieldEffect(bool silently);

    bool ChangeAnimList(const UnitBaseTable& row);
    bool SetActionMap(const UnitBaseTable& row);
    void SetAnimState();
    void ClearActionMap() { m_dicActionMap.clear(); }
    bool CrossFade(std::string_view name, bool bForce, float fadeLength);

    void MaterialSetting();
    void AddMaskPlayers();
    void SetOnMaterials(std::string_view property, float value);
    Routine CoHitShader();
    Routine CoDissolve(Color color);

    UnitInfo m_unitInfo;
    std::optional<UnitInfo> m_TransformedUnitInfo;  ///< Its own, set aside while it is transformed.
    int m_ownBodyID = 0;                            ///< The row of the body that it returns to.
    bool m_bTransformed = false;
    bool m_bInvincibility = false;
    bool m_IsReady = false;
    bool m_leaving = false;
    ActionID m_ActionID = ActionID::ACTION_NONE;
    ActionID m_GlobalActionID = ActionID::ACTION_NONE;
    Ref<UnitProc_Base> m_Proc;
    Ref<Node> m_parent;
    Ref<Unit> m_autotarget;
    std::vector<ActiveCondition> dicCondition;
    Ref<Node> m_shieldEffect;

    Ref<CharacterController> m_CharacterController;
    Ref<PathRequester> path_requester;
    Ref<PathFollower> ai_path;
    Ref<DestinationSetter> ai_dest_setter;
    Ref<AvoidanceAgent> avoidanceAgent;
    float m_radius = 0;
    bool m_hasMovePath = false;
    bool m_stationary = false;
    Vec3 m_vecVelocity{0, -9.8F, 0};
    Vec3 m_knockVelocity = kZero;
    float m_knockTimeLeft = 0;

    std::vector<ActionClip> m_dicActionMap;
    std::string m_curAnimID;
    std::string m_prevAnimID;
    std::string m_curGlobalAnimID;

    std::vector<Ref<Model>> BodyMaterials;  ///< Each model has a material of its own.
    std::vector<Ref<Animation>> MaskAni;
    std::vector<ShaderMaskOrder> lst_ShaderMaskOrder;
    RoutineHandle m_hitFlash;
    RoutineHandle DissolveCoroutin;
};

}  // namespace VOzizevode
