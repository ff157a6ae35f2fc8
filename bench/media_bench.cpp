// decodeGif against giflib, decodeBmp against stb_image, and the movie frame decoder against
// libavcodec's FLIC decoder, each pair on the same file in the same run.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <stb_image.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstdio>
#include <cstring>

#include "bench/media_bench_files.h"
#include "bench/ratio_reporter.h"
#include "core/errors.h"
#include "core/memory.h"
#include "graphics/flic_player.h"
#include "graphics/image_decoders.h"
#include "tools/authoring/picture.h"

using namespace media_bench;

namespace {

uint32_t sizeOf(const Bytes& file) { return static_cast<uint32_t>(file.size()); }

// Decoding and freeing are both inside the timed loop, so an iteration pays for the image's
// allocation and release. The caller fetches the file before the loop starts, so encoding it on
// first use is not timed.
void decodeWith(benchmark::State& state, int (*decoder)(DecodedImage*, const uint8_t*, uint32_t), const Bytes& file) {
    for (auto _ : state) {
        DecodedImage image{};
        if (decoder(&image, file.data(), sizeOf(file)) != 0) state.SkipWithError("refused");
        benchmark::DoNotOptimize(image.pixels);
        freeDecodedImage(&image);
    }
}

void RanzerGif(benchmark::State& state) { decodeWith(state, decodeGif, gifFile()); }

struct MemoryInput {
    const Bytes* file;
    size_t at;
};

// giflib's read callback, asked for n bytes. It copies what is left when that is less, and returns
// the count it copied: with 10 bytes in the file and at = 8, a request for 4 copies 2, returns 2
// and leaves at = 10; the next request returns 0.
int readMemory(GifFileType* gif, GifByteType* out, int n) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    const size_t count = std::min<size_t>(static_cast<size_t>(n), in->file->size() - in->at);
    std::memcpy(out, in->file->data() + in->at, count);
    in->at += count;
    return static_cast<int>(count);
}

void GiflibGif(benchmark::State& state) {
    for (auto _ : state) {
        // Made afresh for each iteration because reading moves at forward. giflib keeps its
        // address in UserData, so it must outlive gif.
        MemoryInput input{&gifFile(), 0};
        int error = 0;
        GifFileType* gif = DGifOpen(&input, readMemory, &error);
        if (!gif || DGifSlurp(gif) != GIF_OK) state.SkipWithError("giflib refused");
        benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
        DGifCloseFile(gif, &error);
    }
}

// stb_image hands an 8-bit BMP out as red, green and blue: ours is measured with the same
// expansion through the palette after the decode.
void RanzerBmp8Rgb(benchmark::State& state) {
    const Bytes& file = bmp8File();
    for (auto _ : state) {
        DecodedImage image{};
        if (decodeBmp(&image, file.data(), sizeOf(file)) != 0) state.SkipWithError("refused");
        // The RGB vector is allocated and freed within the iteration, as stb_image's output buffer
        // is on the other side.
        std::vector<uint8_t> rgb = authoring::toRgb(image.pixels, size_t{image.width} * image.height, image.palette);
        benchmark::DoNotOptimize(rgb.data());
        freeDecodedImage(&image);
    }
}
void RanzerBmp24(benchmark::State& state) { decodeWith(state, decodeBmp, bmp24File()); }

void stbDecode(benchmark::State& state, const Bytes& file) {
    for (auto _ : state) {
        int w, h, channels;
        stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, 0);
        if (!pixels) state.SkipWithError("stb_image refused");
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}

void StbBmp8(benchmark::State& state) { stbDecode(state, bmp8File()); }
void StbBmp24(benchmark::State& state) { stbDecode(state, bmp24File()); }

// The movie's frame chunks (after the 128-byte header), each with its 6-byte header.
std::vector<std::pair<const uint8_t*, uint32_t>> frameChunks() {
    std::vector<std::pair<const uint8_t*, uint32_t>> chunks;
    const Bytes& file = flicFile();
    for (size_t at = FlicHeaderSize; at + 6 <= file.size();) {
        // The size is little-endian and counts the header, so adding it to at reaches the next
        // chunk: bytes 10 27 00 00 in hex make 10000. The top byte is made unsigned first, since
        // shifting a promoted int by 24 could reach the sign bit.
        const uint32_t size = file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
        chunks.emplace_back(file.data() + at, size);
        at += size;
    }
    return chunks;
}

// Every frame of the movie, the ring frame included, per iteration.
void RanzerFlic(benchmark::State& state) {
    const auto chunks = frameChunks();
    // One picture and palette serve the whole movie, because a FLIC frame may store only what
    // changed since the frame before; the chunks must be decoded in file order.
    std::vector<uint8_t> pixels(MovieWidth * MovieHeight), palette(768);
    FlicFrame frame{MovieWidth, MovieHeight, 8, pixels.data(), palette.data()};
    for (auto _ : state) {
        for (const auto& [chunk, size] : chunks) decodeFlicFrame(&frame, chunk + 6, size - 6);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void LibavcodecFlic(benchmark::State& state) {
    const auto chunks = frameChunks();
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_FLIC);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    // Must be filled before avcodec_open2, where the FLIC decoder reads the movie header. It comes
    // from av_mallocz because avcodec_free_context releases extradata with the library's own
    // allocator; the zeroing also clears the padding.
    context->extradata = static_cast<uint8_t*>(av_mallocz(FlicHeaderSize + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(context->extradata, flicFile().data(), FlicHeaderSize);
    context->extradata_size = FlicHeaderSize;
    context->width = MovieWidth;
    context->height = MovieHeight;
    if (avcodec_open2(context, codec, nullptr) < 0) state.SkipWithError("no FLIC decoder");
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // libavcodec may read past the end of a packet, so each chunk is copied with zeroed padding
    // behind it, ahead of the timing.
    std::vector<Bytes> padded;
    for (const auto& [chunk, size] : chunks) {
        padded.emplace_back(chunk, chunk + size);
        padded.back().resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < chunks.size(); ++i) {
            packet->data = padded[i].data();
            // The size leaves the padding out but keeps the 6-byte header, which is skipped for
            // decodeFlicFrame.
            packet->size = static_cast<int>(chunks[i].second);
            if (avcodec_send_packet(context, packet) < 0 || avcodec_receive_frame(context, frame) < 0) {
                state.SkipWithError("libavcodec refused a frame");
                // Leaves only the loop over frames; SkipWithError is what ends the outer one.
                break;
            }
            benchmark::DoNotOptimize(frame->data[0]);
            // Its normal loop: the decoder may reuse the frame's buffer for the next one.
            av_frame_unref(frame);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
}

BENCHMARK(RanzerGif);
BENCHMARK(GiflibGif);
BENCHMARK(RanzerBmp8Rgb);
BENCHMARK(StbBmp8);
BENCHMARK(RanzerBmp24);
BENCHMARK(StbBmp24);
BENCHMARK(RanzerFlic);
BENCHMARK(LibavcodecFlic);

}  // namespace

int main(int argc, char** argv) {
    setErrorsFatal(0);
    startMemoryManager();
    RatioReporter reporter;
    runRepeated(argc, argv, reporter);
    std::printf("\nTime per file, medians of the repetitions [fastest-slowest]; below 1: ours is faster\n");
    // ours and peer must match the benchmark function names registered above: printRatio looks the
    // times up by them and prints nothing for a pair when either is absent, as after a filter on
    // the command line.
    const struct {
        const char* what;
        const char* ours;
        const char* peer;
    } pairs[] = {
        {"GIF 640x480, 8-bit LZW, decoded to indices and palette, against giflib's DGifSlurp", "RanzerGif", "GiflibGif"},
        {"8-bit BMP 640x480, decoded and expanded through its palette to RGB, against stb_image (RGB out)", "RanzerBmp8Rgb",
         "StbBmp8"},
        {"24-bit BMP 640x480, decoded to RGB, against stb_image (RGB out)", "RanzerBmp24", "StbBmp24"},
        {"FLIC of 61 frames of 320x200 (60 and the ring frame), 8-bit, against libavcodec's decoder, each frame unreferenced after use",
         "RanzerFlic", "LibavcodecFlic"},
    };
    for (const auto& pair : pairs) reporter.printRatio(pair.what, pair.ours, pair.peer);
    benchmark::Shutdown();
    return 0;
}
