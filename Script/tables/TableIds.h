// The rows that the code names, and the formulas that lead to rows.
#pragma once

#include <type_traits>

#include "Script/tables/rows/TableEnums.h"

namespace VOzizevode {

/// The number behind a value of an enumeration.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

/// The id of a row, given as a number or as a value of one of the enumerations below.
struct RowId {
    constexpr RowId(int id) : value(id) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr RowId(Enum id) : value(ToInt(id)) {}

    int value;
};

/// Chances, weights and shares are whole numbers out of this.
inline constexpr int kRateScale = 10'000;

inline constexpr int kAvatarUnitId = 100000003;
inline constexpr int kAvatarShieldSkillId = 111000011;
/// By STAGE_DIFFICULTY.
inline constexpr std::array<int, kDifficultyCount> kFirstChapterIds{501106001, 501100001, 501103001};

enum class TABLE_IDX {
    CHARACTER_GROW_TABLE = 108000000,  ///< Base of the AbilityPriceTable ids.
    ACCOUNT_LEVEL_TABLE = 202000000,   ///< Base of the AccountLevelTable ids.
    ACCOUNT_TABLE = 204000001,         ///< The settings row.
};

/// The AccountTable rows of the piece exchanges.
enum class ACCOUNT_TABLE_IDX { NORMAL_PIECE_IDX = 204000002, RARE_PIECE_IDX, EPIC_PIECE_IDX, LEG_PIECE_IDX };

/// The rows of CharacterGrowTable.
enum class STAT_IDX {
    ATK = 102000001,
    DEF,
    HP,
    ATK_SPEED,
    MOVE_SPEED,
    BASE_MANA,
    BASE_MANA_CHAGE,
    CRITICAL_RANGE,
    CRITICAL_DAMAGE,
    KNOCK_BACK_ARROW,
    SHILD,
    RESURRECTION,
    USE_SWORD,
    USE_BOW,
    USE_BOMB,
};

/// The SkillListTable rows that change the avatar's weapon.
enum class SPECIAL_ABILITY_IDX { SWORD = 112000013, BOW, BOMB };

/// The rows of ConditionTable.
enum class CONDITION_ATTRIBUTE { STUN = 121000001, SLOW, DOT_FIRE, SHOCK };

/// The rows of WealthTable.
enum class WealthType {
    STAMINA = 603000001,
    GOLD,
    RUBY,
    KEY_GOLD,
    KEY_PLATINUM,
    KEY_RESURRECTION,
    CARD_RARE,
    CARD_EPIC,
    CARD_LEGEND,
    PIECE_NORMAL,
    PIECE_RARE,
    PIECE_EPIC,
    PIECE_LEGEND,
};

/// The rows of VersionLocalStringTable.
enum class VersionTextId { Title = 901000000, Message, Update, Exit };

constexpr int AccountLevelId(int level) {
    return ToInt(TABLE_IDX::ACCOUNT_LEVEL_TABLE) + level;
}

/// The row that prices the next upgrade for a player whose ability levels sum to `totalLevel`.
constexpr int AbilityPriceId(int totalLevel) {
    return ToInt(TABLE_IDX::CHARACTER_GROW_TABLE) + 1 + totalLevel;
}

/// The AccountTable row that says how many pieces of a grade make a card.
constexpr int PieceExchangeId(VARUR_GRADE grade) {
    return ToInt(ACCOUNT_TABLE_IDX::NORMAL_PIECE_IDX) + ToInt(grade);
}

/// The DropTable row that draws that card.
constexpr int PieceDrawId(VARUR_GRADE grade) {
    constexpr int kNormalPieceDraw = 104000008;
    return kNormalPieceDraw + ToInt(grade);
}

constexpr WealthType PieceOf(VARUR_GRADE grade) {
    return static_cast<WealthType>(ToInt(WealthType::PIECE_NORMAL) + ToInt(grade));
}

}  // namespace VOzizevode
