/*
 * Turns game data into file bytes and puts bytes on disk. The resource builder packs its entries
 * in parallel, then lays them out one by one in rising order of number. The sound encoders only
 * wrap samples at the shared rate, and writeFile alone touches the disk.
 */
#include "assets/output/game_folder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "assets/work/parallel_jobs.h"
#include "tools/authoring/aiff_writer.h"
#include "tools/authoring/resource_writer.h"
#include "tools/authoring/wave_writer.h"

std::vector<uint8_t> buildResourceFile(const ResourceBytes& resources) {
    // Packing is the slow part, and each entry packs on its own: on every thread.
    std::vector<const ResourceBytes::value_type*> entries;
    for (const auto& entry : resources) entries.push_back(&entry);
    std::vector<authoring::Bytes> packed(entries.size());
    // Each job writes only its own slot, so the threads need no lock.
    runJobs(entries.size(), [&](size_t i) { packed[i] = authoring::packResource(entries[i]->second); });
    authoring::ResourceWriter writer;
    int expected = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [number, data] = *entries[i];
        // Numbers 5, 6 and 9 begin groups at 5 and 9, as 9 is not the expected 7.
        if (number != expected) writer.beginGroup(0, uint32_t(number));
        expected = number + 1;
        // Whole numbers keep the test exact: 1000 bytes packed to 900 go in packed, to 901 stored.
        if (packed[i].size() * 10 <= data.size() * 9)
            writer.addRaw(packed[i], 1);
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
        // This block closes the file before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial);
    }
    std::filesystem::rename(partial, path);
}
