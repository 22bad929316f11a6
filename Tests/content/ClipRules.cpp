// The shared clips against the rows that serve every skeleton.

#include "Engine/animation/AnimationClip.h"
#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, EverySkeletonHasTheSharedClipsWithTheSameTiming) {
    // Puts the path in quotes to make a JSON string, which is then converted to a ClipSet.
    const auto load = [](const std::string& path) { return Json::Parse('"' + path + '"', path).As<ClipSet>(); };
    const ClipSet common = load("Clips/Common");
    for (const std::string& path : Resources::List("Clips", ".json")) {
        const ClipSet clips = load(path);
        for (const auto& row : AllRows<AnimationTable>()) {
            const AnimationClip* shared = common.Find(row.m_szAnimID);
            // A clip that the common set lacks is not shared, so other skeletons need not have it.
            if (!shared) continue;
            SCOPED_TRACE(path + ": " + row.m_szAnimID);
            const AnimationClip* clip = clips.Find(row.m_szAnimID);
            // Ends the whole test at the first missing clip, because the lines below dereference
            // it.
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->Length(), shared->Length());
            // One row serves each skeleton, so its latest event must fall within this clip too.
            EXPECT_LE(std::ranges::max(row.m_fEventKeyTime), clip->Length());
        }
    }
}

TEST_F(Content, ClipRowsGiveEveryEventSlot) {
    for (const auto& row : AllRows<AnimationTable>()) {
        // A slot given as empty text has a value and passes; one that is not given has none.
        check.Expect(std::ranges::all_of(row.m_szTextEventKey, [](const auto& key) { return key.has_value(); }), row,
                     "TextEventKey", "must give all six slots, empty where there is no event");
    }
}

}  // namespace
}  // namespace VOzizevode
