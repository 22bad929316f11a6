// The rules of the sound tables.

#include "Engine/core/Resources.h"
#include "Tests/content/ContentCheck.h"

namespace VOzizevode {
namespace {

TEST_F(Content, SoundsHaveTheirClips) {
    for (const auto& sound : AllRows<SoundTable>()) {
        const auto isIn = [&](const char* folder) {
            return Resources::Exists(folder + sound.m_szResourceName, ".ogg");
        };
        // A sound may lie in one of three folders. Only the last search reports, so a clip found
        // in none is named as missing from Sound/Effect/.
        if (isIn("Sound/BGM/") || isIn("Sound/UI/")) continue;
        check.ExpectResource(sound, "ResourceName", "Sound/Effect/", sound.m_szResourceName, ".ogg");
    }
}

}  // namespace
}  // namespace VOzizevode
