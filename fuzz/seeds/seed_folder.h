// Where the seed makers put their files: one folder per kind of input, each seed written
// as it is and slightly damaged, so that a fuzzer starts both inside a format and at the
// checks that refuse it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

class SeedFolder {
public:
    explicit SeedFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // The seed, and copies of it cut short, with a byte of its head changed, and with a
    // byte in its middle changed.
    void add(const std::string& kind, const std::string& name, const Bytes& bytes) const;
    // The seed alone.
    void addExactly(const std::string& kind, const std::string& name, const Bytes& bytes) const;

private:
    std::filesystem::path root_;
};

// The seeds of each kind; every maker names the kind its fuzz targets read.
void makePictureSeeds(const SeedFolder& seeds);    // gif, bmp, graphics
void makeMovieSeeds(const SeedFolder& seeds);      // flic, flic-frame
void makeSoundSeeds(const SeedFolder& seeds);      // sound, iff
void makeFileSeeds(const SeedFolder& seeds);       // resource, config
void makeUninstallSeeds(const SeedFolder& seeds);  // log, strings
void makeCustomTargetSeeds(const SeedFolder& seeds);  // custom-target
