#pragma once

// OpenGL ES 3.0, for the `.cpp` files that draw. It may be called only while a frame is drawn, and from the destructor
// of something that was made then: at any other time there may be no context at all.
#include <GLES3/gl3.h>
