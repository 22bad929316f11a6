#pragma once

#include <any>
#include <typeinfo>

namespace VOzizevode {

[[noreturn]] void ThrowWrongParam(const std::type_info& expected, const std::any& param);

/// A message's parameter as the type that its sender gave it. Throws, naming both types, when it is another.
template <class T>
const T& Param(const std::any& param) {
    const T* value = std::any_cast<T>(&param);
    if (!value) ThrowWrongParam(typeid(T), param);
    return *value;
}

}  // namespace VOzizevode
