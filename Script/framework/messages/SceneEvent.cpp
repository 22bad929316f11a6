/*
 * Fills scene events and reduces their time, message number and parameters to one text for
 * hashing, because `std::any` has no comparison of its own.
 */
#include "Script/framework/messages/SceneEvent.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

namespace VOzizevode {
namespace {

std::string TextOf(const std::any& param) {
    // The pointer form of `any_cast` gives null for another type instead of throwing. The stored
    // type must match exactly: a string literal is held as `const char*` and so falls through to
    // its type name.
    if (const auto* number = std::any_cast<int>(&param)) return fmt::format("{}", *number);
    if (const auto* number = std::any_cast<float>(&param)) return fmt::format("{}", *number);
    if (const auto* text = std::any_cast<std::string>(&param)) return *text;
    return param.type().name();
}

}  // namespace

void SceneEvent::SetSceneEventInfo(float time, SceneMsgID msg, std::any param1, std::any param2) {
    *this = {time, msg, std::move(param1), std::move(param2)};
}

bool SceneEvent::operator==(const SceneEvent& other) const {
    return std::abs(DispatchTime - other.DispatchTime) < SmallestDelay && Msg == other.Msg &&
           GetHashCode() == other.GetHashCode();
}

std::size_t SceneEvent::GetHashCode() const {
    // Time 1.5, message number 2 and the parameters 7 and "a" give "1.527a".
    const std::string unique =
        fmt::format("{}{}{}{}", DispatchTime, static_cast<int>(Msg), TextOf(Param1), TextOf(Param2));
    return std::hash<std::string>()(unique);
}

}  // namespace VOzizevode
