// varur-drive: plays the real game without a window, from a script.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <random>

#include "App/Flags.h"
#include "Tools/drive/Driver.h"

int main(int argc, char** argv) {
    Drive::Driver::Options options;
    // Drawn before the flags are parsed, so that --seed can replace it. The seed in use is logged
    // below, which lets a random game be repeated.
    options.seed = std::random_device()();
    std::optional<glm::ivec2> window;
    std::string script;

    CLI::App flags("Plays Varur without a window, one command a line; docs/driving.md lists them.", "varur-drive");
    flags.add_option("--data-dir", options.dataFolder, "The profile's folder (default: new and temporary)")
        ->type_name("DIR");
    App::AddSharedFlags(flags, options.assetFolder, window);
    flags.add_option("--seed", options.seed, "The same seed and script give the same game")->type_name("N");
    flags.add_option("--lang", options.language, "The device's language (default: en)")->type_name("CODE");
    flags.add_option("SCRIPT", script, "The commands (default: standard input)")->check(CLI::ExistingFile);
    if (const auto status = App::ParseFlags(flags, argc, argv)) return *status;
    // Without a window flag the optional stays empty, and the default size in the options holds.
    options.window = window.value_or(options.window);

    try {
        Engine::Log::Info("Seed {}", options.seed);
        Drive::Driver driver(options, std::cout);
        std::ifstream file(script);
        // The exit code is 0 only when RunScript returns true; a false result and a standard
        // exception both give 1, so a calling script can tell success from failure.
        return (script.empty() ? driver.RunScript(std::cin, "stdin") : driver.RunScript(file, script)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "varur-drive: " << error.what() << '\n';
        return 1;
    }
}
