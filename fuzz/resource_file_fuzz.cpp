// Opens arbitrary bytes as a resource file and loads every entry. The drive map is rooted
// at an empty folder, so entry names that override packed data find nothing outside it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/decompression.h"
#include "files/resource_directory.h"
#include "files/resource_file.h"
#include "fuzz/engine_setup.h"
#include "scratch_folder.h"

namespace {

void prepare() {
    startFuzzMemory();
    fuzz_scratch::scratchFolder("Fuzz.Rez");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepare();
    if (std::FILE* out = std::fopen((fuzz_scratch::folder + "/Fuzz.Rez").c_str(), "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    ResourceFile file{};
    if (openResourceFile(&file, ".D25:Fuzz.Rez", 0) != 0) return 0;
    registerDecompressor(&file, 1, inflateResourceChunk);
    std::vector<uint32_t> numbers;
    forEachResourceEntry(&file, [&](ResourceEntry*, uint32_t n) { numbers.push_back(n); });
    for (uint32_t n : numbers) {
        if (Handle h = getResource(&file, n)) {
            volatile uint8_t sum = 0;
            for (uint32_t i = 0; i < handleSize(h); ++i) sum = sum + deref(h)[i];
            releaseResource(&file, n);
        }
        discardResource(&file, n);
    }
    addNamedResource(&file, "Fuzz.Name");
    closeResourceFile(&file);
    return 0;
}
