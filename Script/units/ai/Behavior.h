// What an AI can make its unit do.
#pragma once

namespace VOzizevode {

enum class Behavior { NONE, IDLE, MOVE, RANDOM_MOVE, ATTACK, HIT, DIE, STUN, SUMMON, SUMMON_MOVE, REVIVAL, SKILL1 };

}  // namespace VOzizevode
