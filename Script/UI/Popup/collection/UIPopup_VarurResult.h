#pragma once

#include "Script/UI/GaugeSound.h"
#include "Script/UI/Popup/collection/VarurPopup.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

/// Shows a Varur's cards draining from their gauge: into a new level, or into pieces. Both are granted and saved before
/// it opens. It cannot be closed until the show is over.
class UIPopup_VarurResult final : public VarurPopup {
public:
    UIPopup_VarurResult() : VarurPopup(8) {}

    void OnBackKey() override { Close(); }
    void Close();

    /// A level-up, from the first row to the second. `data` has the new level.
    void DataSetting(const UI_VarurListInfo& data, const UnitLevelUpTable& tbUnitLevel,
                     const UnitLevelUpTable& tbUnitNextLevel);
    /// An exchange of `count` cards for as many pieces.
    void DataSetting(WealthType _pieceGrade, int count, const UI_VarurListInfo& _varur, int beforPiceCount);

private:
    bool RegisterControls() override;
    void Begin(const UI_VarurListInfo& varur, int cards, bool isExchange);
    /// 4 lines for a fighter, 1 for a summoner or a mana source, none for another kind.
    static int StatLinesOf(StatSet set);
    /// The card counter, and the pieces that the drained cards have become.
    void ShowCards(int cardsLeft) const;
    Routine Animation();

    GaugeSound m_sound;
    int StatCount = 0;
    int MaxCardCount = 0;
    int _level = 0;
    int MyPiceCount = 0;
    bool m_isExchange = false;
};

}  // namespace VOzizevode
