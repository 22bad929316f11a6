#pragma once

#include "Script/framework/Singleton.h"
#include "Script/framework/messages/DelayedMessages.h"
#include "Script/framework/messages/Telegram.h"

namespace VOzizevode {

/// The bus of entity messages. It finds the receiver by id in `EntityMgr` and hands it the telegram.
class EventMgr final : public JMonoPersistSingleton<EventMgr>, public ICommonMgr {
public:
    static constexpr float SEND_MSG_IMMEDIATELY = 0;
    static constexpr int NO_ADDITIONAL_INFO = 0;
    static constexpr int SENDER_ID_IRRELEVANT = -1;

    bool Initialize(Node* refParent) override;
    void Terminate() override;

    /// The receiver has acted on the message when this returns.
    void SendMsg(int sender, int receiver, Msg_Type msg, std::any obj = {});
    /// Delivers in the first frame after the delay; a receiver that has gone by then is passed over in silence.
    void SendDelayedMsg(float fDelay, int sender, int receiver, Msg_Type msg, std::any obj = {});
    void ClearDelayedMessage() { m_delayed.Clear(); }

private:
    void Update() override;

    DelayedMessages<Telegram> m_delayed;
};

}  // namespace VOzizevode
