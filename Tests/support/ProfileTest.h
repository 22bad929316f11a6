#pragma once

#include <any>
#include <utility>
#include <vector>

#include "Script/framework/messages/SceneMsgID.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Services/Platform.h"
#include "Tests/support/TableRows.h"
#include "Tests/support/UiTest.h"

namespace Testing {

/// A signed-in player with a new profile, on services that keep nothing and on a few rows of its own: six Varur of
/// which the first five are owned, one chapter in each difficulty, and ten account levels. The texts and the sounds are
/// the shipped ones. The scenes only note the messages that they get, and the lobby is current.
///
/// To start from other rows or saved values, give them and call `Restart`.
class ProfileTest : public UiTest {
protected:
    using Message = std::pair<VOzizevode::SceneMsgID, std::any>;

    static constexpr std::array kVarur{11, 12, 13, 14, 15, 16};
    static constexpr int kChapterFloors = 10;
    static constexpr int kRefillSeconds = 300;
    /// At account level 1; each level adds one.
    static constexpr int kStaminaCap = 20;

    ProfileTest();

    static VOzizevode::CommonData& Profile() { return VOzizevode::CommonData::Instance(); }
    static VOzizevode::UserInfo& User() { return *Profile().gameUserInfo; }
    static VOzizevode::GPGSMgr& Gate() { return VOzizevode::GPGSMgr::Instance(); }

    /// Builds the profile anew from the store, as the next start of the game would.
    void Restart();
    /// A saved value, or "".
    static std::string Stored(const std::string& key);
    static void Store(const std::string& key, std::string value);

    /// The ids of the scene messages since the last call, or since `sent` was cleared.
    std::vector<VOzizevode::SceneMsgID> TakeMessages();

    /// The scene messages, each with its first parameter.
    std::vector<Message> sent;
    Services::Outages& outages = Services::GetPlatform().outages;

private:
    Engine::Ref<Engine::Node> m_managers;
};

}  // namespace Testing
