/*
 * Plays a short film on the test host and checks its picture, its sound and its end, then the
 * cases in which no film can be shown. A player removes itself when it finishes or is touched, so
 * the tests hold a reference that turns false at that moment. Where playing is impossible, Play
 * gives back nothing and the caller simply goes on.
 */
#include <filesystem>
#include <fstream>

#include "Engine/audio/Mixer.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/host/Platform.h"
#include "Engine/input/Input.h"
#include "Engine/video/MoviePlayer.h"
#include "Engine/video/ffmpeg/FfmpegDecoder.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

constexpr std::string_view kLogo = "Zivurada_VU.mp4";

class Movie : public Testing::EngineTest {
protected:
    // A decoder has to be chosen before a film is played; the fixture without this call covers the
    // case where there is none.
    Movie() { UseFfmpegDecoder(); }
};

using MovieWithoutDecoder = Testing::EngineTest;

// Counts from the top left corner, in four bytes per pixel. The point must lie inside the image.
glm::ivec3 PixelAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = &image.pixels[4 * static_cast<std::size_t>(y * image.size.x + x)];
    return {pixel[0], pixel[1], pixel[2]};
}

TEST_F(Movie, PlaysToItsEndWithSoundAndItsShapeKept) {
    // The loopback device hands over the mixed sound on request, so it has to be in place before
    // the film starts.
    System<Mixer>().SetDevice(AudioDevice::OpenLoopback());
    const Ref<MoviePlayer> movie = MoviePlayer::Play(kLogo, {1, 0, 0, 1});
    host.RunSeconds(1.5);

    // The square film takes rows 280 to 999; its dark disc is in the upper half.
    const Image shot = host.Screenshot();
    // The rows checked stay a little away from the film's edges, where colours may blend.
    for (const int y : {0, 278, 1001, 1279}) EXPECT_EQ(PixelAt(shot, 360, y), glm::ivec3(255, 0, 0)) << y;
    for (const int y : {282, 997}) EXPECT_EQ(PixelAt(shot, 0, y), glm::ivec3(255)) << y;
    EXPECT_LT(PixelAt(shot, 360, 455).r, 100);

    const auto mix = System<Mixer>().Device()->Render(AudioDevice::kLoopbackRate);
    EXPECT_TRUE(std::ranges::any_of(mix, [](Vec2 frame) { return frame.x > 0.1F; }));
    // Waits at most one more second; with the 1.5 already played, the film should end near 2.
    ASSERT_TRUE(host.RunUntil([&] { return !movie; }, 1));
    EXPECT_NEAR(Time::Now(), 2, 0.05);
}

TEST_F(Movie, ATouchCutsItShort) {
    const Ref<MoviePlayer> movie = MoviePlayer::Play(kLogo, kWhite);
    host.RunSeconds(0.5);
    // Makes sure that the film was still running, so its end below comes from the touch.
    ASSERT_TRUE(movie);
    System<Input>().QueuePress(Pointer::kMouse, {10, 10});
    host.RunFrames();
    EXPECT_FALSE(movie);
}

TEST_F(Movie, AMissingOrBrokenFileIsLoggedAndSkipped) {
    EXPECT_FALSE(MoviePlayer::Play("Missing.mp4", kWhite));
    EXPECT_TRUE(log.TakeError("Missing.mp4 is missing"));

    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() + "/Movie");
    const std::string whole = *Resources::ReadText("Movie/Zivurada_VU", ".mp4");
    // The unnamed stream closes at the end of this statement, so the half film is on disk before
    // Play opens it.
    std::ofstream(folder.Path() + "/Movie/Cut.mp4") << whole.substr(0, whole.size() / 2);
    Resources::AddFolder(folder.Path());
    EXPECT_FALSE(MoviePlayer::Play("Cut.mp4", kWhite));
    EXPECT_TRUE(log.TakeError("Cut.mp4 is broken"));
    // A failed start must leave no node behind in the scene.
    EXPECT_FALSE(Node::FindInScene("Movie"));
}

TEST_F(MovieWithoutDecoder, IsSkippedQuietly) {
    EXPECT_FALSE(MoviePlayer::Play(kLogo, kWhite));
}

}  // namespace
}  // namespace Engine
