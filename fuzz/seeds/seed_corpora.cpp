// fuzz_seed_corpora OUT: writes the seed corpora of every fuzz target into OUT/<kind>/,
// made with the project's own writers of pictures, movies, sounds, resource files,
// settings text, installation logs and strings files.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "fuzz/engine_setup.h"
#include "seed_folder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    startFuzzMemory();
    try {
        std::filesystem::remove_all(argv[1]);
        const SeedFolder seeds(argv[1]);
        makePictureSeeds(seeds);
        makeMovieSeeds(seeds);
        makeSoundSeeds(seeds);
        makeFileSeeds(seeds);
        makeUninstallSeeds(seeds);
        makeCustomTargetSeeds(seeds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seed_corpora: %s\n", e.what());
        return 1;
    }
    return 0;
}
