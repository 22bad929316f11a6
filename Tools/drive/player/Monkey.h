#pragma once

#include "Engine/core/Random.h"
#include "Tools/drive/player/Fighter.h"
#include "Tools/drive/player/Hands.h"

namespace Drive {

class Driver;

/// Does to the game whatever a person could, in no order, while the services come and go; it only never agrees to quit.
/// All the while it checks that nothing is lost or owed.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Plays for that many seconds of the game and then finds its way to the lobby. Throws a `Failure`.
    void Play(double seconds);

private:
    void Act();
    void TapAButton();
    void Tap(Engine::Vec2 pixel);
    void FightAWhile();
    void Leave();
    void Wait(double seconds);
    Engine::Vec2 AnyPixel();
    void ReturnToLobby();

    Driver& m_driver;
    Hands m_hands{m_driver};
    Fighter m_fighter{m_hands, Fighter::Effort::Decent};
    Engine::RandomGenerator m_whim;
};

}  // namespace Drive
