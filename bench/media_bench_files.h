// The files every media benchmark decodes, made once: a 640 x 480 picture of flat areas,
// gradients and noise, as the game's pictures look, and a movie of 60 such frames.
#pragma once
#include <cstdint>
#include <vector>

namespace media_bench {

using Bytes = std::vector<uint8_t>;

const Bytes& gifFile();
const Bytes& bmp8File();
const Bytes& bmp24File();
const Bytes& flicFile();

constexpr uint32_t Width = 640;
constexpr uint32_t Height = 480;
constexpr uint32_t MovieWidth = 320;
constexpr uint32_t MovieHeight = 200;

}  // namespace media_bench
