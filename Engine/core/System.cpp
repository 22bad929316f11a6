/*
 * Keeps a list of deleters in the order in which the systems were made and empties it from the
 * back.
 */
#include "Engine/core/System.h"

#include <vector>

namespace Engine::detail {
namespace {

std::vector<std::function<void()>>& Deleters() {
    static std::vector<std::function<void()>> deleters;
    return deleters;
}

}  // namespace

void AddSystem(std::function<void()> free) {
    Deleters().push_back(std::move(free));
}

void FreeSystems() {
    while (!Deleters().empty()) {
        // Taken off the list before it runs, so that a system made during the call is appended and
        // freed in turn.
        const auto free = std::move(Deleters().back());
        Deleters().pop_back();
        free();
    }
}

}  // namespace Engine::detail
