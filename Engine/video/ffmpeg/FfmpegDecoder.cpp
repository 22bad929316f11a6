/*
 * Reads MP4 movies through FFmpeg and hands them to the engine as RGBA pictures and one 16-bit
 * sound clip. A Track opens the file, picks one stream and pulls frames out of its codec, feeding
 * it packets as it asks for them. FfmpegDecoder keeps one Track for the pictures and opens a
 * second, short-lived one when the sound is wanted, so the two never share a read position.
 * Failures travel as exceptions. Movies can be opened this way once UseFfmpegDecoder has put its
 * factory into MovieCodec.
 */
#include "Engine/video/ffmpeg/FfmpegDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "Engine/audio/AudioClip.h"
#include "Engine/core/System.h"
#include "Engine/video/MovieDecoder.h"

namespace Engine {
namespace {

// FFmpeg reports errors as negative numbers, which become exceptions with FFmpeg's own text. End
// of file and EAGAIN are negative too, so callers that expect them must test for them before they
// call this.
int Checked(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    throw std::runtime_error(av_make_error_string(text.data(), text.size(), result));
}

// One deleter for all the FFmpeg types: the overload is chosen by the pointer's type. Most of
// these functions want the address of a pointer so as to null it, and here that is just the
// parameter's own copy.
struct Free {
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// The decoded frames of a file's video or of its audio, in order.
class Track {
public:
    // Leaves a Track without a codec when the file has no stream of this type, so Exists must be
    // asked before Next. Of several such streams the first is taken.
    Track(const std::string& file, AVMediaType type) {
        AVFormatContext* opened = nullptr;
        // The "file:" prefix keeps a path with a colon in it from being read as a protocol. The
        // format is fixed, so FFmpeg does not probe for another one.
        Checked(avformat_open_input(&opened, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr));
        m_file.reset(opened);
        for (unsigned i = 0; i < opened->nb_streams && !m_stream; ++i) {
            if (opened->streams[i]->codecpar->codec_type == type) m_stream = opened->streams[i];
        }
        if (!m_stream) return;
        // Null when this FFmpeg has no decoder for the stream; avcodec_open2 then fails, and the
        // constructor throws.
        const AVCodec* codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
        m_codec.reset(avcodec_alloc_context3(codec));
        Checked(avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar));
        Checked(avcodec_open2(m_codec.get(), codec, nullptr));
    }

    bool Exists() const { return m_stream != nullptr; }
    // The moment in seconds at which the frame gives way to the next. With a time base of 1/30000,
    // a timestamp of 3000 and a duration of 1000 give 4000/30000, about 0.133.
    double EndOf(const AVFrame& frame) const {
        return static_cast<double>(frame.best_effort_timestamp + frame.pkt_duration) * av_q2d(m_stream->time_base);
    }

    /// Good until the next call; null at the end.
    const AVFrame* Next() {
        // EAGAIN means that the codec needs more input before it can give a frame. One packet may
        // not be enough, or may belong to another stream, so feeding goes on until a frame, the
        // end or an error comes back.
        int result = 0;
        while ((result = avcodec_receive_frame(m_codec.get(), m_frame.get())) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return nullptr;
        Checked(result);
        return m_frame.get();
    }

private:
    void Feed() {
        // av_read_frame overwrites the packet without releasing what it held, so the last one's
        // data has to be let go first.
        av_packet_unref(m_packet.get());
        const int result = av_read_frame(m_file.get(), m_packet.get());
        if (result == AVERROR_EOF) {
            // A null packet tells the codec that no more input follows. It then gives out the
            // frames it still holds back, and only after them AVERROR_EOF, which ends Next.
            Checked(avcodec_send_packet(m_codec.get(), nullptr));
            return;
        }
        Checked(result);
        if (m_packet->stream_index == m_stream->index) Checked(avcodec_send_packet(m_codec.get(), m_packet.get()));
    }

    Owned<AVFormatContext> m_file;
    // Points into m_file, which owns it.
    const AVStream* m_stream = nullptr;
    Owned<AVCodecContext> m_codec;
    Owned<AVPacket> m_packet{av_packet_alloc()};
    Owned<AVFrame> m_frame{av_frame_alloc()};
};

class FfmpegDecoder final : public MovieDecoder {
public:
    explicit FfmpegDecoder(const std::string& file) : m_file(file), m_video(file, AVMEDIA_TYPE_VIDEO) {
        if (!m_video.Exists()) throw std::runtime_error("it has no pictures");
    }

    double PictureEnd() const override { return m_pictureEnd; }

    // Leaves `picture` as it was when the movie is over.
    bool NextPicture(Image& picture) override {
        const AVFrame* frame = m_video.Next();
        if (!frame) return false;
        m_pictureEnd = m_video.EndOf(*frame);
        // Without the exact arithmetic white comes out a light grey, and shows against a white background.
        constexpr int kFlags = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;
        // The call either returns the context it was given or frees it and makes another, for
        // instance when the frame size changes. Ownership is therefore released to it first;
        // otherwise the old context would be freed twice.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height,
                                            static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                            AV_PIX_FMT_RGBA, kFlags, nullptr, nullptr, nullptr));
        if (!m_scaler) throw std::runtime_error("its pixel format is unknown");
        picture.size = {frame->width, frame->height};
        // Four bytes to a pixel and no padding between rows: a picture of 1280 by 720 has rows of
        // 5120 bytes and takes 3,686,400 in all. RGBA is a single plane, so the other strides and
        // planes stay zero.
        const std::array<int, 4> strides{frame->width * 4};
        picture.pixels.resize(static_cast<std::size_t>(strides[0]) * static_cast<std::size_t>(frame->height));
        const std::array<std::uint8_t*, 4> planes{picture.pixels.data()};
        Checked(
            sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, planes.data(), strides.data()));
        return true;
    }

    // Decodes the whole sound at once. Null when the file has no audio stream or the stream has no
    // frames.
    std::shared_ptr<AudioClip> SoundTrack() override {
        Track audio(m_file, AVMEDIA_TYPE_AUDIO);
        const AVFrame* frame = audio.Exists() ? audio.Next() : nullptr;
        if (!frame) return nullptr;
        // Channels and rate are read before the loop, because each Next overwrites the frame. Of
        // more than two channels only the first two are kept, not mixed.
        const int channels = std::min(frame->ch_layout.nb_channels, 2);
        const int rate = frame->sample_rate;
        AudioClip::Samples samples;
        for (; frame; frame = audio.Next()) Append(samples, *frame, channels);
        return std::make_shared<AudioClip>(std::move(samples), channels, rate);
    }

private:
    static void Append(AudioClip::Samples& samples, const AVFrame& frame, int channels) {
        // The loop below reads one plane of floats per channel, so any other layout, or a later
        // frame with fewer channels than the first, would make it read the wrong memory.
        if (frame.format != AV_SAMPLE_FMT_FLTP || frame.ch_layout.nb_channels < channels) {
            throw std::runtime_error("its sound is not AAC");
        }
        for (int i = 0; i < frame.nb_samples; ++i) {
            for (int channel = 0; channel < channels; ++channel) {
                // Decoded sound can overshoot: 1.2 would become 39320, which does not fit 16 bits.
                // Within the limits 0.5 becomes 16383. Samples are written channel by channel
                // within each moment, so stereo comes out as left, right, left, right.
                const float sample = std::clamp(reinterpret_cast<const float*>(frame.data[channel])[i], -1.0F, 1.0F);
                samples.push_back(static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max()));
            }
        }
    }

    std::string m_file;
    Track m_video;
    Owned<SwsContext> m_scaler;
    double m_pictureEnd = 0;
};

}  // namespace

void UseFfmpegDecoder() {
    av_log_set_level(AV_LOG_QUIET);  // faults reach our own log as exceptions
    System<MovieCodec>().open = [](const std::string& file) { return std::make_unique<FfmpegDecoder>(file); };
}

}  // namespace Engine
