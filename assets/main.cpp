// The asset generator: draws, rasterises, synthesises and packs the substitute asset set
// into the game folder, and writes review sheets of it.
//   ranzer_assetgen --game-dir DIR [--review-dir DIR] [--threads N]
// The output is the same whatever the number of threads (by default one per processor).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "assets/asset_set.h"
#include "assets/work/parallel_jobs.h"

int main(int argc, char** argv) {
    std::string gameDir, reviewDir;
    bool understood = argc % 2 == 1;
    for (int i = 1; understood && i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--game-dir") == 0)
            gameDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--review-dir") == 0)
            reviewDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--threads") == 0 && std::atoi(argv[i + 1]) > 0)
            setWorkerThreads(std::atoi(argv[i + 1]));
        else
            understood = false;
    }
    if (!understood || gameDir.empty()) {
        std::fprintf(stderr, "usage: %s --game-dir DIR [--review-dir DIR] [--threads N]\n", argv[0]);
        return 2;
    }
    try {
        const AssetSet set = buildAssetSet();
        writeAssetSet(set, gameDir);
        if (!reviewDir.empty()) writeAssetReview(set, reviewDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset generation failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
