/*
 * Copies each log line into a list, keeps errors in a second one as well, and reports the errors
 * left there when the capture is destroyed.
 */
#include "Tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// The lambda holds a view, not a copy, so the text must outlive it.
auto Holding(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture()
    : m_listener([this](Engine::Log::Level level, std::string_view line) {
          m_lines.emplace_back(line);
          if (level == Engine::Log::Level::Error) m_errors.emplace_back(line);
      }) {
    Engine::Log::SetConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    for (const std::string& error : m_errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(m_lines, Holding(text)));
}

bool LogCapture::TakeError(std::string_view text) {
    // One call takes every matching error, not just the first.
    return std::erase_if(m_errors, Holding(text)) > 0;
}

}  // namespace Testing
