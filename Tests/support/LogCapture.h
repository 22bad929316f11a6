#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Log.h"

namespace Testing {

/// Keeps the log of one test. When it ends, every error line that was not taken fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// All lines so far, of every level.
    const std::vector<std::string>& Lines() const { return m_lines; }
    /// Drops the lines so far. Errors stay expected or unexpected.
    void Forget() { m_lines = decltype(m_lines)(); }
    /// How many lines hold `text`.
    int Count(std::string_view text) const;
    /// Marks the error lines that hold `text` as expected; false when there is none.
    bool TakeError(std::string_view text);

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    Engine::Log::Listener m_listener;
};

}  // namespace Testing
