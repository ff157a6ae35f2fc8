// Files: resource files in both byte orders with every kind of entry, and settings text as
// the engine writes it: the fuzz target's own section, and the game's whole Target.Cfg.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/memory.h"
#include "files/config_records.h"
#include "fuzz/sample_config_table.h"
#include "files/prefixes.h"
#include "menus/configuration.h"
#include "platform/headless/harness.h"
#include "seed_folder.h"
#include "tools/authoring/resource_writer.h"

namespace {

using namespace authoring;

Bytes counting(size_t length, uint8_t seed) {
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 5));
    return bytes;
}

void resourceSeeds(const SeedFolder& out) {
    ResourceWriter writer;
    writer.beginGroup(0, 1);
    writer.addStored(counting(10, 1));
    writer.addStored(counting(200, 2), "Sound.Wav");
    writer.beginGroup(5, 0);
    writer.addCompressed(counting(3000, 3));
    writer.addStored(counting(16, 4), {}, true);
    writer.beginGroup(2, 100);
    writer.addCompressed(counting(70, 5), "9:Loose.Bin");
    writer.addRaw(counting(12, 6), 2);
    out.add("resource", "little.rez", writer.build(ByteOrder::Little));
    out.add("resource", "big.rez", writer.build(ByteOrder::Big));
    ResourceWriter empty;
    empty.beginGroup(0, 1);
    out.add("resource", "empty-group.rez", empty.build(ByteOrder::Little));
}

std::string formatted(const ConfigTable& table) {
    uint32_t length = 0;
    char* text = writeTable(&table, &length);
    std::string result = text ? std::string(text, length) : std::string();
    freePointer(text);
    return result;
}

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The section the config fuzz target reads, formatted with its defaults and with other
// values, and followed by a section it does not read.
void ownSectionSeeds(const SeedFolder& out) {
    using namespace fuzz_config;
    for (const ConfigRecord& record : records) record.handler(nullptr, nullptr, &record, SetDefault);
    out.add("config", "defaults.cfg", bytesOf(formatted(table)));
    number = -2147483647 - 1;
    std::snprintf(text, sizeof text, "%s", "twelve chars");
    for (int32_t& v : list) v = -v * 1000;
    out.add("config", "extremes.cfg", bytesOf(formatted(table) + "\r\n[Other]\r\nNumber = 3\r\n"));
}

// The game's settings file with its default options, players and high-score tables.
void gameFileSeed(const SeedFolder& out) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("ranzer-seeds-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    headless::setProgramFolder(folder.c_str());
    initStandardPrefixes();
    applyConfigurationText(nullptr, 0);
    saveConfiguration();
    std::ifstream in(folder / "Target.Cfg", std::ios::binary);
    const Bytes text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    freeAllPrefixes();
    std::filesystem::remove_all(folder);
    if (text.empty()) throw std::runtime_error("the game wrote no settings file");
    out.add("config", "Target.Cfg", text);
}

}  // namespace

void makeFileSeeds(const SeedFolder& seeds) {
    resourceSeeds(seeds);
    ownSectionSeeds(seeds);
    gameFileSeed(seeds);
}
