#pragma once

namespace VOzizevode {

/// Prepares a run of that chapter with the current deck, and asks for the game scene. False, with an error line and
/// nothing left behind, when the chapter cannot be played.
bool EnterChapter(int chapterId);

}  // namespace VOzizevode
