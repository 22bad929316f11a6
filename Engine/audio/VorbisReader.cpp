/*
 * Lets libvorbisfile decode from a block of memory instead of a file on disk. The callbacks in
 * `File` stand in for the file functions and keep the reading position. Opening succeeds only for
 * streams whose length is known and above zero, after which callers seek to a frame and read
 * samples from there.
 */
#include "Engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

namespace Engine {

struct VorbisReader::File {
    std::string_view bytes;
    std::size_t offset = 0;
    OggVorbis_File vorbis{};

    // Works like `fread`: near the end it copies what is left, and at the end it returns 0. `copy`
    // throws if the offset lies past the end, which `Seek` prevents.
    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
        File& file = *static_cast<File*>(self);
        const std::size_t copied = file.bytes.copy(static_cast<char*>(out), size * count, file.offset);
        file.offset += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        File& file = *static_cast<File*>(self);
        if (whence == SEEK_CUR) offset += Tell(self);
        if (whence == SEEK_END) offset += std::ssize(file.bytes);
        // A refused seek leaves the offset as it was. The end itself is allowed, since the library
        // seeks there to learn the size.
        if (offset < 0 || offset > std::ssize(file.bytes)) return -1;
        file.offset = static_cast<std::size_t>(offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<File*>(self)->offset); }
};

std::unique_ptr<VorbisReader> VorbisReader::Open(std::string_view bytes) {
    auto file = std::make_unique<File>(bytes);
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{File::Read, File::Seek, nullptr, File::Tell};
    if (ov_open_callbacks(file.get(), &file->vorbis, nullptr, 0, callbacks) != 0) return nullptr;
    // Made only after the library has opened the stream, since the destructor calls `ov_clear` on
    // it. The library keeps the address of `File`, which stays the same when the pointer to it
    // moves.
    std::unique_ptr<VorbisReader> reader(new VorbisReader(std::move(file)));
    if (reader->Channels() > 2 || reader->Frames() <= 0) return nullptr;
    return reader;
}

VorbisReader::VorbisReader(std::unique_ptr<File> file) : m_file(std::move(file)) {}

VorbisReader::~VorbisReader() {
    ov_clear(&m_file->vorbis);
}

int VorbisReader::Channels() const {
    return ov_info(&m_file->vorbis, 0)->channels;
}

int VorbisReader::Rate() const {
    return static_cast<int>(ov_info(&m_file->vorbis, 0)->rate);
}

std::int64_t VorbisReader::Frames() const {
    return ov_pcm_total(&m_file->vorbis, 0);
}

void VorbisReader::Seek(std::int64_t frame) {
    // Reading on from the last place needs no seek, which spares music that plays straight through
    // the cost of one for every piece.
    if (ov_pcm_tell(&m_file->vorbis) != frame) ov_pcm_seek(&m_file->vorbis, frame);
}

void VorbisReader::Read(std::span<std::int16_t> samples) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    constexpr int kSigned = 1;
    while (!samples.empty()) {
        // One call usually gives less than was asked for, so the loop goes on with the rest. 4096
        // bytes, for instance, move the span on by 2048 samples.
        const long bytes =
            ov_read(&m_file->vorbis, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                    std::endian::native == std::endian::big, kSampleBytes, kSigned, nullptr);
        if (bytes <= 0) break;
        samples = samples.subspan(static_cast<std::size_t>(bytes / kSampleBytes));
    }
    // Reached with samples left over only after the end of the stream or an error.
    std::ranges::fill(samples, 0);
}

}  // namespace Engine
