/*
 * Checks song playback by comparing the mixed frames with the samples a test put into a song file.
 * A test writes songs to the Installed or Disc folder, selects one with selectSong or loopSong,
 * advances the clock and reads the output. Exact comparisons use varied samples, where a lost,
 * doubled or shifted frame shows; tests of which song or what volume is heard use a constant
 * level. Selecting song 0 stops the music, which the looped cases do before they replace a file.
 */
#include "sound_fixture.h"

#include "sound/volume_table.h"

namespace {

using namespace sound_test;
using Frame = std::pair<int, int>;

class Music : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_EQ(setPrefix(20, "Installed"), 0);
        ASSERT_EQ(setPrefix(21, "Disc"), 0);
    }
    // The mixed frames from the first sound on.
    static std::vector<Frame> heard() {
        // Leading silent frames are dropped, so index 0 is the song's first frame however late it
        // started. This needs songs whose first frame is not silent, or the comparison would be
        // shifted.
        size_t frames = 0;
        const int16_t* a = headless::mixedAudio(&frames);
        size_t first = 0;
        while (first < frames && a[2 * first] == 0 && a[2 * first + 1] == 0) ++first;
        std::vector<Frame> out;
        for (size_t i = first; i < frames; ++i) out.emplace_back(a[2 * i], a[2 * i + 1]);
        return out;
    }
    static Frame frameOf(const authoring::PcmSound& s, size_t i) {
        // Mono goes to both sides, as in the mixed output, so mono and stereo songs compare the
        // same way.
        if (s.channels == 1) return {s.samples[i], s.samples[i]};
        return {s.samples[2 * i], s.samples[2 * i + 1]};
    }
    static size_t framesOf(const authoring::PcmSound& s) { return s.samples.size() / s.channels; }
};

struct SongCase {
    const char* name;
    bool aiff;
    uint16_t channels, bits;
    uint32_t ms;
};

// The case picks the container while the file name keeps its .Aif ending, so the reader has to go
// by the content and not by the name.
authoring::Bytes encode(const SongCase& c, const authoring::PcmSound& s) {
    return c.aiff ? authoring::encodeAiff(s) : authoring::encodeWave(s);
}

const SongCase loopingSongs[] = {
    {"streamed 16-bit mono WAVE", false, 1, 16, 3000},
    {"streamed 16-bit stereo AIFF", true, 2, 16, 2600},
    {"streamed 8-bit mono AIFF", true, 1, 8, 4100},
    {"streamed 8-bit stereo WAVE", false, 2, 8, 2100},
    {"whole in its buffer, 16-bit mono AIFF", true, 1, 16, 1500},
    {"whole in its buffer, very short", false, 1, 16, 100},
};

TEST_F(Music, ALoopingSongWrapsFromItsLastSampleToItsFirstWithoutAGap) {
    for (const SongCase& c : loopingSongs) {
        SCOPED_TRACE(c.name);
        auto song = scattered(static_cast<uint32_t>(framesIn(c.ms)), c.channels, c.bits);
        putSong("Installed", "Song03.Aif", encode(c, song));
        headless::clearMixedAudio();
        // The flag holds for one selection: selectSong uses it up and leaves it at 0. Without it a
        // song plays once and ends.
        loopNextSound = 1;
        selectSong(3);
        EXPECT_EQ(loopNextSound, 0u);
        headless::advanceClock(2 * c.ms + 2500);  // past two wraps
        EXPECT_EQ(currentSong(), 3u);
        auto out = heard();
        size_t n = framesOf(song);
        ASSERT_GT(out.size(), 2 * n);
        // Frame n must equal frame 0 again; a single frame lost or added at a wrap would put the
        // later ones out of step.
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], frameOf(song, i % n)) << "frame " << i;
        selectSong(0);
        EXPECT_EQ(currentSong(), 0u);
        headless::clearMixedAudio();
        headless::advanceClock(500);
        EXPECT_TRUE(silentBetween(0, 500)) << "song 0 is silence";
    }
}

TEST_F(Music, TheStreamKeepsToWholeFramesAndToTheFilesEnd) {
    // A header that claims more data than the file holds: the loop wraps where the file ends.
    auto song = scattered(static_cast<uint32_t>(framesIn(2500)), 1, 16);
    auto lying = authoring::encodeWave(song);
    authoring::Bytes claimed;
    authoring::putLe32(claimed, 10 * static_cast<uint32_t>(song.samples.size() * 2));
    // Offset 40 holds the data length in the 44-byte WAVE header. It now claims ten times the
    // bytes that follow.
    std::copy(claimed.begin(), claimed.end(), lying.begin() + 40);
    putSong("Installed", "Song03.Aif", lying);
    loopSong(3);
    headless::advanceClock(6000);
    auto out = heard();
    ASSERT_GT(out.size(), 2 * framesOf(song));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], frameOf(song, i % framesOf(song))) << "frame " << i;
    selectSong(0);

    // At 11,025 Hz a quarter of the buffer is an odd number of bytes: the refills must still
    // start on a sample, or the byte swap of a 16-bit AIFF goes out of step.
    auto slow = level(1000, 3000);
    slow.sampleRate = 11025;
    // Half the samples at half the rate keep the length at 3000 ms. The level is constant, so
    // interpolation changes nothing and a sample read out of step shows at once: 1000 is 0x03E8,
    // and with its bytes exchanged, 0xE803, it would be heard as -6141.
    slow.samples.resize(slow.samples.size() / 2);
    putSong("Installed", "Song04.Aif", authoring::encodeAiff(slow));
    headless::clearMixedAudio();
    loopSong(4);
    headless::advanceClock(7000);
    out = heard();
    ASSERT_GT(out.size(), framesIn(6500));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], Frame(1000, 1000)) << "frame " << i;
}

TEST_F(Music, ASongThatDoesNotLoopPlaysWholeOnceAndThenReportsNoSong) {
    const SongCase songs[] = {
        {"shorter than one refill", false, 1, 16, 200},
        {"shorter than the buffer", true, 2, 16, 1500},
        {"longer than the buffer", false, 1, 16, 3000},
        {"several buffers long, 8-bit", true, 1, 8, 5300},
    };
    for (const SongCase& c : songs) {
        SCOPED_TRACE(c.name);
        auto song = scattered(static_cast<uint32_t>(framesIn(c.ms)), c.channels, c.bits);
        putSong("Installed", "Song07.Aif", encode(c, song));
        headless::clearMixedAudio();
        selectSong(7);
        // For the 200 ms song this is 350 ms after the selection, and it still counts as current:
        // the number is not dropped as soon as the song's own length has passed.
        headless::advanceClock(c.ms / 2 + 250);
        EXPECT_EQ(currentSong(), 7u) << "while it plays";
        headless::advanceClock(c.ms / 2 + 1000);
        EXPECT_EQ(currentSong(), 0u) << "after its end";
        auto out = heard();
        size_t n = framesOf(song);
        // The clock has moved by the song's length and 1250 ms. Asking for 500 ms beyond the song
        // leaves 750 ms for a late start.
        ASSERT_GT(out.size(), n + framesIn(500));
        for (size_t i = 0; i < n; ++i) ASSERT_EQ(out[i], frameOf(song, i)) << "frame " << i;
        for (size_t i = n; i < out.size(); ++i) ASSERT_EQ(out[i], Frame(0, 0)) << "silence after the end, frame " << i;
        // Selecting the ended song again starts it over.
        headless::clearMixedAudio();
        // The end cleared the current song, so this is a new selection and not a repeat of one
        // that is playing.
        selectSong(7);
        EXPECT_EQ(currentSong(), 7u);
        headless::advanceClock(400);
        ASSERT_FALSE(heard().empty());
        EXPECT_EQ(heard()[0], frameOf(song, 0));
        selectSong(0);
    }
}

TEST_F(Music, SongsAreLookedForInTheInstalledFolderBeforeTheDisc) {
    putSong("Installed", "Song05.Aif", authoring::encodeWave(level(1000, 1000)));
    putSong("Disc", "Song05.Aif", authoring::encodeWave(level(2000, 1000)));
    char name[SongFileNameSize];
    EXPECT_STREQ(songFileName(5, name), "20:Song05.Aif");
    EXPECT_STREQ(songFileName(105, name), "20:Song05.Aif") << "the number counts modulo 100";
    loopSong(105);
    EXPECT_EQ(currentSong(), 105u);
    headless::advanceClock(1000);
    EXPECT_EQ(levelAt(700), 1000);
    selectSong(0);

    // The name is looked up anew on each call, so removing the installed file is enough to reach
    // the disc's. The levels 1000 and 2000 tell which file is heard.
    std::filesystem::remove(folder_ / "Installed" / "Song05.Aif");
    EXPECT_STREQ(songFileName(5, name), "21:Song05.Aif");
    headless::clearMixedAudio();
    loopSong(5);
    headless::advanceClock(1000);
    EXPECT_EQ(levelAt(700), 2000) << "from the disc";
    EXPECT_STREQ(songFileName(6, name), "21:Song06.Aif") << "a song found nowhere is named on the disc";
}

TEST_F(Music, SelectingThePlayingSongAgainKeepsItPlaying) {
    auto song = scattered(static_cast<uint32_t>(framesIn(3000)), 1, 16);
    putSong("Installed", "Song03.Aif", authoring::encodeWave(song));
    loopSong(3);
    headless::advanceClock(1000);
    loopSong(3);
    headless::advanceClock(1000);
    auto out = heard();
    ASSERT_GT(out.size(), framesIn(1500));
    // Compared without a wrap, as 2000 ms of a 3000 ms song have passed at most. A restart would
    // bring frame 0 back after about a second.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], frameOf(song, i)) << "no restart at frame " << i;

    setMusicVolume(0);
    EXPECT_EQ(audioOptions & MusicWanted, 0);
    // Volume 0 has cleared MusicWanted, so the request for song 3 turns into song 0.
    loopSong(3);
    EXPECT_EQ(currentSong(), 0u) << "music not wanted: song 0";
    headless::clearMixedAudio();
    headless::advanceClock(500);
    EXPECT_TRUE(silentBetween(0, 500));
    setMusicVolume(255);
}

TEST_F(Music, ChangingSongsStopsTheOldStreamBeforeTheNewOne) {
    putSong("Installed", "Song03.Aif", authoring::encodeWave(level(1000, 3000)));
    putSong("Installed", "Song04.Aif", authoring::encodeAiff(level(3000, 3000)));
    loopSong(3);
    headless::advanceClock(1000);
    loopSong(4);
    headless::advanceClock(1000);
    auto l = left();
    size_t firstNew = std::find(l.begin(), l.end(), 3000) - l.begin();
    ASSERT_LT(firstNew, l.size());
    for (size_t i = 0; i < l.size(); ++i) {
        // Before the first new frame silence or the old level is allowed, from there on only 3000:
        // neither an old sample nor a gap may follow.
        int expected = i < firstNew ? (l[i] == 0 ? 0 : 1000) : 3000;
        ASSERT_EQ(l[i], expected) << "frame " << i;
    }
    EXPECT_EQ(levelAt(900), 1000) << "the old song played up to the change";
}

TEST_F(Music, TheMusicVolumeCountsTwiceForEverySong) {
    putSong("Installed", "Song03.Aif", authoring::encodeWave(level(10000, 3000)));
    putSong("Installed", "Song04.Aif", authoring::encodeWave(level(10000, 3000)));
    loopSong(3);
    headless::advanceClock(500);
    setMusicVolume(128);  // volumeTable[64]: -20 dB
    headless::clearMixedAudio();
    headless::advanceClock(100);
    EXPECT_NEAR(levelAt(50), 1000, 1);
    loopSong(4);
    headless::clearMixedAudio();
    headless::advanceClock(600);
    EXPECT_NEAR(levelAt(550), 1000, 1) << "a new song starts at the volume the slider set";
    // 128 * 128 / 255 is 64 in whole numbers, so the slider value scales itself before the lookup.
    // -2000 is -20 dB, a factor of 0.1, which turns 10000 into 1000.
    EXPECT_EQ(volumeTable[128 * 128 / 255], -2000);
}

TEST_F(Music, ASongThatCannotBeOpenedStaysSelectedAndSilent) {
    authoring::Bytes tiny = authoring::encodeWave(level(1000, 2));  // shorter than the 256-byte header read
    // The samples must start within the first 256 bytes.
    authoring::Bytes lateData = authoring::encodeAiff(level(1000, 500));
    authoring::Bytes padded(lateData.begin(), lateData.begin() + 12);
    const char comment[] = "COMT";
    padded.insert(padded.end(), comment, comment + 4);
    authoring::putBe32(padded, 300);
    // The added chunk takes 8 bytes of header and 300 of data, which moves the samples from offset
    // 54 to 362, beyond the 256 bytes read.
    padded.resize(padded.size() + 300, 0);
    padded.insert(padded.end(), lateData.begin() + 12, lateData.end());
    struct Case {
        const char* name;
        const authoring::Bytes* bytes;
    } cases[] = {{"missing", nullptr}, {"shorter than its header", &tiny}, {"samples past 256 bytes", &padded}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the file of the case before; removing one that does not exist is no error.
        std::filesystem::remove(folder_ / "Installed" / "Song08.Aif");
        if (c.bytes) putSong("Installed", "Song08.Aif", *c.bytes);
        headless::clearMixedAudio();
        loopSong(8);
        headless::advanceClock(1000);
        EXPECT_EQ(currentSong(), 8u);
        EXPECT_TRUE(silentBetween(0, 1000));
        // Song 8 is still selected although it made no sound. Going through song 0 makes the next
        // case a fresh selection that has to open its own file.
        selectSong(0);
    }
}

}  // namespace
