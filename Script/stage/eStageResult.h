// How the battle of a stage, or a whole run, has ended.
#pragma once

namespace VOzizevode {

enum class eStageResult { NONE, SUCCESS, FAIL };

}  // namespace VOzizevode
