// The end of a run: what it has won goes into the player's profile.
#pragma once

#include "Script/stage/eStageResult.h"

namespace VOzizevode {

struct ChapterRewardInfo;

/// Pays the experience, goods and cards, records the best floor, opens the next chapter after a win, saves, and has the
/// result shown. The floor on which a run was lost does not count.
void SettleChapter(const ChapterRewardInfo& reward, eStageResult result);

}  // namespace VOzizevode
