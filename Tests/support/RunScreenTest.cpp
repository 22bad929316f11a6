/*
 * Sets up an endless battle with its interface and reads or taps controls by name, as a player
 * would. The lookups for text, sprites, bar values and taps all go through Control, so an open
 * popup takes precedence over the interface below it.
 */
#include "Tests/support/RunScreenTest.h"

#include "Engine/input/Input.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/controls/ProgressBar.h"

namespace Testing {

using namespace VOzizevode;

RunScreenTest::RunScreenTest() {
    for (int slot = 0; slot < std::ssize(kDeck); ++slot) {
        GiveVarur(kDeck[slot]);
        InGame().SetDeckData(slot, kDeck[slot], 1);
    }
    ShowInterface();
    AddAvatar();
    StartEndlessBattle();
}

void RunScreenTest::GiveVarur(int id) {
    GiveUnit(id);
    // Each id gets its own portrait name, such as "portrait21", so a test can tell the units apart
    // by sprite.
    Edit<UnitBaseTable>(id).m_szIconResourceName = fmt::format("portrait{}", id);
    Edit<UnitLevelUpTable>(id).m_nSummonCost = 3;
    Edit<UnitLevelUpTable>(id).m_nSummoncCoolTime = 4;
}

Node& RunScreenTest::Control(std::string_view name) const {
    const UIPopupBase* top = UIMgr::Instance().PeekCurrentPopup();
    Node* control = top ? top->UIROOT()->FindDescendant(name) : nullptr;
    // Without a popup, or when the top one lacks the name, the whole interface is searched, and
    // Named throws if that fails too.
    return control ? *control : Named(name);
}

std::string RunScreenTest::TextOf(std::string_view name) const {
    return Control(name).GetComponent<Label>()->Text();
}

std::string RunScreenTest::SpriteOf(std::string_view name) const {
    return Control(name).GetComponent<Sprite>()->SpriteName();
}

float RunScreenTest::ValueOf(std::string_view bar) const {
    return Control(bar).GetComponentInChildren<ProgressBar>()->Value();
}

void RunScreenTest::TapOn(std::string_view name) {
    // On a timeout the assertion leaves this method, so nothing is tapped.
    ASSERT_TRUE(host.RunUntil([&] { return Shows(name); }, 15)) << name;
    host.RunSeconds(0.4);
    Tap(Vec2(Control(name).Position()) / UiSpace::WorldPerUnit());
}

void RunScreenTest::PressBack() {
    // Down and up get a frame each, so the game sees two separate changes.
    for (const bool down : {true, false}) {
        System<Input>().QueueKey(Key::Back, down);
        host.RunFrames();
    }
}

}  // namespace Testing
