/*
 * Checks playing time, pitch, looping, volume, panning, voice limits and streaming of sounds.
 * SilentAudio tests look only at the state of sources and clips, while Loopback tests render the
 * mix into memory. Tone makes a sine of known frequency, Listen runs the game and collects what
 * was mixed, and Strength measures how much of one frequency is in it. Different frequencies let a
 * test tell several sounds apart in one mix.
 */
#include <numbers>

#include "Engine/audio/AudioListener.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/Mixer.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kLeftEar = 0;
constexpr int kRightEar = 1;

using Mix = std::vector<Vec2>;

AudioSource* Tone(double hertz, double seconds) {
    AudioClip::Samples samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(800 * std::sin(kTurn * hertz * static_cast<double>(i) / kRate));
    }
    auto* source = Node::Create("tone")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>(std::move(samples), 1, kRate);
    return source;
}

/// How strongly one frequency sounds on one side, in the units of `Tone`'s samples.
double Strength(const Mix& mix, double hertz, int side = kLeftEar) {
    glm::dvec2 sum{0};
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double angle = kTurn * hertz * static_cast<double>(i) / kRate;
        // Summing against both cosine and sine makes the result independent of the tone's phase.
        sum += glm::dvec2(std::cos(angle), std::sin(angle)) * static_cast<double>(mix[i][side]);
    }
    // A sine of amplitude A over N samples sums to a length of about A * N / 2, hence the 2 and
    // the division. The 32768 turns the mix's range of -1 to 1 into 16-bit units.
    return 2 * 32768 * glm::length(sum) / static_cast<double>(mix.size());
}

using SilentAudio = Testing::EngineTest;

class Loopback : public Testing::EngineTest {
protected:
    // Tone has an amplitude of 800, so a heard tone may lose over half of it on its way, while
    // silence allows one percent.
    static constexpr double kHeard = 300;
    static constexpr double kSilent = 8;

    Loopback() { System<Mixer>().SetDevice(AudioDevice::OpenLoopback()); }

    Mix Listen(double seconds) {
        Mix mix;
        while (static_cast<double>(mix.size()) < seconds * kRate) {
            // Each game frame is followed by exactly one frame's worth of samples, which keeps
            // game time and sound time together. The mix may end up to a frame longer than asked.
            host.RunFrames();
            const Mix frame = System<Mixer>().Device()->Render(kRate / HeadlessHost::kFramesPerSecond);
            mix.insert(mix.end(), frame.begin(), frame.end());
        }
        return mix;
    }
};

TEST_F(SilentAudio, ASoundLastsAsLongAsItsClipAtItsPitchNotCountingPauses) {
    AudioSource* source = Tone(440, 1);
    // At pitch 2 the clip of one second lasts half a second. The pieces played add up to 0.48,
    // still sounding, and then 0.53, over; the 3 paused seconds do not count.
    source->pitch = 2;
    source->Play();
    host.RunSeconds(0.25);
    source->SetPaused(true);
    EXPECT_FALSE(source->IsPlaying());
    host.RunSeconds(3);
    source->SetPaused(false);
    host.RunSeconds(0.23);
    EXPECT_TRUE(source->IsPlaying());
    host.RunSeconds(0.05);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentAudio, AMissingOrBrokenFileIsNoClip) {
    // The text begins with the marker of an Ogg stream, so the failure has to be found further in.
    Resources::AddText("Sound/Broken", ".ogg", "OggS, but no more");
    EXPECT_FALSE(AudioClip::Load("Sound/Broken"));
    EXPECT_FALSE(AudioClip::Load("Sound/Missing"));
}

TEST_F(Loopback, PitchRaisesTheToneAndEndsItSooner) {
    AudioSource* source = Tone(440, 1);
    source->pitch = 2;
    source->Play();
    const Mix mix = Listen(0.5);
    EXPECT_GT(Strength(mix, 880), kHeard);
    EXPECT_LT(Strength(mix, 440), kSilent);
    // The first half second used up the whole clip at double pitch.
    EXPECT_LT(Strength(Listen(0.25), 880), kSilent);
}

TEST_F(Loopback, ALoopGoesOnWithoutAGapUntilItsNodeIsDestroyed) {
    // 0.3 seconds hold exactly 132 periods of 440 hertz, so the wave runs on smoothly where the
    // clip starts again. The first 0.25 seconds lie within one lap and serve as the measure for 20
    // laps.
    AudioSource* source = Tone(440, 0.3);
    source->loop = true;
    source->Play();
    const double firstLap = Strength(Listen(0.25), 440);
    EXPECT_GT(firstLap, kHeard);
    // A gap of even a few samples would shift the phase from lap to lap, and the laps would cancel.
    EXPECT_NEAR(Strength(Listen(6), 440), firstLap, firstLap * 0.03);
    Destroy(&source->GetNode());
    EXPECT_LT(Strength(Listen(0.25), 440), kSilent);
}

TEST_F(Loopback, VolumeMuteAndDistanceScaleWhatIsHeard) {
    AudioSource* source = Tone(440, 1);
    source->loop = true;
    source->minDistance = 10;
    source->maxDistance = 30;
    source->Play();
    const double full = Strength(Listen(0.5), 440);
    struct Case {
        float volume, distance;
        bool mute;
        double share;
    };
    // Up to minDistance the sound is full, then it falls in a straight line to nothing at
    // maxDistance: at 25 it is (30 - 25) / (30 - 10) = 0.25. Volume multiplies that, so 0.5 at
    // distance 20 also gives 0.25.
    for (const Case c : {Case{0.5F, 0, false, 0.5},
                         {1, 0, true, 0},
                         {1, 10, false, 1},
                         {1, 25, false, 0.25},
                         {0.5F, 20, false, 0.25},
                         {1, 40, false, 0}}) {
        source->volume = c.volume;
        source->mute = c.mute;
        source->GetNode().SetPosition(kForward * c.distance);
        EXPECT_NEAR(Strength(Listen(0.5), 440) / full, c.share, 0.03) << c.volume << " at " << c.distance;
    }
}

TEST_F(Loopback, ASoundComesFromItsSideOfTheListenerUnlessItIsSpread) {
    // The listener faces backwards, so a source on the world's right is at its left ear. Panning
    // that ignored the listener's rotation would fail here.
    Node::Create("ears")->AddComponent<AudioListener>()->GetNode().LookAt(-kForward);
    AudioSource* source = Tone(440, 2);
    source->GetNode().SetPosition(kRight);
    source->Play();
    Mix mix = Listen(0.5);
    EXPECT_GT(Strength(mix, 440, kLeftEar), 3 * Strength(mix, 440, kRightEar));
    source->spread = 360;
    mix = Listen(0.5);
    EXPECT_NEAR(Strength(mix, 440, kLeftEar) / Strength(mix, 440, kRightEar), 1, 0.05);
}

TEST_F(Loopback, OneShotsOverlapButOneClipStartedManyTimesAtOnceIsHeardOnce) {
    AudioSource* source = Tone(440, 1);
    // If all five starts were mixed, 440 hertz would be far stronger than the single 700 hertz
    // tone, and the ratio would not be near 1.
    for (int i = 0; i < 5; ++i) source->PlayOneShot(source->clip);
    source->PlayOneShot(Tone(700, 1)->clip);
    const Mix mix = Listen(0.5);
    EXPECT_GT(Strength(mix, 700), kHeard);
    EXPECT_NEAR(Strength(mix, 440) / Strength(mix, 700), 1, 0.05);
}

TEST_F(Loopback, TheLeastImportantSoundGivesWayAndComesBack) {
    AudioSource* humble = Tone(300, 3);
    // A higher number means less important: this source is the one to give way.
    humble->priority = 200;
    humble->Play();
    EXPECT_GT(Strength(Listen(0.5), 300), kHeard);

    // These tones alone take up all the voices. They last 0.5 seconds, so they are over when the
    // final Listen expects the first sound back, well within its 3 seconds.
    for (int i = 0; i < Mixer::kVoices; ++i) Tone(1000 + 100 * i, 0.5)->Play();
    const Mix crowded = Listen(0.5);
    EXPECT_LT(Strength(crowded, 300), kSilent);
    for (int i = 0; i < Mixer::kVoices; ++i) EXPECT_GT(Strength(crowded, 1000 + 100 * i), kHeard) << i;
    EXPECT_GT(Strength(Listen(0.5), 300), kHeard);
}

TEST_F(Loopback, MusicIsStreamedSampleForSample) {
    auto* source = Node::Create("music")->AddComponent<AudioSource>();
    source->clip = AudioClip::Load("Sound/BGM/bgm_title");
    source->Play();
    const Mix mix = Listen(4);
    const AudioClip::Samples expected = source->clip->Read(0, std::ssize(mix));
    // The device's limiter may delay the mix a little.
    double leastError = 1;
    // Each possible delay is tried and the best match kept, so the test does not depend on the
    // exact one.
    for (std::size_t delay = 0; delay < 256; ++delay) {
        double error = 0;
        // Comparing from the third second on tests samples well into the stream, and leaves room
        // for the delay within the 4 seconds heard.
        for (std::size_t i = 3 * kRate; i < 3 * kRate + 1000; ++i) {
            // The clip's samples alternate left and right, so 2 * i + 1 is the right one. The
            // worst sample counts, not the average, so a single wrong one shows.
            error = std::max(error, std::abs(mix[i + delay][kRightEar] - expected[2 * i + 1] / 32768.0));
        }
        leastError = std::min(leastError, error);
    }
    EXPECT_LT(leastError, 0.001);
}

}  // namespace
}  // namespace Engine
