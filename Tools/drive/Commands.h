#pragma once

#include "Tools/drive/Driver.h"

/// The families of commands, one source file each.
namespace Drive {

/// wait, clock, focus, back, allow-errors
void AddTimeCommands(Driver& driver);

/// tree, shot
void AddLookCommands(Driver& driver);

/// tap, drag, text, expect text, expect visible, expect hidden, until visible, until enabled, until text, lint
void AddControlCommands(Driver& driver);

/// until scene, until popup, until quit, state, expect popups, row
void AddGameCommands(Driver& driver);

/// autoplay, monkey
void AddPlayCommands(Driver& driver);

/// show
void AddShowCommand(Driver& driver);

/// store, expect store, set store, fail, mend
void AddServiceCommands(Driver& driver);

/// view, place, property, portrait, triangles
void AddStudioCommands(Driver& driver);

}  // namespace Drive
