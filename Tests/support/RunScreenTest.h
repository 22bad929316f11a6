#pragma once

#include "Script/UI/UIMgr.h"
#include "Script/UI/hud/UI_InGame.h"
#include "Tests/support/BattleTest.h"

namespace Testing {

/// A battle that nothing ends, with the avatar, the HUD, and a scene that opens the popups. The deck holds `kDeck`,
/// each of which costs 3 mana and cools down for 4 seconds.
class RunScreenTest : public BattleTest {
protected:
    static constexpr std::array kDeck{21, 22};

    RunScreenTest();

    static VOzizevode::UI_InGame& Hud() { return *VOzizevode::UIMgr::Instance().CurrentUI<VOzizevode::UI_InGame>(); }
    /// Null when none of that class is open.
    template <class Popup>
    static Popup* Open() {
        return VOzizevode::UIMgr::Instance().PeekExistPopup<Popup>();
    }
    static int PopupCount() { return static_cast<int>(VOzizevode::UIMgr::Instance().Popups().size()); }
    static void GiveVarur(int id);

    // A control is looked for in the top popup first.
    Engine::Node& Control(std::string_view name) const;
    bool Shows(std::string_view name) const { return Control(name).IsActiveInHierarchy(); }
    std::string TextOf(std::string_view name) const;
    std::string SpriteOf(std::string_view name) const;
    float ValueOf(std::string_view bar) const;
    /// Waits for the control to show and come to rest, and taps it.
    void TapOn(std::string_view name);
    void PressBack();
};

}  // namespace Testing
