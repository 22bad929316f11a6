/*
 * Registers the commands that let the program play by itself: single runs, random input and whole
 * campaigns. A campaign goes round in a circle: `Steward` prepares a chapter, `Autoplay` plays it,
 * `Steward` spends the winnings, one JSON line is answered, and the result decides the next
 * chapter.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Script/tables/rows/ChapterTables.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/player/Autoplay.h"
#include "Tools/drive/player/Monkey.h"
#include "Tools/drive/player/Steward.h"

namespace Drive {

using namespace VOzizevode;

namespace {

// Without a word the run is played with decent effort, with "idly" it is played idle, and both
// answer with the result. "until" and "for" return early and give no answer here.
void PlayRun(Driver& driver, Arguments& arguments) {
    const std::string manner(arguments.Empty() ? "" : arguments.Word());
    if (manner == "until") return Autoplay(driver).PlayUntil(arguments.Word());
    if (manner == "for") return Autoplay(driver).PlayFor(arguments.Number());
    if (!manner.empty() && manner != "idly") throw Failure(R"(expected "idly", "for S" or "until CLASS")");

    const auto effort = manner.empty() ? Fighter::Effort::Decent : Fighter::Effort::Idle;
    const Autoplay::Result run = Autoplay(driver, effort).PlayToTheEnd();
    driver.Answer(fmt::format(R"({{"cleared":{},"floor":{},"seconds":{}}})", run.cleared, run.floor, run.seconds));
}

void PlayTheFool(Driver& driver, Arguments& arguments) {
    Monkey(driver).Play(arguments.Number());
}

/// Each difficulty's chapters in turn; the very last one is followed by itself.
const ChapterTable& ChapterAfter(const ChapterTable& cleared) {
    const int difficulty = ToInt(cleared.m_nModType);
    // The row holds one follower for each difficulty, picked by the chapter's own; `at` throws
    // when the list is too short. A null result means that this difficulty has no further chapter.
    if (const auto* next = JTableHelper::GetChapterTable(cleared.m_nOpenChapterIdx.at(difficulty))) return *next;
    // With 3 difficulties, say, 1 leads to the first chapter of 2, while 2 gives 3 < 3, which is
    // false, and stays at `cleared`. That bound also keeps the index inside `kFirstChapterIds`.
    // The result may thus be the argument itself, which must outlive it.
    return difficulty + 1 < kDifficultyCount ? *JTableHelper::GetChapterTable(kFirstChapterIds[difficulty + 1])
                                             : cleared;
}

void PlayCampaign(Driver& driver, Arguments& arguments) {
    // The cast drops the fraction, so 2.9 gives 2 runs; with 0 or less the loop is not entered.
    const auto runs = static_cast<int>(arguments.Number());
    if (SceneMgr::Instance().CurrentSceneID() != SceneID::LOBBY) throw Failure("a campaign is started from the lobby");

    CommonData& profile = CommonData::Instance();
    const ChapterTable* chapter = profile.GetCurrentChapterInfo()->tbInfo;
    Steward steward(driver);
    for (int number = 1; number <= runs; ++number) {
        steward.Prepare(*chapter);
        const Autoplay::Result run = Autoplay(driver).PlayToTheEnd();
        steward.SpendWinnings();

        // Read after the winnings are spent, so level, abilities and deck show what the next run
        // starts with, while chapter, floor and seconds describe the run just played.
        const UserInfo& user = *profile.gameUserInfo;
        nlohmann::ordered_json line{{"run", number},
                                    {"chapter", run.chapter},
                                    {"cleared", run.cleared},
                                    {"floor", run.floor},
                                    {"seconds", run.seconds},
                                    {"level", user.USER_LEVEL},
                                    {"abilities", user.ABILITY_LEVEL},
                                    {"varur", user.dicInven.size()}};
        // An empty slot of the deck is written as 0, which keeps the positions of the others. The
        // first `push_back` turns the new, null entry into an array.
        for (const auto& varur : user.dicDeck.at(profile.CURR_DECK_NUM))
            line["deckLevels"].push_back(varur ? varur->level : 0);
        line["stages"] = run.stages;
        driver.Answer(line.dump());
        // A lost run leaves `chapter` as it is, so the same one is tried again.
        if (run.cleared) chapter = &ChapterAfter(*chapter);
    }
}

}  // namespace

void AddPlayCommands(Driver& driver) {
    driver.Add("autoplay", PlayRun);
    driver.Add("campaign", PlayCampaign);
    driver.Add("monkey", PlayTheFool);
}

}  // namespace Drive
