/*
 * Sends messages between entity ids and checks what a registered listener hears, in which order,
 * and what is logged when a message finds no taker. The fixture registers the listener under
 * kReceiver, since delivery goes by id. Messages with a positive delay arrive only while the host
 * runs.
 */
#include "Script/framework/messages/EventMgr.h"

#include "Engine/core/Time.h"
#include "Script/units/entity/EntityMgr.h"
#include "Tests/support/BattleTest.h"

namespace VOzizevode {
namespace {

/// Keeps what it is told, and handles all but a hit.
struct Listener final : BaseEntity {
    bool HandleMessage(const Telegram& telegram) override {
        heard.push_back(telegram);
        return telegram.Msg != Msg_Type::UNIT_HIT;
    }

    std::vector<Telegram> heard;
};

class EntityMessages : public Testing::BattleTest {
protected:
    static constexpr int kSender = 3;
    static constexpr int kReceiver = 7;

    EntityMessages() {
        listener->SetEntityType(ENTITY_TYPE::GAMEOBJECT, kReceiver);
        EntityMgr::Instance().RegisterEntity(listener);
    }

    static void SendAfter(float delay, int mark) {
        EventMgr::Instance().SendDelayedMsg(delay, kSender, kReceiver, Msg_Type::UNIT_MOVE, mark);
    }
    std::vector<int> Marks() const {
        std::vector<int> marks;
        for (const Telegram& telegram : listener->heard) marks.push_back(Param<int>(telegram.ExtraInfo));
        return marks;
    }

    Ref<Listener> listener = Create<Listener>();
};

TEST_F(EntityMessages, ArriveAtOnceOrAreLogged) {
    host.RunSeconds(1);
    EventMgr& bus = EventMgr::Instance();
    bus.SendMsg(kSender, kReceiver, Msg_Type::UNIT_IDLE);
    bus.SendMsg(kSender, kReceiver, Msg_Type::UNIT_HIT, 5);
    bus.SendMsg(kSender, 8, Msg_Type::UNIT_IDLE);
    // No frame runs after this call, yet two "Don't find" lines are expected: an unknown receiver
    // is reported at sending, even for a delayed message.
    bus.SendDelayedMsg(1, kSender, 8, Msg_Type::UNIT_IDLE);

    ASSERT_EQ(listener->heard.size(), 2U);
    EXPECT_EQ(listener->heard[0], (Telegram{Time::Now(), kSender, kReceiver, Msg_Type::UNIT_IDLE, {}}));
    EXPECT_FALSE(listener->heard[0].ExtraInfo.has_value());
    EXPECT_EQ(Param<int>(listener->heard[1].ExtraInfo), 5);
    EXPECT_EQ(log.Count("not handled"), 1);
    EXPECT_EQ(log.Count("Msg (2) not handled"), 1);
    EXPECT_EQ(log.Count("EventMgr - SendMessage() receiver ID : 8Don't find!!"), 2);
}

TEST_F(EntityMessages, HeldOnesArriveInTheOrderOfTheirTimes) {
    // Sent latest first and only a millisecond apart, so the expected order can come only from the
    // due times, not from the order of sending.
    SendAfter(0.502F, 3);
    SendAfter(0.501F, 2);
    // A negative delay delivers within the call, before any frame has run.
    SendAfter(-1, 1);
    EXPECT_EQ(Marks(), std::vector{1});
    host.RunSeconds(0.45);
    EXPECT_EQ(Marks(), std::vector{1});
    host.RunSeconds(0.1);
    EXPECT_EQ(Marks(), (std::vector{1, 2, 3}));
}

TEST_F(EntityMessages, HeldOnesAreDroppedInSilenceWhenClearedOrWhenTheReceiverHasGone) {
    SendAfter(0.1F, 1);
    EventMgr::Instance().ClearDelayedMessage();
    host.RunSeconds(0.2);
    SendAfter(0.1F, 2);
    // The receiver was still registered at sending, so nothing was logged then. It goes before the
    // 0.1 seconds are up, and the message is dropped without a log line.
    EntityMgr::Instance().RemoveEntity(listener);
    host.RunSeconds(0.2);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(log.Count("Don't find"), 0);
}

}  // namespace
}  // namespace VOzizevode
