#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

/// Decodes an Ogg Vorbis file that lies in memory, a piece at a time.
class VorbisReader {
public:
    /// Null unless `bytes` are mono or stereo Vorbis. They must outlive the reader.
    static std::unique_ptr<VorbisReader> Open(std::string_view bytes);
    ~VorbisReader();

    int Channels() const;
    int Rate() const;
    std::int64_t Frames() const;

    void Seek(std::int64_t frame);
    /// Fills `samples`, channels interleaved. What is missing or damaged in the file reads as silence.
    void Read(std::span<std::int16_t> samples);

private:
    struct File;

    explicit VorbisReader(std::unique_ptr<File> file);

    std::unique_ptr<File> m_file;
};

}  // namespace Engine
