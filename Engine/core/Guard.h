#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// A class's name as it is written in the source, with its namespace.
std::string TypeName(const std::type_info& type);

namespace detail {
void ReportException(const std::type_info* source, std::string_view step, const std::exception& error);
}

/// Runs a callback for the engine. An exception that leaves it is logged as an error, and the frame goes on.
template <class Function>
void Guarded(std::string_view step, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        detail::ReportException(nullptr, step, error);
    }
}

/// As above; the log line also names the class of `source`.
template <class Source, class Function>
void Guarded(const Source& source, std::string_view step, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        detail::ReportException(&typeid(source), step, error);
    }
}

}  // namespace Engine
