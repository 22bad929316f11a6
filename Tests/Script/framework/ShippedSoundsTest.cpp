// Measures the clips that the game ships.

#include <filesystem>
#include <set>

#include "Engine/audio/AudioClip.h"
#include "Engine/core/Resources.h"
#include "Script/tables/rows/SoundTables.h"
#include "Tests/support/EngineTest.h"
#include "Tests/support/TableRows.h"

namespace VOzizevode {
namespace {

using Samples = std::span<const std::int16_t>;

// Full scale of 16 bits is 0 dB, so 16384 is about -6. Silence gives minus infinity, which passes
// the upper limits below.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude / 32768);
}

// Root mean square of the samples, summed as double so that the squares cannot overflow.
double Level(Samples samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The levels of the quietest and of the loudest stretch of `width` samples.
std::ranges::minmax_result<double> LevelRange(Samples samples, std::size_t width) {
    // The windows overlap, each starting an eighth of a width after the last, so a short dip or
    // peak is not split between two of them. A remainder at the end is not measured. The span must
    // hold at least one width, and the width be 8 or more, or the step would be zero.
    std::vector<double> levels;
    for (std::size_t i = 0; i + width <= samples.size(); i += width / 8)
        levels.push_back(Level(samples.subspan(i, width)));
    return std::ranges::minmax(levels);
}

/// A click is a sharper bend of the wave at the joint than any in the stretches on either side of it.
void ExpectSmoothJoint(Samples samples, int channels) {
    constexpr int kStretch = 1024;
    // The second difference within one channel, whose samples lie `channels` apart: 0, 10, 20
    // gives 0, while 0, 10, 0 gives 20.
    const auto bend = [&](std::ptrdiff_t index) {
        // Wraps round the ends, so that the last sample is followed by the first as in a loop. The
        // size is added only once, so the clip must be longer than the stretch before the joint.
        const auto at = [&](std::ptrdiff_t i) { return samples[(i + std::ssize(samples)) % std::ssize(samples)]; };
        return std::abs(at(index - channels) - 2 * at(index) + at(index + channels));
    };
    int joint = 0;
    int nearby = 0;
    for (int i = -kStretch * channels; i < kStretch * channels; ++i) {
        // The joint is the last and the first frame, for stereo the indices -2 to 1.
        int& sharpest = i >= -channels && i < channels ? joint : nearby;
        sharpest = std::max(sharpest, bend(i));
    }
    EXPECT_LE(joint, nearby);
}

class ShippedSounds : public Testing::EngineTest {
protected:
    ShippedSounds() { Testing::LoadShippedRows<SoundTable>(); }

    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    static bool Loops(const std::string& path) {
        return std::ranges::any_of(AllRows<SoundTable>(), [&](const SoundTable& row) {
            return row.m_szResourceName == NameOf(path) && row.m_nLoop > 0;
        });
    }

    const std::vector<std::string> paths = Resources::List("Sound", ".ogg");
};

TEST_F(ShippedSounds, EveryRowHasOneClipAndEveryClipARow) {
    // A multiset, so that two files of the same name in different folders show up as one too many;
    // the rows go into a set, as several may share a clip.
    std::multiset<std::string> clips;
    for (const std::string& path : paths) clips.insert(NameOf(path));
    std::set<std::string> named;
    for (const SoundTable& row : AllRows<SoundTable>()) named.insert(row.m_szResourceName);
    // Without this, no rows and no clips would compare as equal.
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(clips, std::multiset(named.begin(), named.end()));
}

TEST_F(ShippedSounds, AreLevelNeverClipAndNeverClick) {
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        const AudioClip::Samples samples = clip->Read(0, clip->Frames());
        const auto second = static_cast<std::size_t>(clip->Rate() * clip->Channels());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs also widen the samples to int: -(-32768) becomes 32768, which 16 bits cannot
        // hold.
        EXPECT_LT(Decibels(std::max(-lowest, +highest)), -1);
        if (path.starts_with("Sound/BGM/")) {
            EXPECT_NEAR(Level(samples), -20, 1);
            EXPECT_GT(LevelRange(samples, second).min, -30) << "a hole in the music";
        } else {
            // Effects are judged by their loudest twentieth of a second, since a level over the
            // whole clip would sink with the length of its tail.
            EXPECT_NEAR(LevelRange(samples, second / 20).max, -15, 1.5);
        }
        if (Loops(path)) {
            ExpectSmoothJoint(samples, clip->Channels());
        } else {
            // A clip that does not loop starts and stops against silence, so its first and last
            // samples must be near zero to make no click.
            EXPECT_LT(Decibels(std::max(std::abs(samples.front()), std::abs(samples.back()))), -30);
        }
    }
}

TEST_F(ShippedSounds, StayUnderTwelveMegabytesWithTheMovie) {
    std::uintmax_t bytes = 0;
    for (const auto& [folder, extension] : {std::pair{"Sound", ".ogg"}, {"Movie", ".mp4"}}) {
        for (const std::string& path : Resources::List(folder, extension)) {
            bytes += std::filesystem::file_size(*Resources::FindFile(path, extension));
        }
    }
    EXPECT_LT(bytes, 12'000'000U);
}

}  // namespace
}  // namespace VOzizevode
