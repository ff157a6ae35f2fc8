// Any bytes as a strings file, scrambled or not: loaded, parsed and mapped without a fault.
#include "string_file.h"
#include "string_key.h"
#include "text_format.h"
#include "text_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The process id keeps fuzzers running side by side off each other's file; within a process
    // each input overwrites the last.
    static const std::string path = "/tmp/uninstall_strings_fuzz_" + std::to_string(getpid()) + ".dat";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    // The same bytes are loaded without a key and then with it, so each input tries both readings.
    for (const unsigned char* key : {static_cast<const unsigned char*>(nullptr), StringFileKey.data()}) {
        CStringFile strings(path.c_str(), 0, key);
        if (strings.GetError() != nullptr) continue;
        MapTextTable(strings);
        for (const TextSlot& slot : TextTable)
            if (*slot.text != nullptr) FillProductName(*slot.text, "%s%n%d");
        // TextTable outlives the pass, so it is emptied before the next key maps its strings.
        FreeTextTable();
    }
    std::remove(path.c_str());
    return 0;
}
