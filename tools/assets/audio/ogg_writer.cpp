/*
 * Encodes a stereo buffer to Ogg Vorbis in memory and writes the file in one go at the end.
 * WriteOgg drives an Encoder in a fixed order: comments, headers, sample chunks, then Finish.
 * Samples pass through libvorbis's analysis into packets, and the Ogg stream gathers those into
 * pages that are appended to one string. A refused encoder setup returns before the file is
 * touched.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "output_folder.h"

namespace assets::audio {

namespace {

// On libvorbis's quality scale, which runs from -0.1 to 1.0.
constexpr float kQuality = 0.5f;
constexpr int kChunkFrames = 4096;

// The libvorbis state of one encode, released in reverse order of creation.
class Encoder {
public:
    explicit Encoder(int serial) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) == 0;
        vorbis_comment_init(&comment_);
        // The states below depend on a configured info_, so a refused setup leaves them
        // uninitialized and the destructor skips them by the same flag.
        if (!ok_) return;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, serial);
    }
    ~Encoder() {
        if (ok_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis states point at one another and own heap memory; a copy would point into the
    // old object and free that memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Ok() const { return ok_; }

    void AddComment(const std::string& tag, const std::string& value) {
        vorbis_comment_add_tag(&comment_, tag.c_str(), value.c_str());
    }

    // Call once, after the last AddComment and before the first Feed. Flushing forces out the
    // unfinished page, so audio begins on a fresh page as the Vorbis format requires.
    void WriteHeaders(std::string& out) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(out, page);
    }

    // Copies frames into libvorbis's own planar buffer. The count must not be 0, because libvorbis
    // takes a zero count as the end of the stream.
    void Feed(const Stereo& samples, std::size_t first, std::size_t count, std::string& out) {
        float** buffer = vorbis_analysis_buffer(&dsp_, int(count));
        for (std::size_t i = 0; i < count; ++i) {
            buffer[0][i] = samples.left[first + i];
            buffer[1][i] = samples.right[first + i];
        }
        vorbis_analysis_wrote(&dsp_, int(count));
        Drain(out);
    }

    // Marks the end of the input, which lets libvorbis encode the samples it still holds back. The
    // last packet carries the end mark, and that makes pageout release the final, partly filled
    // page.
    void Finish(std::string& out) {
        vorbis_analysis_wrote(&dsp_, 0);
        Drain(out);
    }

private:
    static void Append(std::string& out, const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
    }

    // Takes out everything that is ready so far. One call to Feed may yield no block or several,
    // since block sizes are chosen by the encoder and not by the chunk size.
    void Drain(std::string& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is requested here because the bitrate calls below deliver it.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(out, page);
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool ok_ = false;
};

}  // namespace

bool WriteOgg(const std::filesystem::path& path, const Stereo& samples, int serial,
              const std::optional<OggLoop>& loop) {
    Encoder encoder(serial);
    if (!encoder.Ok()) {
        std::fprintf(stderr, "assets: the Vorbis encoder refused its settings for %s\n", path.string().c_str());
        return false;
    }
    encoder.AddComment("ENCODER", "zeltavo-assets");
    if (loop) {
        encoder.AddComment("LOOPSTART", std::to_string(loop->startFrame));
        encoder.AddComment("LOOPLENGTH", std::to_string(loop->lengthFrames));
    }
    std::string bytes;
    encoder.WriteHeaders(bytes);
    // The last chunk is shorter: 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t first = 0; first < samples.Frames(); first += kChunkFrames) {
        encoder.Feed(samples, first, std::min<std::size_t>(kChunkFrames, samples.Frames() - first), bytes);
    }
    encoder.Finish(bytes);

    return WriteBytes(path, bytes);
}

}  // namespace assets::audio
