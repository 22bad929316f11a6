// No script can reach this popup, because nothing in a run asks for it.
#include <gtest/gtest.h>

#include <sstream>

#include "Script/framework/scenes/SceneMgr.h"
#include "Tools/drive/Driver.h"

namespace {

using namespace VOzizevode;

// Walks from the title screen through the lobby into the game and opens the popup by sending its
// event directly, once for each window size.
TEST(AccountLevelPopup, ShowsTheGiftsOfItsLevelOnBothShapesOfScreen) {
    for (const glm::ivec2 window : {glm::ivec2(720, 1280), {1080, 2400}}) {
        std::ostringstream answers;
        Drive::Driver driver({.window = window}, answers);
        const auto play = [&](std::initializer_list<const char*> lines) {
            for (const char* line : lines) driver.Execute(line);
        };
        play({"until visible btn_Touch", "tap btn_Touch", "until scene LOBBY", "wait 0.5", "tap btn_Start",
              "until scene GAME", "wait 0.5"});
        // Level 7 of the event below takes its gifts from this row, so the row has to be rewritten
        // before the event goes out. A zero fills its third place, and the labels must show the
        // counts 700 and 15.
        play({"row AccountLevelTable 202000007, ResultWealthIdx=603000002|603000003|0, ResultWealthCount=700|15"});
        SceneMgr::Instance().SendSceneEvent(SceneMsgID::UI_INGAME_ACCOUNT_LEVEL_UP_POPUP_OPEN, 7);
        play({"wait 0.5", "lint", "expect text txt_Gift1 x700", "expect text txt_Gift3 x15", "tap btn_Close",
              "expect popups"});
    }
}

}  // namespace
