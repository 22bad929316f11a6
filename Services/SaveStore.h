#pragma once

#include <optional>
#include <string>

#include "Engine/core/Signal.h"

namespace Services {

/// The key-value store that holds the save. Reads and writes act on a copy in memory, at once; all writes of one frame
/// become durable together.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    /// Comes before any read; a second call does nothing.
    virtual void Initialise() = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, std::string text) = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    /// Asks to be told, through `didSynchronise`, whether all that was written is safe.
    virtual void Synchronise() = 0;

    /// Whether an unreadable save was put aside at this start, so that the player begins anew.
    virtual bool WasSetAside() const = 0;

    /// Also raised, unasked, when making the writes durable fails. The store then tries again by itself.
    Engine::Signal<bool> didSynchronise;
};

}  // namespace Services
