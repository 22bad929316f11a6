#pragma once

#include <array>
#include <memory>

#include "Engine/core/OrderedMap.h"
#include "Script/player/UnitData.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

/// The player's account: level, goods, Varur, decks and abilities. Whoever changes it calls CommonData's save
/// operation for each record touched. Nothing here checks a range.
class UserInfo {
public:
    static constexpr int kDeckCount = 3;
    static constexpr int kDeckSize = 5;

    /// A slot holds the very record of `dicInven`, or null.
    using Deck = std::array<std::shared_ptr<UnitData>, kDeckSize>;

    int GetVarurPieceCount(VARUR_GRADE grade) const { return user_varur_piece.at(ToInt(grade)); }
    void AddVarurPieceCount(VARUR_GRADE grade, int addCount) { user_varur_piece.at(ToInt(grade)) += addCount; }
    /// The caller checks the balance first.
    void ConsumeVarurPieceCount(VARUR_GRADE grade, int count) { user_varur_piece.at(ToInt(grade)) -= count; }

    /// How far the account is through its level, from 0 to 1.
    float LevelShare() const;

    /// Where an amount of these goods is kept; null for cards, which are not kept as goods.
    int* Balance(WealthType type);

    /// The owned Varur of that id, or null.
    std::shared_ptr<UnitData> FindVarur(int unitId) const;
    /// Null for an empty slot, and for a deck or a slot that does not exist.
    std::shared_ptr<UnitData> GetDeckData(int deckIndex, int slotIndex) const;
    /// Puts an owned Varur into a slot, also if the deck holds it already. Does nothing for one that is not owned.
    void SetDeckData(int deckIndex, int slotIndex, int id);

    int USER_LEVEL = 1;
    int USER_EXP = 0;
    int USER_STAMINA = 0;  ///< May exceed the cap.
    int USER_MAX_STAMINA = 0;
    int USER_GOLD = 0;
    int USER_DIA = 0;  ///< Rubies.
    int KEY_GOLD = 0;
    int KEY_PLATINUM = 0;
    int KEY_RESURRECTION = 0;
    int ABILITY_LEVEL = 0;      ///< The sum of the levels in `dicAbility`. Not stored.
    int MAX_ABILITY_LEVEL = 0;  ///< The sum of the listed abilities' highest levels; set by the lobby.

    /// The branches taken at crossroads, by eSelectDirType.
    std::array<int, 2> selectStageCount{};
    std::array<Deck, kDeckCount> dicDeck;
    /// The owned Varur, by unit id.
    Engine::OrderedMap<int, std::shared_ptr<UnitData>> dicInven;
    /// The level of each owned ability, by CharacterGrowTable id.
    Engine::OrderedMap<int, int> dicAbility;

private:
    std::array<int, kVarurGradeCount> user_varur_piece{};
};

}  // namespace VOzizevode
