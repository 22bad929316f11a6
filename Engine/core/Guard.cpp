/*
 * Turns type information into readable class names and writes the log lines for exceptions caught
 * in engine callbacks.
 */
#include "Engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/core/Log.h"

namespace Engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with `malloc`, hence `free`. On failure it gives null,
    // and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ReportException(const std::type_info* source, std::string_view step, const std::exception& error) {
    if (source) {
        Log::Error("Exception in {} of {}: {}", step, TypeName(*source), error.what());
    } else {
        Log::Error("Exception in {}: {}", step, error.what());
    }
}

}  // namespace Engine
