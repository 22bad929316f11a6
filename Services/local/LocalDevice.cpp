/*
 * Finds the player's language and opens web pages in the desktop's browser. The locale is settled
 * once, at construction, and LanguageCode cuts its answer from it. OpenUrl checks the address
 * before it starts another process.
 */
#include "Services/local/LocalDevice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "Engine/core/Log.h"

namespace Services {

using namespace Engine;

namespace {

std::string EnvironmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so the next name is tried.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

bool IsWebAddress(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    return knownScheme && std::ranges::all_of(url, [](unsigned char c) { return c > ' '; });
}

/// The address is one argument of the desktop's opener; no shell sees it.
bool LaunchBrowser(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The child must be waited for, or it stays as a zombie; the detached thread does so without
    // holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

LocalDevice::LocalDevice(const std::optional<std::string>& locale, bool launchesBrowser)
    : m_locale(locale.value_or(EnvironmentLocale())), m_launchesBrowser(launchesBrowser) {}

std::string LocalDevice::LanguageCode() const {
    // "pt_BR.UTF-8" gives "pt", and "C.UTF-8" gives "C", which becomes "". Without a separator the
    // whole locale remains.
    const std::string code = m_locale.substr(0, m_locale.find_first_of("_-.@:"));
    return code == "C" || code == "POSIX" ? "" : code;
}

bool LocalDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"{}\": it is no http, https or market address", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // With launching switched off, the address is only logged and the call still succeeds.
    if (!m_launchesBrowser || LaunchBrowser(url)) return true;
    Log::Warning("Cannot open {}: xdg-open is not installed", url);
    return false;
}

}  // namespace Services
