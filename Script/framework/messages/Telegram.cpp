/*
 * Fills telegrams, compares them by time, sender, receiver and message, and hashes the text of
 * those four fields.
 */
#include "Script/framework/messages/Telegram.h"

#include <fmt/core.h>

#include <cmath>

namespace VOzizevode {

void Telegram::SetTelegramInfo(float time, int sender, int receiver, Msg_Type msg, std::any obj) {
    *this = {time, sender, receiver, msg, std::move(obj)};
}

bool Telegram::operator==(const Telegram& other) const {
    // Times 10 and 10.03 count as equal; 10 and 10.04 do not.
    return std::abs(DispatchTime - other.DispatchTime) < SmallestDelay && Sender == other.Sender &&
           Receiver == other.Receiver && Msg == other.Msg;
}

std::size_t Telegram::GetHashCode() const {
    return std::hash<std::string>()(fmt::format("{}{}{}{}", DispatchTime, Sender, Receiver, static_cast<int>(Msg)));
}

}  // namespace VOzizevode
