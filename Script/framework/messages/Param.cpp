/*
 * Words the exception that `Param<T>` raises on a type mismatch: the type held comes first, the
 * type asked for second.
 */
#include "Script/framework/messages/Param.h"

#include <stdexcept>

#include "Engine/core/Guard.h"

namespace VOzizevode {

void ThrowWrongParam(const std::type_info& expected, const std::any& param) {
    throw std::logic_error("a message's parameter is " + Engine::TypeName(param.type()) + ", not " +
                           Engine::TypeName(expected));
}

}  // namespace VOzizevode
