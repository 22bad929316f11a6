/*
 * Runs particle systems built from short JSON settings and checks their counts, playing state,
 * duration, reuse and use of random numbers. Make wraps the settings in a node, the host advances
 * time, and the system is then asked for its state.
 */
#include "Engine/particles/ParticleSystem.h"

#include "Engine/core/Random.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

class Particles : public Testing::EngineTest {
protected:
    // Takes bare JSON members without the outer braces. The component belongs to the built node,
    // so the pointer is good only while that node lives.
    static ParticleSystem* Make(const std::string& settings) {
        return Build(R"({"particles": {)" + settings + "}}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, AreBornAndDieOnTime) {
    struct Case {
        const char* settings;
        double seconds;
        int alive;
        bool playing;
    };
    // A delay counts as playing and shifts the bursts: with delay 1 they fall at 1 and 1.5, so 2 +
    // 3 live at 1.6. A loop keeps older particles, giving 3 * 2 = 6 at 2.5, but a duration that
    // ends without a loop removes even young ones, hence 0 at 2.05.
    const Case cases[] = {
        {R"("burst": 5, "life": 1)", 0.5, 5, true},
        {R"("burst": 5, "life": 1)", 1.1, 0, false},
        {R"("burst": 5, "life": 1, "delay": 1)", 0.9, 0, true},
        {R"("burst": [[0, 2], [0.5, 3]], "life": 1, "delay": 1)", 1.6, 5, true},
        {R"("burst": 2, "life": 9, "duration": 1, "loop": true)", 2.5, 6, true},
        {R"("rate": 10, "life": 1, "loop": true)", 5.05, 10, true},
        {R"("rate": 10, "life": 1, "duration": 2)", 2.05, 0, false},
        {R"("burst": 5, "playOnEnable": false)", 0.1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const ParticleSystem* system = Make(c.settings);
        host.RunSeconds(c.seconds);
        EXPECT_EQ(system->ParticleCount(), c.alive);
        EXPECT_EQ(system->IsPlaying(), c.playing);
    }
}

TEST_F(Particles, LastAsLongAsTheirLastParticleUnlessTold) {
    // The last birth at 0.5 plus the longest life of 0.25 gives 0.75; the delay of 3 is not part
    // of it.
    EXPECT_FLOAT_EQ(Make(R"("burst": [[0.5, 1]], "life": [0.1, 0.25], "delay": 3)")->Duration(), 0.75F);
}

TEST_F(Particles, ComeBackCleanFromAPoolWithTheirChildren) {
    Node* effect = Build(R"({"particles": {"burst": 1, "life": 9},
        "children": [{"name": "Child", "particles": {"burst": 4, "life": 9, "playOnEnable": false}}]})");
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // Life 9 outlasts the round, so particles left over from the first round would show as 2 and 8
    // in the second.
    for (int round = 0; round < 2; ++round) {
        effect->SetActive(true);
        systems[0]->Play();
        host.RunSeconds(1);
        EXPECT_EQ(systems[0]->ParticleCount(), 1);
        EXPECT_EQ(systems[1]->ParticleCount(), 4);
        effect->SetActive(false);
    }
}

TEST_F(Particles, LeaveTheGamesRandomNumbersAlone) {
    // A copy of the generator, not a reference: both give the same next value only if the effect
    // drew nothing from the shared one.
    RandomGenerator untouched = Random();
    Make(R"("burst": 9, "from": "sphere", "speed": [1, 2])");
    host.RunFrames(2);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

}  // namespace
}  // namespace Engine
