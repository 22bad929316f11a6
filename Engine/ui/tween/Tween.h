#pragma once

#include "Engine/core/Signal.h"
#include "Engine/ui/Animated.h"
#include "Engine/ui/tween/Ease.h"

namespace Engine {

class Json;

/// Moves something from one value to another over time. A subclass says what.
///
/// Disabling a tween stops it where it is. Playing one enables it.
class Tween : public Animated {
public:
    enum class Style { Once, Loop, PingPong };

    struct Timing {
        float duration = 0.25F;
        float delay = 0;
        Ease ease = Ease::Linear;
        Style style = Style::Once;
        /// Starts from the beginning whenever it is shown or enabled; otherwise only when told to.
        bool playsWhenShown = false;
        static Timing Read(const Json& json);
    };

    float duration;
    float delay;  ///< Waited out after each reset.
    Ease ease;
    Style style;
    /// Raised when a tween that plays once reaches its end. Handlers may change this list or destroy the node.
    Signal<> onFinished;

    /// Both go on from the present point.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Shows the beginning of the direction last played, and does not start or stop the tween.
    void ResetToBeginning();
    /// Plays forward from the beginning.
    void Restart();

    bool IsPlaying() const { return m_isPlaying && IsActive(); }

protected:
    explicit Tween(const Timing& timing);

    /// Shows the point `progress`, from 0 to 1, before any easing.
    virtual void Show(float progress) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;
    void Play(float direction);
    float Progress() const;

    bool m_playsWhenShown;
    bool m_isPlaying = false;
    float m_direction = 1;
    float m_phase = 0;  ///< 0 to 1, and on to 2 on the way back of a ping-pong.
    float m_waited = 0;
};

}  // namespace Engine
