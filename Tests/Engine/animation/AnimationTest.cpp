/*
 * Checks how clips play, fade, queue, layer and fire events, how an Animator moves between its
 * states, and how a Curve interpolates. The Clips tests share one body built from a template,
 * whose clips move the root bone to easily told places. A test starts clips, lets the headless
 * host run frames, and then compares the root's position or the event texts gathered in heard.
 */
#include "Engine/animation/Animation.h"

#include "Engine/animation/Animator.h"
#include "Engine/scene/Template.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

using Texts = std::vector<std::string>;

class Clips : public Testing::EngineTest {
protected:
    // "rise" lifts the root from 0 to 2 in a second, "stand" loops at y 1 and z 1, and "hop" holds
    // y 3 without touching z. The expected positions below follow from these numbers.
    Clips() {
        AddTemplate("Test/Body", R"({"model": {"bones": {"arm*": {"at": [1, 0, 0]}}, "shapes": [{"sphere": 1}]},
            "animation": {"clips": {
                "rise": {"length": 1, "root.y": [0, 2]},
                "stand": {"length": 1, "wrap": "loop", "root.y": 1, "root.z": 1},
                "hop": {"length": 1, "root.y": 3},
                "spread": {"length": 1, "arm*.x": 0.5, "_Dissolve": [0, 1]}}}})");
        body = Instantiate("Test/Body");
        animation = body->GetComponent<Animation>();
        animation->onEvent.Add([this](const AnimationEvent& event) { heard.push_back(event.stringParameter); });
    }

    void AddEvents(std::string_view clip, std::initializer_list<std::pair<float, std::string>> events) {
        for (const auto& [time, text] : events) animation->GetState(clip)->clip.AddEvent({time, "Key", text});
    }
    Vec3 PlaceOf(std::string_view bone = "root") const { return (*body->GetComponent<Model>()->BoneToWorld(bone))[3]; }

    Ref<Node> body;
    Ref<Animation> animation;
    Texts heard;
};

TEST_F(Clips, EndAndFireTheirEventsByTheirWrapModeWhateverTheFrameLength) {
    struct Case {
        WrapMode wrap;
        bool stillPlaying;
        Texts expected;
    };
    const Case cases[] = {
        {WrapMode::Default, false, {"start", "middle", "end"}},
        {WrapMode::ClampForever, true, {"start", "middle", "end"}},
        {WrapMode::Loop, true, {"start", "middle", "end", "start", "middle", "end", "start"}},
        {WrapMode::PingPong, true, {"start", "middle", "end", "middle", "start"}},
    };
    // The events are added out of order. The one at 7 lies past the clip's length of 1 and is
    // expected at its end, and the two equal ones at 0.5 are expected to be heard once.
    AddEvents("rise", {{7, "end"}, {0, "start"}, {0.5F, "middle"}, {0.5F, "middle"}});
    for (const Case& c : cases) {
        for (const int frames : {1, 9, 135}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.wrap) << " in " << frames);
            heard.clear();
            animation->GetState("rise")->wrapMode = c.wrap;
            // Any frame count covers 2.25 seconds of the clip, even in a single frame. A loop so
            // passes 0, 0.5 and 1 twice and then 0 again, seven events; a ping-pong turns at 1,
            // meets "middle" at 1.5 and "start" at 2.
            animation->GetState("rise")->speed = 2.25F * HeadlessHost::kFramesPerSecond / frames;
            // The clip has to start over although the round before may have left it playing.
            animation->CrossFadeQueued("rise", 0, QueueMode::PlayNow);
            host.RunFrames(frames);
            EXPECT_EQ(heard, c.expected);
            EXPECT_EQ(animation->IsPlaying("rise"), c.stillPlaying);
        }
    }
}

TEST_F(Clips, KeepTheirEventsToOneBody) {
    AddEvents("rise", {{0, "start"}});
    // The event was added to the clip of one body; another body from the same template must not
    // see it.
    EXPECT_TRUE(Instantiate("Test/Body")->GetComponent<Animation>()->GetState("rise")->clip.Events().empty());
}

TEST_F(Clips, FireNothingOnceInterrupted) {
    AddEvents("rise", {{0.5F, "strike"}});
    animation->Play("rise");
    // The interruption comes 0.1 seconds before "strike". The fade lasts past that moment, yet the
    // event must stay silent.
    host.RunSeconds(0.4);
    animation->CrossFade("stand", 0.5F);
    EXPECT_FALSE(animation->IsPlaying("rise"));
    host.RunSeconds(1);
    EXPECT_EQ(heard, Texts{});

    animation->CrossFade("rise", 0.1F);
    host.RunSeconds(0.3);
    // The clip is 0.3 seconds in and reaches 0.6, passing "strike" once. Had it started over, it
    // would end at 0.3 and nothing would be heard.
    animation->CrossFade("rise", 0.1F);  // plays on
    host.RunSeconds(0.3);
    EXPECT_EQ(heard, Texts{"strike"});
}

TEST_F(Clips, SurviveWhateverAHandlerDoes) {
    // Both events are due at the same moment, so the deed done during the first must keep the
    // second from firing.
    AddEvents("rise", {{0, "first"}, {0, "second"}});
    // Destroying the body has to come last, since the other deeds still need it.
    const std::function<void()> deeds[] = {[&] { animation->Play("stand"); }, [&] { animation->Stop(); },
                                           [&] { Destroy(body); }};
    for (const auto& deed : deeds) {
        heard.clear();
        animation->onEvent.AddOnce([&](const AnimationEvent&) { deed(); });
        animation->Play("rise");
        host.RunFrames(2);
        EXPECT_EQ(heard, Texts{"first"});
    }
}

TEST_F(Clips, HoldTheirLastPoseAndFadeOnFromIt) {
    animation->Play("rise");
    host.RunSeconds(2);
    animation->Stop();
    EXPECT_FLOAT_EQ(PlaceOf().y, 2);

    animation->CrossFade("stand", 1);
    host.RunSeconds(0.5);
    // Halfway through the fade y lies between the held 2 and the new 1, and z between 0 and 1.
    EXPECT_NEAR(PlaceOf().y, 1.5, 1e-3);
    EXPECT_NEAR(PlaceOf().z, 0.5, 1e-3);
}

TEST_F(Clips, WaitInTheQueueForAClipThatEndsButNotForALoop) {
    animation->Play("rise");
    animation->CrossFadeQueued("stand", 0.1F);
    // After 0.9 seconds "rise" still has 0.1 to go; after 1.1 it is over and the queued clip must
    // have begun.
    host.RunSeconds(0.9);
    EXPECT_FALSE(animation->IsPlaying("stand"));
    host.RunSeconds(0.2);
    EXPECT_TRUE(animation->IsPlaying("stand"));

    // "stand" loops and would never end, so "hop" starts with the next frame.
    animation->CrossFadeQueued("hop", 0.1F);
    host.RunFrames();
    EXPECT_TRUE(animation->IsPlaying("hop"));
}

TEST_F(Clips, OnAHigherLayerCoverOrAddToOnlyWhatTheyMove) {
    AnimationState& hop = *animation->GetState("hop");
    hop.layer = 1;
    hop.weight = 0.5F;
    animation->Play("hop");
    animation->Play("stand");
    // Half the weight covers half the way from 1 to 3, which gives 2. Added instead, half of 3
    // goes on top of 1, which gives 2.5. In both cases z stays with "stand".
    EXPECT_EQ(PlaceOf(), Vec3(0, 2, 1));
    hop.blendMode = AnimationBlendMode::Additive;
    EXPECT_EQ(PlaceOf(), Vec3(0, 2.5, 1));

    // By now "hop" has ended, and the lower layer shows alone.
    host.RunSeconds(1.5);
    EXPECT_EQ(PlaceOf(), Vec3(0, 1, 1));
}

TEST_F(Clips, MirrorPairedBonesAndSetMaterialProperties) {
    animation->Play("spread");
    host.RunSeconds(0.5);
    // The "arm*" bones rest at x 1 and the clip adds 0.5; the left one is mirrored to -1.5.
    EXPECT_EQ(PlaceOf("armR").x, 1.5);
    EXPECT_EQ(PlaceOf("armL").x, -1.5);
    EXPECT_NEAR(body->GetComponent<Model>()->material.GetFloat(Property::kDissolve), 0.5, 1e-3);
}

TEST_F(Clips, AnAnimatorMovesOnAndStartsOverWhenItComesBack) {
    Node* effect = Build(R"({"animator": {"next": {"grow": "hover"},
        "clips": {"grow": {"length": 3}, "hover": {"wrap": "loop"}}}})");
    auto* animator = effect->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentState().length, 3);
    animator->speed = 2;
    // At double speed 1.6 seconds make 3.2, just past the 3 of "grow".
    host.RunSeconds(1.6);
    EXPECT_EQ(animator->CurrentState().name, "hover");
    EXPECT_TRUE(animator->CurrentState().loop);

    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(animator->CurrentState().name, "grow");
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // A steep rise to 10 is followed by an almost flat stretch and a fall, where a careless smooth
    // curve would swing above 10.5.
    const float times[] = {0, 0.1F, 0.9F, 1}, values[] = {0, 10, 10.5F, -4};
    const Curve curve(times, values, Curve::Ends::Moving);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(curve.At(times[i]), values[i]);
    // A value equals its clamped self only if it lies within the range. The times also run a
    // second beyond both ends of the curve.
    for (float time = -1; time < 2; time += 0.01F) EXPECT_EQ(curve.At(time), std::clamp(curve.At(time), -4.0F, 10.5F));
}

}  // namespace
}  // namespace Engine
