#pragma once

namespace Engine {

/// Lets the running engine play MP4 movies. It is in the library varur-movie, apart from the rest of the engine.
void UseFfmpegDecoder();

}  // namespace Engine
