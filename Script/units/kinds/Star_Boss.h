#pragma once

#include "Script/player/UnitData.h"
#include "Script/units/kinds/Star.h"

namespace VOzizevode {

/// A Star that holds its ground, and summons from a deck of its own with its team's mana.
class Star_Boss final : public Star {
public:
    bool Initialize(Node* parent, int idx, eTeamType teamType, int level, int upgradeLevel) override;
    void Terminate() override;
    void OnUpdate() override;
    void OnFixedUpdate() override { UpdateKnockback(); }
    bool IsAiPlayer() const override { return true; }
    bool IsBoss() const override { return true; }

    /// Empty for a boss without a deck.
    const std::vector<UnitData>& SummonDeck() const { return lst_summonDeck; }
    const UnitData* GetDeckData_ID(int id) const;
    /// 0 for a unit that is not in the deck.
    int GetSummonCost(int unitID) const;

private:
    std::string_view BodyLayer() const override;
    void InitSummonList();

    std::vector<UnitData> lst_summonDeck;
};

}  // namespace VOzizevode
