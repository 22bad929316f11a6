#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "Engine/core/Log.h"
#include "Engine/host/HeadlessHost.h"
#include "Engine/host/Platform.h"
#include "Tools/drive/Arguments.h"
#include "Tools/drive/ScriptRows.h"

namespace Drive {

/// Plays the real game without a window, one command at a time. docs/driving.md lists the commands.
class Driver {
public:
    struct Options {
        /// Empty for a new, temporary profile.
        std::string dataFolder;
        /// Empty for the assets beside the program.
        std::string assetFolder;
        std::uint64_t seed = 0;
        glm::ivec2 window{720, 1280};
        std::string language = "en";
    };
    using Command = void (*)(Driver&, Arguments&);

    /// Starts the game. Answers go to `out`.
    Driver(const Options& options, std::ostream& out);

    /// `name` is one word, or two: "until scene".
    void Add(const std::string& name, Command command) { m_commands[name] = command; }

    /// Runs one line. Throws a `Failure` when the command fails or an error is logged meanwhile.
    void Execute(std::string_view line);
    /// Runs a script up to its end or its first failure, which is reported to stderr with the line's number.
    bool RunScript(std::istream& script, const std::string& name);

    // For commands.

    Engine::HeadlessHost& Host() { return *m_host; }
    const std::string& DataFolder() const { return m_options.dataFolder; }
    std::uint64_t Seed() const { return m_options.seed; }
    ScriptRows& Rows() { return m_rows; }
    void Answer(std::string_view line);
    /// Runs one frame; fails when it logs an error. After the game has quit, time no longer passes.
    void Step();
    /// Runs `each` after every frame, as a window would draw it: for tools that time frames as a player sees them.
    void AfterEachFrame(std::function<void()> each) { m_afterEachFrame = std::move(each); }
    void Wait(double seconds);
    /// Runs until `holds`, for as many seconds as the next argument says, or 30. `what` names it in the failure.
    void Until(const std::function<bool()>& holds, Arguments& arguments, std::string_view what);
    void AllowErrors() { m_allowErrors = true; }

private:
    void Start();
    /// Ends the game and starts it again on the same profile, or on a save that cannot be read. The wall clock goes
    /// on.
    void Restart(Arguments& arguments);
    void DamageSave() const;
    /// Runs the lines of another script, whose path counts from the running one.
    void Include(const std::string& path);
    /// Throws a `Failure` that names the script and the line.
    void RunLines(std::istream& script, const std::string& name);
    void FailOnLoggedError();

    std::ostream& m_out;
    std::optional<std::string> m_loggedError;
    bool m_allowErrors = false;
    Engine::Log::Listener m_listener;
    Engine::TemporaryFolder m_temporaryFolder;
    Options m_options;
    std::optional<Engine::HeadlessHost> m_host;
    std::filesystem::path m_scriptFolder;
    ScriptRows m_rows;
    std::map<std::string, Command> m_commands;
    std::function<void()> m_afterEachFrame;
};

}  // namespace Drive
