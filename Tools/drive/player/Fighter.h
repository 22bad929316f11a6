#pragma once

#include "Engine/core/Math.h"

namespace Drive {

class Hands;

/// Plays on the field as a decent player does. The avatar attacks only while it stands, so this one stands as much as
/// it can: it walks until a foe is in range, backs away from one that comes too close, and summons what it can afford.
/// At an event it walks up to the figure.
class Fighter {
public:
    explicit Fighter(Hands& hands) : m_hands(hands) {}

    /// One decision. Call it several times a second.
    void Act();

private:
    Engine::Vec2 ChooseWay();
    void Summon();

    Hands& m_hands;
    /// The slot that is next in turn, so that a dear Varur is saved for and not always crowded out by cheap ones.
    int m_nextSlot = 0;
    float m_standUntil = 0;
    float m_retreatUntil = 0;
};

}  // namespace Drive
