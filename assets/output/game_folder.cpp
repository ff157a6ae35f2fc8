#include "assets/output/game_folder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/authoring/aiff_writer.h"
#include "tools/authoring/resource_writer.h"
#include "tools/authoring/wave_writer.h"

std::vector<uint8_t> buildResourceFile(const ResourceBytes& resources) {
    authoring::ResourceWriter writer;
    int expected = -1;
    for (const auto& [number, data] : resources) {
        if (number != expected) writer.beginGroup(0, uint32_t(number));
        expected = number + 1;
        const authoring::Bytes packed = authoring::packResource(data);
        if (packed.size() * 10 <= data.size() * 9)
            writer.addRaw(packed, 1);
        else
            writer.addStored(data);
    }
    return writer.build(authoring::ByteOrder::Little);
}

std::vector<uint8_t> encodeEffect(const SoundEffect& effect) {
    return authoring::encodeWave({uint32_t(audioRate), 1, 16, effect.samples});
}

std::vector<uint8_t> encodeSong(const Song& song) {
    return authoring::encodeAiff({uint32_t(audioRate), 2, 16, song.samples});
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Written beside and renamed into place, so a game never finds half a file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial);
    }
    std::filesystem::rename(partial, path);
}
