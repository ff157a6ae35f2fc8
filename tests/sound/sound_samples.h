// What every sound test makes: sounds and songs from the authoring encoders, and a fresh
// folder per test with a bank of sounds in a resource file that playSound uses.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/memory.h"
#include "files/prefixes.h"
#include "files/resource_file.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "sound/voices.h"
#include "tests/support/file_contents.h"
#include "tests/support/started_memory.h"
#include "tests/support/temp_folder.h"
#include "tools/authoring/aiff_writer.h"
#include "tools/authoring/resource_writer.h"
#include "tools/authoring/wave_writer.h"

namespace sound_test {

constexpr uint32_t Rate = 22050;

inline size_t framesIn(uint32_t ms) { return static_cast<size_t>(ms) * Rate / 1000; }

// A mono 16-bit sound holding one value for its whole length: mixed at full volume it
// adds exactly that value to the output, so levels add up and can be told apart.
inline authoring::PcmSound level(int16_t value, uint32_t ms) {
    authoring::PcmSound s;
    s.samples.assign(framesIn(ms), value);
    return s;
}

// A sound of scattered, never silent values (multiples of 256, so 8-bit files keep them
// exactly): every frame of the output can be traced to its place in the sound, and a
// gap or a jump shows at once.
inline authoring::PcmSound scattered(uint32_t frames, uint16_t channels, uint16_t bits, uint32_t seed = 1) {
    authoring::PcmSound s;
    s.channels = channels;
    s.bitsPerSample = bits;
    for (uint32_t i = 0; i < frames; ++i)
        for (uint32_t c = 0; c < channels; ++c) {
            uint32_t h = (i * 2 + c + seed * 7777777) * 2654435761u;
            int v = static_cast<int>(h >> 16) % 120 + 1;
            s.samples.push_back(static_cast<int16_t>((c ? -v : v) * 256));
        }
    return s;
}

// A fresh current folder per test, removed afterwards, and the sounds' bank.
class SoundFolder : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        startMemoryOnce();
        setErrorsFatal(0);
    }
    void TearDown() override {
        soundFile = &gameResources;
        closeResourceFile(&bank_);
        for (uint32_t n : {20u, 21u}) setPrefix(n, nullptr);
        TempFolderTest::TearDown();
    }

    // The sounds become resources first, first + 1, ... of a bank that playSound uses.
    void makeBank(uint32_t first, const std::vector<authoring::Bytes>& sounds) {
        authoring::ResourceWriter writer;
        writer.beginGroup(0, first);
        for (const auto& s : sounds) writer.addStored(s);
        ASSERT_TRUE(writer.writeFile("Sounds.Rez", authoring::ByteOrder::Little));
        ASSERT_EQ(openResourceFile(&bank_, "Sounds.Rez", 0), 0);
        soundFile = &bank_;
    }
    void putSong(const char* folder, const char* name, const authoring::Bytes& bytes) {
        writeFileBytes(folder_ / folder / name, bytes);
    }
    static void loopSong(uint32_t n) {
        loopNextSound = 1;
        selectSong(n);
    }

    ResourceFile bank_{};
};

}  // namespace sound_test
