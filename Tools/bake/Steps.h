#pragma once

#include "Tools/bake/Bakery.h"

/// One step for each kind of asset. A step only declares its jobs.
namespace Bake {

/// Templates, settings, sounds and the movie are read by the game as they are.
void CopyFiles(Bakery& bakery);

/// Sheets and language files become the XML tables.
void Tables(Bakery& bakery);
/// SVG sources become pictures named by their bare file name, and one index of their sizes and borders.
void BakeSprites(Bakery& bakery);
/// SVG sources become pictures of the same path.
void BakeTextures(Bakery& bakery);
/// The system's fonts are cut down to the alphabets and the characters that the texts use.
void BakeFonts(Bakery& bakery);

}  // namespace Bake
