// Arithmetic on action ids, and where a unit's templates and animation rows are found.
#pragma once

#include <string>
#include <string_view>

#include "Script/tables/rows/TableEnums.h"
#include "Script/units/ActionID.h"

namespace VOzizevode {

struct AnimationTable;

namespace UnitDefine {

/// The seconds in which a unit that is knocked back covers the whole distance.
inline constexpr float KNOCKBACK_TIME = 0.15f;

constexpr int GetActionCategory(ActionID id) {
    constexpr int kVariantBits = 6;
    return static_cast<int>(static_cast<uint32_t>(id) >> kVariantBits);
}
constexpr bool IsEqualActionCategory(ActionID lhs, ActionID rhs) {
    return GetActionCategory(lhs) == GetActionCategory(rhs);
}
constexpr bool IsEqualAction(ActionID lhs, ActionID rhs) {
    return lhs == rhs;
}

/// Two character types without a name, which a row can single out for a unit's search or for a damage bonus.
constexpr bool IsSpecialType(CHARACTER_TYPE type) {
    return type == CHARACTER_TYPE{8} || type == CHARACTER_TYPE{9};
}

/// The enumerator's own name, such as "ACTION_IDLE"; the number in hexadecimal for a value without one.
std::string ActionName(ActionID id);

/// The action of an ActionNumber; ACTION_NONE for any other number.
ActionID GetActionEnumValue(int iNum);

/// A missing row is logged, and gives null or the empty name.
const AnimationTable* AnimationTableFromUnitState(int idx);
std::string_view AnimationIDFromUnitState(int idx);

/// The template of a unit's body or, with `isAnim`, the one that carries its clips.
std::string GetUnitObjectPath(CHARACTER_TYPE type, std::string_view tablePath, bool isAnim);

}  // namespace UnitDefine
}  // namespace VOzizevode
