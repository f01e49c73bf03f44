/*
 * Turns local video files into RGBA pictures through FFmpeg, and writes a short MPEG-4 clip of a
 * moving marker. Open sets up the demuxer and codec in an Impl; Next pulls a frame through
 * Impl::Decode, converts it with swscale and stamps its time in seconds. Successive calls reuse
 * one packet and one frame without locking, so calls on one decoder must not overlap.
 * WriteMarkerClip shares none of that state and takes the marker's place from MarkerCentre.
 */
#include "engine/platform/video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kConverterSlack = 256;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns the FFmpeg objects. Open may give up after any step, so the pointers start null and the
// destructor must cope with a half-filled Impl.
struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scale = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    double timeBase = 0;
    double frameRate = 0;
    bool draining = false;
    std::string error;

    ~Impl() {
        sws_freeContext(scale);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // The next decoded frame into `frame`; false at the end or on an error.
    bool Decode() {
        // Asks the codec for output before feeding it, since a packet may yield no frame or
        // several. EAGAIN means it wants more input, so a packet is read and the loop tries again.
        while (true) {
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) return true;
            if (got == AVERROR_EOF) return false;
            if (got != AVERROR(EAGAIN)) {
                error = "cannot decode the video: " + AvError(got);
                return false;
            }
            if (draining) return false;
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                // The codec may still hold frames back. The null packet makes it release them, and
                // the loop receives them until AVERROR_EOF.
                draining = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                const int sent = avcodec_send_packet(codec, packet);
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    error = "cannot decode the video: " + AvError(sent);
                    return false;
                }
            }
            // av_read_frame hands over a reference with the packet; it is released here even when
            // the packet belongs to another stream.
            av_packet_unref(packet);
        }
    }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file,
                                                 std::string& error) {
    auto impl = std::make_unique<Impl>();
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const std::string path = file.string();
    int code = avformat_open_input(&impl->format, path.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (code < 0) {
        error = "cannot open the video \"" + path + "\": " + AvError(code);
        return nullptr;
    }
    if ((code = avformat_find_stream_info(impl->format, nullptr)) < 0) {
        error = "cannot read the video \"" + path + "\": " + AvError(code);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->stream < 0 || !decoder) {
        error = "the file \"" + path + "\" holds no video that can be decoded";
        return nullptr;
    }
    const AVStream* stream = impl->format->streams[impl->stream];
    impl->codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(impl->codec, stream->codecpar);
    // One thread: the decoder already runs on a worker of its own, and frames come in order.
    impl->codec->thread_count = 1;
    if ((code = avcodec_open2(impl->codec, decoder, nullptr)) < 0) {
        error = "cannot start the video decoder: " + AvError(code);
        return nullptr;
    }
    // At 4096 a side, one RGBA picture takes 4096 * 4096 * 4 bytes, or 64 MiB.
    if (impl->codec->width <= 0 || impl->codec->height <= 0 || impl->codec->width > 4096 ||
        impl->codec->height > 4096) {
        error = "the video \"" + path + "\" has no size the game can show";
        return nullptr;
    }
    impl->timeBase = av_q2d(stream->time_base);
    const AVRational rate = av_guess_frame_rate(impl->format, const_cast<AVStream*>(stream), nullptr);
    impl->frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25;
    impl->packet = av_packet_alloc();
    impl->frame = av_frame_alloc();
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::width() const {
    return impl_->codec->width;
}
int VideoDecoder::height() const {
    return impl_->codec->height;
}
double VideoDecoder::frameRate() const {
    return impl_->frameRate;
}
double VideoDecoder::duration() const {
    const AVStream* stream = impl_->format->streams[impl_->stream];
    // Counted in the stream's time base: 250 ticks of 1/25 s are 10 seconds. The container's
    // duration, the second choice, counts in AV_TIME_BASE units, a million to the second.
    if (stream->duration > 0) return stream->duration * impl_->timeBase;
    if (impl_->format->duration > 0) return impl_->format->duration / double(AV_TIME_BASE);
    return 0;
}
const std::string& VideoDecoder::error() const {
    return impl_->error;
}

bool VideoDecoder::Next(VideoFrame& out) {
    Impl& d = *impl_;
    if (!d.Decode()) return false;
    // The size comes from the decoded frame, so a stream that changes size midway gives pictures
    // of the new size.
    const int w = d.frame->width;
    const int h = d.frame->height;
    d.scale = sws_getCachedContext(d.scale, w, h, static_cast<AVPixelFormat>(d.frame->format), w,
                                   h, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.scale) {
        d.error = "cannot convert the video's pictures";
        return false;
    }
    out.width = w;
    out.height = h;
    // The converter may write a little past the last row: the buffer has room for it.
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    out.rgba.resize(bytes + kConverterSlack);
    uint8_t* planes[1] = {out.rgba.data()};
    const int strides[1] = {w * 4};
    sws_scale(d.scale, d.frame->data, d.frame->linesize, 0, h, planes, strides);
    // Drops the slack again, leaving exactly width * height * 4 bytes: 921600 for 640 by 360.
    out.rgba.resize(bytes);
    const int64_t pts = d.frame->best_effort_timestamp;
    // Ticks to seconds: 50 ticks of 1/25 s give 2.0. A frame without a timestamp gets 0.
    out.time = pts == AV_NOPTS_VALUE ? 0 : pts * d.timeBase;
    av_frame_unref(d.frame);
    return true;
}

bool VideoDecoder::Rewind() {
    Impl& d = *impl_;
    if (av_seek_frame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // A drained codec takes no packets until it is flushed, and frames from before the seek must
    // not come out after it. Were draining left set, Decode would stop at the first EAGAIN.
    avcodec_flush_buffers(d.codec);
    d.draining = false;
    return true;
}

glm::ivec2 MarkerCentre(int frame, int frameCount, int width, int height) {
    // Centres run from kMarkerSize to width - kMarkerSize. With width 640 and 11 frames travel is
    // 544: frame 0 is at 48, frame 5 at 320, frame 10 at 592. A single frame stays at 48, which
    // avoids a division by zero.
    const int travel = width - 2 * kMarkerSize;
    const int x = kMarkerSize + (frameCount > 1 ? travel * frame / (frameCount - 1) : 0);
    return {x, height / 2};
}

bool WriteMarkerClip(const std::filesystem::path& file, int width, int height, int fps,
                     double seconds, std::string& error) {
    const std::string path = file.string();
    AVFormatContext* format = nullptr;
    int code = avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str());
    if (code < 0 || !format) {
        error = "cannot make the clip \"" + path + "\": " + AvError(code);
        return false;
    }
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = encoder ? avformat_new_stream(format, nullptr) : nullptr;
    AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // From here on a failure clears ok, later steps are skipped, and control still reaches the
    // cleanup at the end.
    bool ok = stream && codec && frame && packet;
    if (!ok) error = "this FFmpeg has no MPEG-4 encoder";
    if (ok) {
        codec->width = width;
        codec->height = height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick a frame, so a frame's pts is its index.
        codec->time_base = {1, fps};
        codec->framerate = {fps, 1};
        codec->gop_size = fps;
        codec->bit_rate = 2'000'000;
        codec->thread_count = 1;
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        stream->time_base = codec->time_base;
        ok = avcodec_open2(codec, encoder, nullptr) >= 0 &&
             avcodec_parameters_from_context(stream->codecpar, codec) >= 0;
        if (!ok) error = "cannot start the MPEG-4 encoder";
    }
    if (ok && (code = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
        error = "cannot write \"" + path + "\": " + AvError(code);
        ok = false;
    }
    if (ok) ok = avformat_write_header(format, nullptr) >= 0;
    if (ok) {
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    auto drain = [&] {
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Writing the header may have changed the stream's time base, so the codec's ticks are
            // converted.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    // Rounds to the nearest frame: 2.5 seconds at 25 fps is 62.5 and gives 63.
    const int frames = static_cast<int>(seconds * fps + 0.5);
    for (int k = 0; ok && k < frames; ++k) {
        // The encoder may still refer to the previous picture's buffer; if so, the frame gets a
        // copy to draw into.
        ok = av_frame_make_writable(frame) >= 0;
        const glm::ivec2 marker = MarkerCentre(k, frames, width, height);
        // Brightness plane. Outside the marker it grows with the row: in a 360-row picture from 40
        // at the top to 40 + 359 * 30 / 360 = 69 at the bottom. Rows lie linesize apart, which can
        // be more than width.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inside = std::abs(x - marker.x) < kMarkerSize / 2 &&
                                    std::abs(y - marker.y) < kMarkerSize / 2;
                // A dark violet ground with a soft glow toward the bottom.
                frame->data[0][y * frame->linesize[0] + x] =
                    static_cast<uint8_t>(inside ? 235 : 40 + y * 30 / height);
            }
        }
        // YUV420P stores colour at half size in both directions.
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 150;
                frame->data[2][y * frame->linesize[2] + x] = 160;
            }
        }
        frame->pts = k;
        ok = ok && avcodec_send_frame(codec, frame) >= 0;
        drain();
    }
    if (ok) {
        // A null frame makes the encoder give up the packets it still holds; they must be written
        // before the trailer.
        avcodec_send_frame(codec, nullptr);
        drain();
        ok = av_write_trailer(format) >= 0;
    }
    if (!ok && error.empty()) error = "cannot encode the clip \"" + path + "\"";
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // Freeing the context does not close its file, so that is done first.
    if (format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

}  // namespace engine
