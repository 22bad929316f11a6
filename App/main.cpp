/*
 * Turns the command line into a running game. The flags fill in the folders and the window
 * settings, then Play sets up the host, the local services, the log and the video decoder before
 * it launches the game and gives control to the host's loop. An exception that leaves Play ends in
 * main, which prints it and returns 1.
 */
#include <filesystem>
#include <random>

#include "App/Flags.h"
#include "Engine/core/Log.h"
#include "Engine/host/DesktopHost.h"
#include "Engine/video/ffmpeg/FfmpegDecoder.h"
#include "Script/framework/Launch.h"
#include "Services/Platform.h"

namespace {

void Play(std::string dataFolder, const std::string& assetFolder, const Engine::Window::Config& window) {
    // Settled before anything else, because the services and the log share this folder.
    if (dataFolder.empty()) dataFolder = Engine::UserDataFolder("varur");
    Engine::DesktopHost host({{Engine::FindAssetFolder(assetFolder)}, std::random_device()()}, window);
    Services::StartLocalServices({.dataFolder = dataFolder, .language = std::nullopt, .launchesBrowser = true});
    if (!Engine::Log::OpenFile(dataFolder + "/varur.log")) Engine::Log::Warning("Cannot write a log in {}", dataFolder);
    Engine::UseFfmpegDecoder();
    VOzizevode::Launch();
    host.Run();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string assetFolder;
    Engine::Window::Config window{.title = "Varur"};

    CLI::App flags("Varur: steer the lantern-keeper, summon your Varur, climb the crossroads.", "varur");
    flags.add_option("--data-dir", dataFolder, "Where the save lives (default: ~/.local/share/varur)")
        ->type_name("DIR");
    App::AddSharedFlags(flags, assetFolder, window.size);
    flags.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    // Tests whether there is a status, not what it is, so the 0 after --help ends the program too.
    if (const auto status = App::ParseFlags(flags, argc, argv)) return *status;

    try {
        Play(dataFolder, assetFolder, window);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "varur: " << error.what() << '\n';
        return 1;
    }
}
