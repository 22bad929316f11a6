#pragma once

#include <ostream>

#include "Tests/support/Battlefield.h"
#include "Tests/support/ProfileTest.h"

namespace Testing {

/// A player in the game scene, without its HUD and popups, on the `Battlefield`. The scene acts on its messages and
/// notes them in `sent`.
class BattleTest : public ProfileTest, protected Battlefield {
protected:
    /// A damage number that was shown.
    struct Hit {
        VOzizevode::Unit* unit;
        float damage;

        bool operator==(const Hit&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Hit& hit) {
            return out << hit.damage << " on " << (hit.unit ? hit.unit->ID() : -1);
        }
    };
    using Hits = std::vector<Hit>;

    BattleTest();

    /// Starts a run as the lobby does, on the first floor.
    void EnterChapter();
    /// From here on the HUD is shown, and the scene opens its popups.
    void ShowInterface();
    static void Send(VOzizevode::SceneMsgID msg, const std::any& param1 = {}, const std::any& param2 = {});
    int CountOf(VOzizevode::SceneMsgID msg) const;
    /// Runs frames until the message has been sent; false if it has not after `seconds`.
    bool RunUntilSent(VOzizevode::SceneMsgID msg, double seconds = 10);
    /// The first parameter of the latest such message.
    template <class T>
    T LastSent(VOzizevode::SceneMsgID msg) const {
        const auto found = std::find_if(sent.rbegin(), sent.rend(), [msg](auto& each) { return each.first == msg; });
        return std::any_cast<T>(found == sent.rend() ? std::any() : found->second);
    }
    /// The hits since the last call.
    Hits TakeHits() { return std::exchange(m_hits, {}); }

    /// The second parameter of the latest message of each kind.
    std::map<VOzizevode::SceneMsgID, std::any> secondParams;

private:
    class BareScene;

    Hits m_hits;
    bool m_hasInterface = false;
};

}  // namespace Testing
