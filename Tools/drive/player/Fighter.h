#pragma once

#include "Engine/core/Math.h"

namespace VOzizevode {
class Unit;
}

namespace Drive {

class Hands;

/// Plays on the field as a decent player does. The avatar attacks only while it stands, so this one stands as much as
/// it can: it walks until a foe is in range, now and then steps away from a foe, a shot or a ground marker, and summons
/// what it can afford. At an event it walks up to the figure.
class Fighter {
public:
    enum class Effort {
        Decent,
        /// Never summons or evades, and walks only to what will never come to it: a figure, a stone, a nexus.
        Idle,
    };

    Fighter(Hands& hands, Effort effort) : m_hands(hands), m_effort(effort) {}

    /// One decision. Call it several times a second.
    void Act();

private:
    Engine::Vec2 ChooseWay();
    /// Nothing for a `way` of zero.
    void Evade(const VOzizevode::Unit& avatar, Engine::Vec2 way, float seconds);
    void Summon();

    Hands& m_hands;
    Effort m_effort;
    /// The slot that is next in turn, so that a dear Varur is saved for and not always crowded out by cheap ones.
    int m_nextSlot = 0;
    float m_standUntil = 0;
    float m_retreatUntil = 0;
    Engine::Vec2 m_retreat{0};
};

}  // namespace Drive
