#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/render/Image.h"

namespace Engine {

class AudioClip;

/// The pictures and the sound of one movie file.
class MovieDecoder {
public:
    virtual ~MovieDecoder() = default;

    /// Seconds from the start at which the last picture that was decoded gives way to the next.
    virtual double PictureEnd() const = 0;
    /// Decodes the next picture; false at the end. Throws when the file is damaged.
    virtual bool NextPicture(Image& picture) = 0;
    /// Null for a silent movie.
    virtual std::shared_ptr<AudioClip> SoundTrack() = 0;
};

/// How movie files are opened: `System<MovieCodec>()`. Decoding takes libraries that are slow to load, so only the
/// program that shows movies links them and sets this (see ffmpeg/FfmpegDecoder.h).
struct MovieCodec {
    /// Throws when the file is no movie.
    std::function<std::unique_ptr<MovieDecoder>(const std::string& file)> open;
};

}  // namespace Engine
