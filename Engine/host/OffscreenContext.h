#pragma once

namespace Engine {

/// Makes an OpenGL ES 3 context current that needs no display. The first call opens it, and it then lasts as long as
/// the program. Throws a `StartupError` when there is none to be had.
void UseOffscreenContext();

}  // namespace Engine
