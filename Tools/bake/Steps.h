#pragma once

#include "Tools/bake/Bakery.h"

/// One step for each kind of asset. A step only declares its jobs.
namespace Bake {

/// Templates, settings, sounds and the movie are read by the game as they are.
void CopyFiles(Bakery& bakery);

/// Sheets and language files become the XML tables.
void Tables(Bakery& bakery);

}  // namespace Bake
