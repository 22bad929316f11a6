// The small vocabularies of the profile and of the platform services.
#pragma once

namespace VOzizevode {

enum class LOGIN_TYPE { NONE, LOGIN, GUEST };

/// Only the two small boxes can be opened free.
enum class GACHA_BOX { NONE, GOLD_BOX, GOLD_BIG_BOX, PLATINUM_BOX, PLATINUM_BIG_BOX };

/// What a rewarded video is watched for.
enum class AD_VIEW_TYPE {
    NONE,
    STAMINA,
    REVIVAL,
    GACHA,
    PLATINUM_GACHA,
    LEVEL_GIFT,
    DIRECTION_GIFT,
    DWARF_RETRY,
    VARUR_LEVEL_RETRY,
};

}  // namespace VOzizevode
