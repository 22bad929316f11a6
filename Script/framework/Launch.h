#pragma once

namespace VOzizevode {

/// Makes the game's classes known by name: its components to templates, its scenes, screens and popups to their
/// managers.
void RegisterClasses();

/// Starts the game in the running engine.
void Launch();

}  // namespace VOzizevode
