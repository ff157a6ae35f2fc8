// Writes the targets folder the custom-target flow of examples/ plays with: Ring.gif, a face
// of rings whose mask (Masks/Ring.BMP, found by the other extension) scores 3 on its left
// half and 7 on its right, with its start, hit and miss sounds; and Plain.bmp beside it,
// without either.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/menus/target_files.h"

namespace {

bool write(const std::filesystem::path& path, const target_files::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_target_folder FOLDER\n");
        return 2;
    }
    using namespace target_files;
    const std::filesystem::path folder = argv[1];
    constexpr uint32_t Side = 240;
    bool ok = write(folder / "Ring.gif", authoring::encodeGif(ringFace(Side))) &&
              write(folder / "Masks" / "Ring.BMP", authoring::encodeBmp8(halvesMask(Side, 3, 7))) &&
              write(folder / "Ring1.wav", levelWave(400, 2500)) && write(folder / "Ring2.wav", levelWave(150, 5000)) &&
              write(folder / "Ring3.wav", levelWave(150, -4000)) &&
              write(folder / "Plain.bmp", authoring::encodeBmp8(solidPicture(96, 64, 5)));
    if (!ok) std::fprintf(stderr, "cannot write the targets folder %s\n", argv[1]);
    return ok ? 0 : 1;
}
