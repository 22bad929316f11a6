/*
 * Plays tweens for set times and compares the animated value with the one worked out from style,
 * delay and curve. Most tests slide one node from x = 0 to x = 100 within a second, so x reads as
 * the percentage done. The node itself starts at 7, which shows whether a tween has touched it.
 * Finish handlers and letter poses are checked for what changes while a tween is playing or
 * ending.
 */
#include "Engine/ui/Panel.h"
#include "Engine/ui/tween/LetterTween.h"
#include "Engine/ui/tween/Tweens.h"
#include "Tests/support/UiTest.h"

namespace {

using namespace Engine;

class TweenTest : public Testing::UiTest {
protected:
    /// A tween from x = 0 to x = 100 in one second, with more keys.
    PositionTween& Slide(const std::string& keys) {
        // Extra keys must begin with a comma, as they are pasted in before the closing braces.
        m_node = Build(R"({"at": [7, 0], "tweenPosition": {"to": [100, 0], "duration": 1)" + keys + "}}", root);
        return *m_node->GetComponent<PositionTween>();
    }
    float XAfter(double seconds) {
        host.RunSeconds(seconds);
        // Rounding hides the small errors of adding up frame times.
        return std::round(m_node->LocalPosition().x);
    }

    Ref<Node> m_node;
};

TEST_F(TweenTest, FollowsItsStyleDelayAndCurve) {
    // After 1.25 s the loop is a quarter into its second pass and the ping-pong a quarter of the
    // way back. A delay of 0.75 leaves half a second: 50 in a straight line, 25 with "in", as 0.5
    // * 0.5 = 0.25. "relative" adds the starting 7.
    const std::pair<const char*, float> cases[] = {{"", 100},
                                                   {R"(, "style": "loop")", 25},
                                                   {R"(, "style": "pingPong")", 75},
                                                   {R"(, "delay": 0.75)", 50},
                                                   {R"(, "delay": 0.75, "ease": "in")", 25},
                                                   {R"(, "relative": true)", 107},
                                                   {R"(, "manual": true)", 7}};
    for (const auto& [keys, x] : cases) {
        Slide(keys);
        EXPECT_EQ(XAfter(1.25), x) << keys;
    }
}

TEST(Ease, EveryCurveStartsAndEndsExactly) {
    for (Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::Back, Ease::Bounce, Ease::Elastic}) {
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
        // The end is compared exactly, so a finished tween lands on its target and not beside it.
        EXPECT_EQ(Evaluate(ease, 1), 1);
    }
}

TEST_F(TweenTest, PlaysAfreshWhenShownAndTurnsRoundWhereItIs) {
    PositionTween& tween = Slide("");
    EXPECT_EQ(XAfter(0.5), 50);
    m_node->SetActive(false);
    EXPECT_EQ(XAfter(0.25), 50);
    m_node->SetActive(true);
    // Showing the node again starts from 0 and doesn't resume at 50.
    EXPECT_EQ(XAfter(0), 0);
    EXPECT_EQ(XAfter(0.75), 75);

    tween.PlayReverse();
    // Reversing goes on from the current 75 and doesn't jump to the end first.
    EXPECT_EQ(XAfter(0.25), 50);
    tween.SetEnabled(false);
    EXPECT_EQ(XAfter(0.25), 50);

    tween.to = {-200, 0, 0};
    tween.Restart();
    EXPECT_EQ(XAfter(0.5), -100);
}

TEST_F(TweenTest, AFinishHandlerMayChainReplayOrDestroy) {
    PositionTween& tween = Slide("");
    std::string calls;
    tween.onFinished.Add([&] {
        calls += 'a';
        // Set replaces the whole list of handlers while it is being called, so the '!' handler
        // added below must not run any more.
        tween.onFinished.Set([&] {
            calls += 'b';
            // Destroys the node that carries the tween whose handler is running.
            Destroy(m_node);
        });
        tween.Restart();
    });
    tween.onFinished.Add([&] { calls += '!'; });
    host.RunSeconds(1.5);
    EXPECT_EQ(calls, "a");
    host.RunSeconds(2);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(m_node);
}

TEST_F(TweenTest, BringsLettersInOneAfterAnother) {
    Show(R"({"name": "Banner", "label": {"text": "GO ON"}, "tweenLetters": {"duration": 1}})");
    const auto& poses = Get<Label>("Banner").letterPoses;
    host.RunSeconds(0.45);
    // The space gets no pose: "GO ON" has four letters.
    ASSERT_EQ(poses.size(), 4U);
    EXPECT_EQ(poses[0].alpha, 1);
    EXPECT_GT(poses[1].alpha, poses[2].alpha);
    EXPECT_EQ(poses[3].alpha, 0);
    host.RunSeconds(1);
    // The tween removes its poses when it ends. The reference stays good because it names the
    // label's own member.
    EXPECT_TRUE(poses.empty());
}

}  // namespace
