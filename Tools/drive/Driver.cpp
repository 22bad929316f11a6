/*
 * Hosts the game and runs script lines against it. `RunScript` passes each line through `RunLines`
 * and `Execute` to a registered command, which lets time pass through `Step`, `Wait` or `Until`. A
 * logged error is only noted by the listener, and turned into a `Failure` at the next check after
 * a frame or a command. Failures rise through `RunLines`, which adds the place, to `RunScript`,
 * which prints them.
 */
#include "Tools/drive/Driver.h"

#include <fstream>
#include <iostream>
#include <utility>

#include "Engine/core/Time.h"
#include "Script/framework/Launch.h"
#include "Services/Platform.h"
#include "Services/local/SqliteSaveStore.h"
#include "Tools/drive/Commands.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr double kDefaultPatience = 30;
constexpr std::size_t kDamagedSaveBytes = 4096;

}  // namespace

Driver::Driver(const Options& options, std::ostream& out)
    : m_out(out),
      m_listener([this](Log::Level level, std::string_view line) {
          // Keeps the first error until it is taken, as later ones often just follow from it.
          if (level == Log::Level::Error && !m_loggedError) m_loggedError = line;
      }),
      m_options(options) {
    // Written back into the options so that a restart finds the same temporary profile.
    if (m_options.dataFolder.empty()) m_options.dataFolder = m_temporaryFolder.Path();
    AddTimeCommands(*this);
    AddLookCommands(*this);
    AddGameCommands(*this);
    AddPlayCommands(*this);
    AddControlCommands(*this);
    AddShowCommand(*this);
    AddStudioCommands(*this);
    AddServiceCommands(*this);
    Add("restart", [](Driver& driver, Arguments& arguments) { driver.Restart(arguments); });
    Add("include", [](Driver& driver, Arguments& arguments) { driver.Include(arguments.Word()); });
    Start();
}

void Driver::Start() {
    // The host must exist before the services are started, and both before the game is launched on
    // them.
    m_host.emplace(Runtime::Config{{FindAssetFolder(m_options.assetFolder)}, m_options.seed}, m_options.window);
    Services::StartLocalServices({m_options.dataFolder, m_options.language});
    VOzizevode::Launch();
}

void Driver::Restart(Arguments& arguments) {
    bool damaged = false;
    while (!arguments.Empty()) {
        const std::string word = arguments.Word();
        if (word == "damaged") {
            damaged = true;
            continue;
        }
        const auto window = ParseWindowSize(word);
        if (!window) throw Failure("expected a size such as 720x1280, or damaged");
        m_options.window = *window;
    }
    // Read while the old host still runs. If the clock stood at 1000 s and the new host starts at
    // 400 s, the jump below is 600 s.
    const std::int64_t now = Time::WallTicks();
    // The old game must be gone before its save is overwritten, or it could still write to the
    // file.
    m_host.reset();
    if (damaged) DamageSave();
    Start();
    m_host->JumpWallClock(static_cast<double>(now - Time::WallTicks()) / Time::kTicksPerSecond);
}

// SQLite takes a file of anything but its own header for no database at all.
void Driver::DamageSave() const {
    const std::filesystem::path file =
        std::filesystem::path(m_options.dataFolder) / Services::SqliteSaveStore::kFileName;
    // Opening the file drops its content, so nothing but the 4096 filler bytes remains.
    if (!(std::ofstream(file, std::ios::binary) << std::string(kDamagedSaveBytes, 'x') << std::flush))
        throw Failure("cannot write " + file.string());
}

void Driver::Include(const std::string& path) {
    std::ifstream script(m_scriptFolder / path);
    if (!script) throw Failure("cannot read " + (m_scriptFolder / path).string());
    RunLines(script, (m_scriptFolder / path).string());
}

void Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.Empty()) return;
    std::string name = arguments.Word();
    // One-word names win; the second word is taken only when the first is no command. "until scene
    // X" thus looks up "until", then "until scene", and leaves X as the argument.
    if (!m_commands.contains(name) && !arguments.Empty()) name += ' ' + arguments.Word();
    const auto command = m_commands.find(name);
    if (command == m_commands.end()) throw Failure("unknown command \"" + name + '"');
    command->second(*this, arguments);
    // Checked after the command, which has therefore already had its effect.
    if (!arguments.Empty()) throw Failure("too many arguments");
    FailOnLoggedError();
}

void Driver::RunLines(std::istream& script, const std::string& name) {
    // While a script runs, its own folder is the base for `include`: "parts/a" that includes "b"
    // reads "parts/b". The outer folder is put back after the last line.
    const auto outerFolder = std::exchange(m_scriptFolder, std::filesystem::path(name).parent_path());
    int number = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            ++number;
            Execute(line);
        }
        // `Execute` skips its check on an empty line, so this catches an error from the game's
        // start even if the script has no commands.
        FailOnLoggedError();
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: line {}: {}", name, number, error.what()));
    }
    m_scriptFolder = outerFolder;
}

bool Driver::RunScript(std::istream& script, const std::string& name) {
    try {
        RunLines(script, name);
        return true;
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        return false;
    }
}

void Driver::Answer(std::string_view line) {
    // `endl` flushes, so a program that reads the answers through a pipe gets each one at once.
    m_out << line << std::endl;
}

void Driver::Step() {
    // After a quit no frame is run, but the hook and the log check still are, so waiting commands
    // come to their end.
    if (!m_host->GetRuntime().IsQuitRequested()) m_host->RunFrames();
    if (m_afterEachFrame) m_afterEachFrame();
    FailOnLoggedError();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.01 s is 0.6 and runs one, while 0.008 s is 0.48
    // and runs none.
    for (auto frames = std::llround(seconds * HeadlessHost::kFramesPerSecond); frames > 0; --frames) Step();
}

void Driver::Until(const std::function<bool()>& holds, Arguments& arguments, std::string_view what) {
    const double seconds = arguments.Empty() ? kDefaultPatience : arguments.Number();
    // The condition is tested before every frame and once after the last, so 0 seconds means a
    // single test without a frame.
    for (auto frames = std::llround(seconds * HeadlessHost::kFramesPerSecond); !holds(); --frames) {
        if (frames <= 0) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
        Step();
    }
}

void Driver::FailOnLoggedError() {
    // The error is taken out even when errors are allowed, which also makes room for the next one.
    const auto error = std::exchange(m_loggedError, std::nullopt);
    if (error && !m_allowErrors) throw Failure("error in the log: " + *error);
}

}  // namespace Drive
