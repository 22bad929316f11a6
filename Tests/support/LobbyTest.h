/*
 * Starts the game through a scripted driver, taps past the touch button and waits until the lobby
 * scene is current, so that a test begins there. Tests go on with more script lines or send scene
 * events directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "Script/framework/scenes/SceneMgr.h"
#include "Script/player/CommonData.h"
#include "Tests/support/LogCapture.h"
#include "Tools/drive/Driver.h"

namespace Testing {

/// The real game on a new profile, in the lobby.
class LobbyTest : public testing::Test {
protected:
    LobbyTest() { Play({"until visible btn_Touch", "tap btn_Touch", "until scene LOBBY", "wait 0.5"}); }

    /// Runs lines of a driver's script.
    void Play(std::initializer_list<std::string_view> lines) {
        for (const auto line : lines) driver.Execute(line);
    }
    static void Send(VOzizevode::SceneMsgID id, const std::any& param = {}) {
        VOzizevode::SceneMgr::Instance().SendSceneEvent(id, param);
    }
    static VOzizevode::CommonData& Profile() { return VOzizevode::CommonData::Instance(); }
    static VOzizevode::UserInfo& User() { return *Profile().gameUserInfo; }

    // Declared before the driver, so it listens while the driver is built and still does while it
    // is destroyed.
    LogCapture log;
    std::ostringstream answers;
    Drive::Driver driver{{}, answers};
};

}  // namespace Testing
