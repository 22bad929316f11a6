/*
 * Keeps the player's progress through the chapters of each difficulty and carries it to and from
 * the save. LoadChapter() first has ListChapters() build the maps and the slot table from the
 * ChapterTable rows, then lays the saved progress over them. `_dicChapterHash` ties together the
 * chapters that share a position, which lets SET_ALL_CHAPTER_ID() move every difficulty to the
 * same slot at once.
 */
#include <algorithm>

#include "Script/player/CommonData.h"
#include "Script/player/save/SaveRecords.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/ChapterTables.h"

namespace VOzizevode {

namespace {

// Each by STAGE_DIFFICULTY.
constexpr std::array kSlotIds{&ChapterHashData::EasyID, &ChapterHashData::NormalID, &ChapterHashData::HardID};
constexpr std::array kStoredLists{&CloudChapterData::_lstChapter, &CloudChapterData::_lstNormalChapter,
                                  &CloudChapterData::_lstHardChapter};
constexpr std::array kStoredCurrentIds{&CloudChapterData::_curChapterId, &CloudChapterData::_curNormalChapterId,
                                       &CloudChapterData::_curHardChapterId};

// Checked before a value from the table or a caller is used as an index by difficulty.
bool IsDifficulty(int value) {
    return value >= 0 && value < kDifficultyCount;
}

// Saved entries are matched to chapters by position, not by the id stored with them. Chapters
// beyond the end of the saved list keep their starting state, and surplus entries are ignored.
void Restore(CommonData::Chapters& chapters, const std::vector<CloudChapterData::ChapterData>& stored) {
    auto entry = chapters.begin();
    for (std::size_t slot = 0; slot < stored.size() && entry != chapters.end(); ++slot, ++entry) {
        ChapterInfo& chapter = entry.value();
        // The save can open a chapter but not close one, which keeps the first chapter open.
        chapter.IsOpen = chapter.IsOpen || stored[slot].IsOpen;
        // Limits the floor to the chapter's own range: with 50 stages, a saved 70 becomes 50 and a
        // saved -3 becomes 0.
        chapter.ClearStageCount = std::max(0, std::min(stored[slot].LastStage, chapter.tbInfo->m_nStageCount));
    }
}

}  // namespace

void CommonData::SET_ALL_CHAPTER_ID(int hashNum) {
    const bool exists = hashNum >= 0 && hashNum < std::ssize(_dicChapterHash);
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        DifficultyProgress& progress = m_progress[difficulty];
        // A slot outside the table sends each difficulty to its first chapter. In a valid slot, a
        // difficulty without a chapter there gets the id 0.
        progress.currentId = exists ? _dicChapterHash[hashNum].*kSlotIds[difficulty] : progress.fallbackId;
    }
}

// More than a lookup: an unknown `idx` also hands the difficulty's first chapter to
// SetCURR_CHAPTER_ID() and returns that chapter. The result is null just when the difficulty has
// no chapters.
ChapterInfo* CommonData::GetChapterInfo(int idx, STAGE_DIFFICULTY difficulty) {
    DifficultyProgress& progress = Progress(difficulty);
    if (progress.chapters.contains(idx)) return &progress.chapters.at(idx);
    SetCURR_CHAPTER_ID(progress.fallbackId);
    return progress.chapters.empty() ? nullptr : &progress.chapters.at(progress.fallbackId);
}

// Tests the current chapter of the difficulty, which is clear once the best floor reaches its
// stage count, such as 50 of 50. An unknown difficulty or current id counts as not clear.
bool CommonData::IsClearChapter(STAGE_DIFFICULTY difficulty) const {
    if (!IsDifficulty(ToInt(difficulty))) return false;
    const DifficultyProgress& progress = Progress(difficulty);
    const auto current = progress.chapters.find(progress.currentId);
    return current != progress.chapters.end() &&
           current->second.ClearStageCount >= current->second.tbInfo->m_nStageCount;
}

// An id that its difficulty does not have, such as the 0 of an empty place, is skipped. This
// changes memory alone; saving is left to the caller.
void CommonData::OpenNextChapter(int easy, int normal, int hard) {
    const std::array ids{easy, normal, hard};
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        Chapters& chapters = m_progress[difficulty].chapters;
        if (chapters.contains(ids[difficulty])) chapters.at(ids[difficulty]).IsOpen = true;
    }
}

void CommonData::CheatOpenChapter() {
    for (const ChapterHashData& slot : _dicChapterHash) OpenNextChapter(slot.EasyID, slot.NormalID, slot.HardID);
}

// The first chapter of each difficulty is open whatever the save says, so that there is always one to play.
void CommonData::ListChapters() {
    for (const ChapterTable& row : AllRows<ChapterTable>()) {
        if (!IsDifficulty(ToInt(row.m_nModType))) continue;
        DifficultyProgress& progress = Progress(row.m_nModType);
        const auto slot = static_cast<int>(progress.chapters.size());
        // The first row met for a difficulty becomes both its current chapter and the one to fall
        // back on.
        if (slot == 0) progress.currentId = progress.fallbackId = row.m_nindex;
        progress.chapters.emplace(row.m_nindex, ChapterInfo{.tbInfo = &row, .SlotNum = slot, .IsOpen = slot == 0});

        // A difficulty gains its slots one by one, so `slot` is at most the table's size and one
        // new entry is enough. With three easy and two normal chapters, the third entry keeps
        // NormalID at 0.
        if (slot == std::ssize(_dicChapterHash)) _dicChapterHash.emplace_back();
        _dicChapterHash[slot].*kSlotIds[ToInt(row.m_nModType)] = row.m_nindex;
    }
}

void CommonData::LoadChapter() {
    ListChapters();
    const auto stored = ReadRecord<CloudChapterData>(SaveKey::Chapter);
    // Without a readable record the fresh state is written at once.
    if (!stored) return SaveChapter();

    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        Restore(m_progress[difficulty].chapters, (*stored).*kStoredLists[difficulty]);
    }
    const Chapters& easy = GetDicChapter();
    // The easy chapter's saved id alone picks the slot for all difficulties; an id that is no
    // longer listed leads to slot 0.
    SET_ALL_CHAPTER_ID(easy.contains(stored->_curChapterId) ? easy.at(stored->_curChapterId).SlotNum : 0);
    // The clamp keeps a saved number outside the enum from becoming an index.
    DIFFICULTY = static_cast<STAGE_DIFFICULTY>(std::clamp(stored->_difficulty, 0, kDifficultyCount - 1));
}

void CommonData::SaveChapter() {
    CloudChapterData record;
    record._difficulty = ToInt(DIFFICULTY);
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        record.*kStoredCurrentIds[difficulty] = m_progress[difficulty].currentId;
        // Entries are written in the map's order, which Restore() relies on when it matches them
        // by position.
        for (const auto& [id, chapter] : m_progress[difficulty].chapters) {
            (record.*kStoredLists[difficulty]).push_back({id, chapter.ClearStageCount, chapter.IsOpen});
        }
    }
    WriteRecord(SaveKey::Chapter, std::move(record));
}

}  // namespace VOzizevode
