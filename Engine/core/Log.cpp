/*
 * Formats each line once, passes it through one spdlog logger to stderr and to an optional file,
 * then hands the same text to the registered listeners. The logger and the listener list share one
 * static that is built on first use. Sink 0 is the stderr one and a file sink comes after it;
 * opening, closing and the console switch all count on that order.
 */
#include "Engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

namespace Engine::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 512 * std::size_t{1024};
constexpr const char* kPattern = "%H:%M:%S.%e [%l] %v";

struct State {
    State() {
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::warn);
        // A full disk must not fill the console with complaints about the log itself.
        logger.set_error_handler([](const std::string&) {});
    }

    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<const Listener::Callback*> listeners;
};

State& TheState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    TheState().logger.log(ToSpdlog(level), spdlog::string_view_t(line));
    for (const auto* listener : TheState().listeners) (*listener)(level, line);
}

bool OpenFile(const std::string& path) {
    // Closing first keeps a second file sink from piling up, and means that a failed open leaves
    // only stderr.
    CloseFile();
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1);
        // A pattern set on the logger reaches only the sinks it has at that time, so one added
        // later needs its own.
        sink->set_pattern(kPattern);
        TheState().logger.sinks().push_back(std::move(sink));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void CloseFile() {
    TheState().logger.sinks().resize(1);
}

void SetConsoleEnabled(bool enabled) {
    TheState().logger.sinks().front()->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

Listener::Listener(Callback callback) : m_callback(std::move(callback)) {
    // The list holds the member's address, so the listener must take itself out before it goes.
    TheState().listeners.push_back(&m_callback);
}

Listener::~Listener() {
    std::erase(TheState().listeners, &m_callback);
}

}  // namespace Engine::Log
