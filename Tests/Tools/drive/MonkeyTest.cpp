// The monkey must catch what it is there to catch: each fault below is slipped into the game as it
// begins.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Engine/scene/Runtime.h"
#include "Script/UI/Popup/UIPopup_Empty.h"
#include "Script/UI/UIMgr.h"
#include "Script/player/CommonData.h"
#include "Script/player/save/SaveRecords.h"
#include "Services/Platform.h"
#include "Tools/drive/Driver.h"
#include "Tools/drive/player/Monkey.h"

namespace Drive {
namespace {

using namespace VOzizevode;

/// A fault that happens again on every frame, so that no save of the game's own can mend it in passing.
void Continually(const std::function<void()>& slip) {
    slip();
    Engine::Post([slip] { Continually(slip); });
}

struct Fault {
    const char* name;
    std::function<void()> slip;
    const char* failure;
};

TEST(Monkey, FailsOnWhatIsLostOrOwed) {
    const Fault faults[]{
        {"gold that is not saved", [] { Continually([] { ++CommonData::Instance().gameUserInfo->USER_GOLD; }); },
         "GOODS_DATA is saved as"},
        {"a record that is gone", [] { Services::GetPlatform().store->RemoveKey(SaveKey::Inven); },
         "INVEN_DATA is no longer saved"},
        {"rubies that are owed", [] { CommonData::Instance().gameUserInfo->USER_DIA = -1; }, "is -1"},
        {"a game that quits", [] { Engine::Quit(); }, "the game quit"},
        {"a popup that nothing closes", [] { UIMgr::Instance().AddUIPopup<UIPopup_Empty>(); },
         "the lobby cannot be reached"},
    };
    for (const Fault& fault : faults) {
        std::ostringstream answers;
        Driver driver(Driver::Options{.seed = 1}, answers);
        for (const auto* line : {"until visible btn_Touch", "tap btn_Touch", "until scene LOBBY"}) driver.Execute(line);
        Engine::Post(fault.slip);
        try {
            Monkey(driver).Play(120);
            ADD_FAILURE() << fault.name << " went unseen";
        } catch (const Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(fault.failure), std::string::npos)
                << fault.name << ": " << failure.what();
        }
    }
}

}  // namespace
}  // namespace Drive
