// The vocabularies of table columns. The numbers are what the table files and the saves hold.
#pragma once

#include <array>
#include <string_view>

namespace VOzizevode {

// Units

enum class CHARACTER_TYPE {
    PLAYER,
    VARUR,
    ENEMY_VARUR,
    BOSS_VARUR,
    NEXUS,
    NPC,
    BUILDING,
    GOLD_STONE = 11,
    BIG_BOMBER,
    MID_TOWER,
};
enum class VARUR_GRADE { NORMAL, RARE, EPIC, LEGENDARY };
inline constexpr int kVarurGradeCount = 4;
inline constexpr int kMaxVarurLevel = 10;
enum class eAttackType { SHORT_ATTACK, LONG_ATTACK };
enum class eAttackableType { GROUND, AIR, ALLROUND };
enum class eMoveType { GROUND_UNIT, AIR_UNIT };
enum class eAttackOption { NONE, SPLASH, KNOCKBACK, SPLASHKNOCKBACK, RANGE, RANGE_KNOCKBACK };

// Skills and projectiles

enum class SKILL_USING_TYPE { AVATAR, VARUR };
enum class SKILL_AP_TYPE { ACTIVE, PASSIVE };
enum class SKILL_CONDITION_TYPE { NONE, ENEMY_IGNORE_NEXUS, ENEMYS, MYTEAM, MYTEAMS, ENEMY };
enum class SKILL_MOVE_TYPE { NONE, MOVE, JUMP, RANDOM_JUMP, TELEPORT, RANDOM_MOVE, DIRECT_MOVE };
enum class SKILL_TARGET_TYPE { SELF, TARGET_MEMBER, TARGET_ENEMY, TARGET_MEMBER_RANGE, TARGET_ENEMY_RANGE };
enum class SKILL_PROJECTILE_TYPE { NONE, NORMAL, RANDOM_DROP, LASER };

enum class SKILL_TYPE {
    NONE,
    SKILL_RUSH = 14,
    SKILL_STRIK,
    SKILL_RANGEUP,
    SKILL_SELFBOMB,
    SKILL_HP_UP,
    SKILL_BERSERKER,
    SKILL_TYPE_ADD_DAMAGE,
    SKILL_BLITZ,
    SKILL_CONTINUOUS_ATTACK,
    SKILL_TRANSFORM,
    SKILL_HASTE,
    SKILL_TARGET_TRANSFORM,
    SKILL_JUMPATTACK,
    SKILL_CROUCH,
    SKILL_PROVOKE,
    SKILL_REVIVAL,
    SKILL_BREATH,
    SKILL_STURN,
    SKILL_RANGEATTACK,
    SKILL_CRITICAL_UP,
    SKILL_SLOW,
    SKILL_SHIELD,
    SKILL_ATKUP,
    SKILL_WHEELWIND,
    SKILL_HEAL,
    SKILL_ADD_MANA,
    SKILL_SUMMON,
    SKILL_PROJECTILE,
    SKILL_ATTACK_DEALY_DOWN = 100,
    SKILL_ATTACK_DELAY_UP,
};

enum class SKILL_AVATAR_ABILITY {
    NONE,
    DAMAGE_UP,
    DEF_UP,
    MAX_HP,
    ATTACK_SPEED,
    MOVE_SPEED,
    START_MANA,
    CHARGE_MANA,
    CRITICAL,
    CRITICAL_DAMAGE,
    KNOCK_BACK_DISTANCE,
    SHIELD,
    REVIVAL_COUNT,
    CHANGE_MOTION,
};

enum class eObjectActorFormType { ARROW, BOMB, VERTICAL, TRACE, ANIMATED };
/// How a volley spreads: side by side, or as a fan.
enum class eObjectActorDirectionType { MULTI, ANGLE };

// Chapters and stages

enum class STAGE_DIFFICULTY { EASY, NORMAL, HARD };
inline constexpr int kDifficultyCount = 3;
enum class eSelectDirType { LEFT, RIGHT };
/// OFFICER is the dwarf shop.
enum class eStageEventType { BATTLE_COMMON, BATTLE_ELITE, BATTLE_BOSS, CAMPFIRE, OFFICER, FALLEN_ANGLE, BLACK_MARKET };
enum class eStageClearType { All_KILL, BOSS_KILL };
enum class eStageGameMode { COMMON, NEXUS, GOLD_STONE, BIG_BOMBER };
/// When the next wave comes: once no enemy is left, or at a fixed time.
enum class eStageRespawnType { COMMON, TIME };

// Shop and texts

enum class SHOP_TYPE { PACKAGE, GACHA_GOLD, GACHA_PLATINUM, RUBY, GOLD };

/// NONE means that no language has been chosen; it is not an index.
enum class LANGUAGE {
    GERMAN,
    RUSSIAN,
    VIETNAMESE,
    SPANISH,
    ENGLISH,
    ITALIAN,
    INDONESIAN,
    JAPAN,
    TAIWANESE,
    CZECH,
    THAI,
    PORTUGUESE,
    FRENCH,
    KOREA,
    HUNGARIAN,
    HINDI,
    NONE,
};

/// The ISO 639 code of each LANGUAGE, which is also the name of its .po file.
inline constexpr std::array<std::string_view, 16> kLanguageCodes{"de", "ru", "vi", "es", "en", "it", "id", "ja",
                                                                 "zh", "cs", "th", "pt", "fr", "ko", "hu", "hi"};

}  // namespace VOzizevode
