#pragma once

namespace VOzizevode {

struct ChapterTable;

/// The player's progress in one chapter.
struct ChapterInfo {
    const ChapterTable* tbInfo = nullptr;
    int SlotNum = 0;  ///< Its position among the chapters of its difficulty, from 0.
    bool IsOpen = false;
    int ClearStageCount = 0;  ///< The best floor reached.
};

/// The chapters that share a position; 0 where a difficulty has none.
struct ChapterHashData {
    int EasyID = 0;
    int NormalID = 0;
    int HardID = 0;
};

}  // namespace VOzizevode
