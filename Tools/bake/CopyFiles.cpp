/*
 * Declares one job for each JSON, Ogg and MP4 source, which copies its bytes to the same relative
 * path.
 */
#include "Tools/bake/Steps.h"

namespace Bake {

void CopyFiles(Bakery& bakery) {
    for (const char* extension : {".json", ".ogg", ".mp4"}) {
        for (const Path& file : bakery.List("", extension)) {
            bakery.Add({file}, {file},
                       [&bakery, file] { WriteFile(bakery.Output(file), ReadFile(bakery.Source(file))); });
        }
    }
}

}  // namespace Bake
