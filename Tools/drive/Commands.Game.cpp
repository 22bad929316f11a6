/*
 * Registers the commands that wait on, report and check the state of the running game. The waiting
 * ones hand `Driver::Until` a condition that is evaluated anew before each frame, so it asks the
 * singletons each time instead of keeping a pointer across frames. `state` and `expect popups`
 * both go through `PopupNames`, so what one prints is what the other compares.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/units/PlayerMgr.h"
#include "Tools/drive/Commands.h"

namespace Drive {

using namespace VOzizevode;

namespace {

std::string_view SceneName() {
    return ToString(SceneMgr::Instance().CurrentSceneID());
}

void UntilScene(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    // The name is taken off first, so `Until` finds the optional number of seconds as the next
    // argument. A condition that already holds runs no frame.
    driver.Until([&] { return SceneName() == name; }, arguments, "the scene " + name);
}

void UntilPopup(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    driver.Until([&] { return UIMgr::Instance().PeekExistPopup(name) != nullptr; }, arguments, "the popup " + name);
}

std::vector<std::string> PopupNames() {
    std::vector<std::string> names;
    // Cuts by length alone: every UIID is taken to begin with `kNamespace`, and a shorter one
    // would make `substr` throw.
    for (const auto& popup : UIMgr::Instance().Popups())
        names.push_back(popup->UIID().substr(UIMgr::kNamespace.size()));
    return names;
}

void UntilQuit(Driver& driver, Arguments& arguments) {
    driver.Until([&] { return driver.Host().GetRuntime().IsQuitRequested(); }, arguments, "the game to quit");
}

void State(Driver& driver, Arguments& /*arguments*/) {
    nlohmann::ordered_json state{{"scene", SceneName()}, {"popups", PopupNames()}};
    // Floor and units are read from their managers in the GAME scene only; elsewhere both are
    // reported as 0.
    const bool inRun = SceneMgr::Instance().CurrentSceneID() == SceneID::GAME;
    state["floor"] = inRun ? WorldMgr::Instance().GameStageData.currentFloor : 0;
    state["units"] = inRun ? PlayerMgr::Instance().PlayerCount() : 0;
    driver.Answer(state.dump());
}

void ExpectPopups(Driver& /*driver*/, Arguments& arguments) {
    std::vector<std::string> expected;
    while (!arguments.Empty()) expected.push_back(arguments.Word());
    const auto open = PopupNames();
    // Vectors compare element by element, so the order of `Popups()` counts as well as the names.
    // A command without names expects no popup at all.
    if (open != expected) throw Failure(fmt::format("the open popups are [{}]", fmt::join(open, " ")));
}

void SetRow(Driver& driver, Arguments& arguments) {
    const std::string table = arguments.Word();
    driver.Rows().Set(table, arguments.Rest());
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.Add("until scene", UntilScene);
    driver.Add("until popup", UntilPopup);
    driver.Add("until quit", UntilQuit);
    driver.Add("state", State);
    driver.Add("row", SetRow);
    driver.Add("expect popups", ExpectPopups);
}

}  // namespace Drive
