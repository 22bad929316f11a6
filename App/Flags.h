#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "Engine/host/Platform.h"

/// What the game's command line has in common with the driver's.
namespace App {

inline void AddSharedFlags(CLI::App& flags, std::string& assetFolder, std::optional<glm::ivec2>& window) {
    flags.set_version_flag("--version", VARUR_VERSION);
    flags.add_option("--assets", assetFolder, "The baked assets (default: beside the program)")->type_name("DIR");
    const auto readWindow = [&window](const std::string& text) {
        window = Engine::ParseWindowSize(text);
        if (!window) throw CLI::ValidationError("--window", "expected a size such as 720x1280");
    };
    flags.add_option_function<std::string>("--window", readWindow, "The window's size")->type_name("WxH");
}

/// The program's exit status if it has nothing more to do: 0 after help or the version, 2 after a bad flag.
inline std::optional<int> ParseFlags(CLI::App& flags, int argc, char** argv) {
    try {
        flags.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        return flags.exit(done);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << "\n\n" << flags.help();
        return 2;
    }
}

}  // namespace App
