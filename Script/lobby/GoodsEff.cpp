/*
 * Sends the icons of each granted kind of goods along a curve, one after another, with a sound at
 * each landing. The groups share one count of icons in flight, which decides when the node goes.
 */
#include "Script/lobby/GoodsEff.h"

#include "Engine/core/Time.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/lobby/Bezier.h"

namespace VOzizevode {
namespace {

// The icon with index 4 sets off after 0.4 seconds.
constexpr float kSecondsBetweenIcons = 0.1F;
/// Curves for each second.
constexpr float kSpeed = 1.5F;
/// How far an icon first swings aside and down, in world units.
constexpr float kSwing = 0.2F;

}  // namespace

void GoodsEff::Setting(const GoodsEffectInfo& data) {
    if (data.IsCoin) Launch(*GetNode().Find("Coin"), data.CoinStartPos, data.CoinEndPos);
    if (data.IsStamina) Launch(*GetNode().Find("Stamina"), data.StaminaStartPos, data.StaminaEndPos);
    if (data.IsDia) Launch(*GetNode().Find("Dia"), data.DiaStartPos, data.DiaEndPos);
}

void GoodsEff::Launch(Node& group, Vec3 start, Vec3 end) {
    group.SetActive(true);
    for (int i = 0; i < group.ChildCount(); ++i) {
        Node* icon = group.Child(i);
        icon->SetPosition(start);
        // Counted before its routine starts, because EndEff lowers the count and must find this
        // icon in it.
        ++m_underWay;
        StartRoutine(CoPlay(icon, start, end, kSecondsBetweenIcons * static_cast<float>(i), i % 2 == 0));
    }
}

Routine GoodsEff::CoPlay(Ref<Node> obj, Vec3 _start, Vec3 _end, float _startDelay, bool _isLeft) {
    co_await Seconds(_startDelay);
    const float aside = _isLeft ? -kSwing : kSwing;
    // For a left icon starting at x 0, the first control point is at x -0.2 and 0.2 below the
    // start, the second at x -0.1 and halfway to the end's height.
    const Bezier curve{_start, Vec3(_start.x + aside, _start.y - kSwing, 0),
                       Vec3(_start.x + aside / 2, (_start.y + _end.y) / 2, 0), _end};
    for (float t = 0; t <= 1;) {
        t += Time::Delta() * kSpeed;
        obj->SetPosition(curve.GetPointAtTime(t));
        co_await NextFrame();
    }
    EndEff(*obj);
}

void GoodsEff::EndEff(Node& icon) {
    SoundMgr::Instance().PlaySFXUI(Sfx::Coin);
    icon.SetActive(false);
    // The last icon to land takes the node with it, whichever group it belongs to.
    if (--m_underWay == 0) Destroy(&GetNode());
}

}  // namespace VOzizevode
