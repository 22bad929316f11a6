#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The log: three levels, to stderr and to a file of limited size. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Also writes the log to `path` and, once that is full, keeps one older file beside it. False if it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();
void SetConsoleEnabled(bool enabled);

/// Hears every line for as long as it lives. Tests and tools use it to fail on errors.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback m_callback;
};

}  // namespace Engine::Log
