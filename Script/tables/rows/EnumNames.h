// The names of an enumeration's values, so that a sheet can say BOSS_VARUR where the table holds 3.
#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace VOzizevode {

struct EnumName {
    std::string_view name;
    int value = 0;
};

namespace Detail {

/// Cuts the name out of the compiler's "... [with auto Value = Type::NAME]". A value without a name reads "(Type)7".
template <auto Value>
constexpr auto NameOfValue() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.rfind(']'));
    if (text.find("= (") != std::string_view::npos) return std::string_view();
    return text.substr(text.rfind(':') + 1);
}

template <class Enum, int... Values>
std::vector<EnumName> NamesAmong(std::integer_sequence<int, Values...>) {
    std::vector<EnumName> names{{NameOfValue<static_cast<Enum>(Values)>(), Values}...};
    std::erase_if(names, [](const EnumName& entry) { return entry.name.empty(); });
    return names;
}

}  // namespace Detail

/// The named values of `Enum` from 0 to 127.
template <class Enum>
std::span<const EnumName> NamesOf() {
    static const auto names = Detail::NamesAmong<Enum>(std::make_integer_sequence<int, 128>());
    return names;
}

}  // namespace VOzizevode
