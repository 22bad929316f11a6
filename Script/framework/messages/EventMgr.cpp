/*
 * Finds the receiver by id and either hands it the telegram at once or holds it in `m_delayed`
 * until `Update` finds it due. Both ways end in `Discharge`, which logs a message that the
 * receiver does not handle.
 */
#include "Script/framework/messages/EventMgr.h"

#include "Script/units/entity/BaseEntity.h"
#include "Script/units/entity/EntityMgr.h"

namespace VOzizevode {
namespace {

void Discharge(BaseEntity& receiver, const Telegram& telegram) {
    if (!receiver.HandleMessage(telegram)) Log::Info("Msg ({}) not handled", static_cast<int>(telegram.Msg));
}

}  // namespace

bool EventMgr::Initialize(Node* refParent) {
    Validate(refParent);
    SetHideFlags(HideFlags::HideInHierarchy);
    return true;
}

void EventMgr::Terminate() {
    ClearDelayedMessage();
    Release();
}

void EventMgr::SendMsg(int sender, int receiver, Msg_Type msg, std::any obj) {
    SendDelayedMsg(SEND_MSG_IMMEDIATELY, sender, receiver, msg, std::move(obj));
}

void EventMgr::SendDelayedMsg(float fDelay, int sender, int receiver, Msg_Type msg, std::any obj) {
    BaseEntity* entity = EntityMgr::Instance().GetEntityFromID(receiver);
    if (!entity) {
        Log::Info("EventMgr - SendMessage() receiver ID : {}Don't find!!", receiver);
    } else if (fDelay > 0) {
        // At time 10 a delay of 0.5 gives 10.5. Only the id is kept, since the entity may be gone
        // by then.
        m_delayed.Hold({Time::Now() + fDelay, sender, receiver, msg, std::move(obj)});
    } else {
        Discharge(*entity, {Time::Now(), sender, receiver, msg, std::move(obj)});
    }
}

void EventMgr::Update() {
    // The id is looked up again here. A delayed message sent by a handler during this loop is
    // stamped no earlier than now, so it waits for a later frame.
    m_delayed.DeliverDue([](const Telegram& telegram) {
        if (BaseEntity* entity = EntityMgr::Instance().GetEntityFromID(telegram.Receiver)) Discharge(*entity, telegram);
    });
}

}  // namespace VOzizevode
