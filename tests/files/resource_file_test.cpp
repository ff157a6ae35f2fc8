// The resource file: directory, byte orders, groups, use counts, purging, names and the
// loose files that override packed data.
#include "files/resource_file.h"

#include "files/decompression.h"
#include "resource_fixture.h"

namespace files_test {
namespace {

using authoring::ByteOrder;
using authoring::ResourceWriter;

// Three groups: plain numbers 1-3, a type-5 group from stored number 0 (so 5000 up), and
// a group with named, fixed and compressed entries from 100 up.
ResourceWriter sampleWriter() {
    // Numbers count up within a group in the order of adding. The last group therefore holds
    // Shot.Aif as 100, an unnamed fixed entry as 101 and the packed one as 102.
    ResourceWriter writer;
    writer.beginGroup(0, 1);
    writer.addStored(pattern(10, 1));
    writer.addStored(pattern(300, 2));
    writer.addStored(pattern(1, 3));
    writer.beginGroup(5, 0);
    for (uint8_t i = 0; i < 4; ++i) writer.addStored(pattern(20 + i, 10 + i));
    writer.beginGroup(2, 100);
    writer.addStored(pattern(50, 20), "Shot.Aif");
    writer.addStored(pattern(60, 21), {}, true);
    writer.addCompressed(pattern(5000, 22), "9:Override.Bin");
    return writer;
}

// Holds copies of an entry's name and data, so a view outlives the closing of its file. The
// defaulted comparison covers all five fields, including the raw info word, so both byte orders
// must decode to identical values.
struct EntryView {
    uint32_t number;
    uint32_t info;
    uint32_t size;
    std::string name;
    Bytes data;
    bool operator==(const EntryView&) const = default;
};

TEST_F(ResourceTree, BothByteOrdersGiveTheSameDirectoryAndData) {
    // The checks after the loop index this order: 6 is 5003, 7 is 100, 8 is 101 and 9 is 102.
    const uint32_t numbers[] = {1, 2, 3, 5000, 5001, 5002, 5003, 100, 101, 102};
    std::vector<EntryView> seen[2];
    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        ASSERT_EQ(open(sampleWriter().build(order)), 0);
        registerDecompressor(&file_, 1, inflateResourceChunk);
        EXPECT_EQ(file_.groupCount, 3u);
        for (uint32_t n : numbers) {
            ResourceEntry* entry = findResourceEntry(&file_, n);
            ASSERT_NE(entry, nullptr) << n;
            // Entries without a name give null here, which the view stores as an empty string.
            const char* name = resourceEntryName(&file_, entry);
            EntryView view{n, entry->info, entry->size, name ? name : "", {}};
            view.data = contents(n);
            // The comparison picks the list: 0 for Little, 1 for Big.
            seen[order == ByteOrder::Big].push_back(view);
        }
        closeResourceFile(&file_);
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0][6].data, pattern(23, 13));  // the type-5 group's fourth entry is 5003
    EXPECT_EQ(seen[0][7].name, "Shot.Aif");
    EXPECT_EQ(seen[0][9].data, pattern(5000, 22));
    // The shift binds tighter than the mask, so this takes the two method bits; 1 is the method
    // the decompressor was registered for.
    EXPECT_EQ(seen[0][9].info >> ResourceMethodShift & 3, 1u);
    EXPECT_TRUE(seen[0][8].info & ResourceFixedBit);
    for (uint32_t missing : {0u, 4u, 99u, 103u, 4999u, 5004u})
        EXPECT_EQ(findResourceEntry(&file_, missing), nullptr) << missing;
}

TEST_F(ResourceTree, AnOpenFileObjectIsNotOpenedAgain) {
    ASSERT_EQ(open(sampleWriter().build(ByteOrder::Little)), 0);
    Handle held = getResource(&file_, 2);
    ASSERT_NE(held, nullptr);
    ResourceWriter other;
    other.beginGroup(0, 40);
    other.addStored(pattern(5, 9));
    // The refusal returns 1 and must leave the object as it was: handles, directory and file all
    // still belong to the first image.
    EXPECT_EQ(open(other.build(ByteOrder::Big), "Other.Rez"), 1);
    EXPECT_EQ(Bytes(deref(held), deref(held) + handleSize(held)), pattern(300, 2)) << "a holder's handle stays valid";
    EXPECT_EQ(getResource(&file_, 2), held);
    // The entry was taken twice, before and after the refused open, so it takes two releases to
    // end its use.
    releaseResource(&file_, 2);
    releaseResource(&file_, 2);
    EXPECT_EQ(findResourceEntry(&file_, 40), nullptr);
    EXPECT_EQ(contents(1), pattern(10, 1)) << "the open file is still read";
    closeResourceFile(&file_);
    ASSERT_EQ(openResourceFile(&file_, "9:Other.Rez", 0), 0) << "a closed object opens again";
    EXPECT_EQ(contents(40), pattern(5, 9));
}

TEST_F(ResourceTree, AHeaderAtABaseOffset) {
    Bytes image(100, 0xEE);
    Bytes rez = sampleWriter().build(ByteOrder::Little);
    image.insert(image.end(), rez.begin(), rez.end());
    // Offsets in the directory count from the header and not from the start of the file, so the
    // image works unchanged behind 100 bytes of filler.
    ASSERT_EQ(open(image, "Packed.Bin", 100), 0);
    EXPECT_EQ(contents(2), pattern(300, 2));
    EXPECT_EQ(contents(5003), pattern(23, 13));
}

TEST_F(ResourceTree, UseCountsSharingAndPurging) {
    ASSERT_EQ(open(sampleWriter().build(ByteOrder::Little)), 0);
    Handle first = getResource(&file_, 2);
    ASSERT_NE(first, nullptr);
    // A second request shares the loaded block and raises the use count, so each request needs its
    // own release.
    EXPECT_EQ(getResource(&file_, 2), first);
    ResourceEntry* entry = findResourceEntry(&file_, 2);
    EXPECT_EQ(entry->useCount, 2u);
    EXPECT_EQ(tagOf(first->flags), 2u);
    EXPECT_FALSE(first->flags & Locked);

    releaseResource(&file_, 2);
    EXPECT_EQ(first->purgeNext, nullptr);  // still in use
    releaseResource(&file_, 2);
    EXPECT_NE(first->purgeNext, nullptr);  // purgeable now, and still valid
    EXPECT_NE(first->address, nullptr);
    // A release too many is ignored: the count stays at 0 instead of wrapping around, which would
    // keep the block in use for good.
    releaseResource(&file_, 2);
    EXPECT_EQ(findResourceEntry(&file_, 2)->useCount, 0u);

    // Taken again before it was purged: the same block, off the purge list.
    EXPECT_EQ(getResource(&file_, 2), first);
    EXPECT_EQ(first->purgeNext, nullptr);
    releaseResource(&file_, 2);

    // Purging takes the data away although the entry was loaded before, so the next request has to
    // read the file again. Only the contents are compared, as the handle need not be the same one.
    purgeHandle(first);
    Handle again = getResource(&file_, 2);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->address, nullptr);
    EXPECT_EQ(Bytes(deref(again), deref(again) + handleSize(again)), pattern(300, 2));
    releaseResource(&file_, 2);

    Handle fixed = getResource(&file_, 101);
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->flags & Fixed);
    // Locking adds to the use from the line before and returns the address of the same block, not
    // of a copy.
    void* locked = getResourceLocked(&file_, 101);
    EXPECT_EQ(locked, fixed->address);
    EXPECT_TRUE(fixed->flags & Locked);
    // Discarding does not wait for releases: two uses are still open here, and it drops the block
    // and sets the count to 0.
    discardResource(&file_, 101);
    EXPECT_EQ(findResourceEntry(&file_, 101)->handle, nullptr);
    EXPECT_EQ(findResourceEntry(&file_, 101)->useCount, 0u);
    EXPECT_EQ(getResource(&file_, 4), nullptr);
}

TEST_F(ResourceTree, EveryLoadFromTheFileIsCountedWithItsBytes) {
    ASSERT_EQ(open(sampleWriter().build(ByteOrder::Little)), 0);
    registerDecompressor(&file_, 1, inflateResourceChunk);
    Handle shared = getResource(&file_, 2);
    getResource(&file_, 2);  // shared, not read again
    getResource(&file_, 102);  // packed: counted as unpacked
    getResource(&file_, 4);  // none such
    // Two of the four requests read the file: entry 2 with 300 bytes and entry 102 with 5000 after
    // unpacking. Sharing a block and asking for an unknown number add nothing.
    EXPECT_EQ(file_.loads, 2u);
    EXPECT_EQ(file_.loadedBytes, 300u + 5000u);
    // The block is purged while its uses are still counted. The next request must notice the
    // missing data and load again, which adds another 300 bytes.
    purgeHandle(shared);
    getResource(&file_, 2);
    EXPECT_EQ(file_.loads, 3u);
    EXPECT_EQ(file_.loadedBytes, 600u + 5000u);
}

TEST_F(ResourceTree, WithoutTheirDecompressorPackedEntriesComeRaw) {
    ResourceWriter writer;
    writer.beginGroup(0, 1);
    Bytes raw = pattern(40, 5);
    // Nothing is registered for method 2 in this test, so this entry comes back exactly as stored,
    // before and after the other registrations.
    writer.addRaw(raw, 2);
    writer.addCompressed(pattern(1000, 6));
    ASSERT_EQ(open(writer.build(ByteOrder::Little)), 0);
    EXPECT_EQ(contents(1), raw);
    Bytes packed = authoring::packResource(pattern(1000, 6));
    EXPECT_EQ(contents(2), packed);  // the size word first
    registerDecompressor(&file_, 1, inflateResourceChunk);
    registerDecompressor(&file_, 4, inflateResourceChunk);  // ignored
    registerDecompressor(&file_, 0, inflateResourceChunk);  // ignored
    // Registering does not change a block that is already loaded, so the raw one has to go before
    // the entry can come back unpacked.
    discardResource(&file_, 2);
    EXPECT_EQ(contents(2), pattern(1000, 6));
    EXPECT_EQ(contents(1), raw);
}

TEST_F(ResourceTree, NamesFindEntriesAndLooseFilesOverrideThem) {
    ASSERT_EQ(open(sampleWriter().build(ByteOrder::Little)), 0);
    registerDecompressor(&file_, 1, inflateResourceChunk);
    // Names match without regard to case. A prefix in the name asked for may be missing from the
    // stored name, but not the other way round: 9:Shot.Aif finds Shot.Aif, while Override.Bin does
    // not find 9:Override.Bin.
    EXPECT_EQ(findResourceByName(&file_, "shot.aif"), 100);
    EXPECT_EQ(findResourceByName(&file_, "9:Shot.Aif"), 100);
    EXPECT_EQ(findResourceByName(&file_, "9:override.bin"), 102);
    EXPECT_EQ(findResourceByName(&file_, "Override.Bin"), -1);
    EXPECT_EQ(findResourceByName(&file_, "Nothing"), -1);

    // "Shot.Aif" is relative to prefix 8, "9:Override.Bin" lies in the program's folder.
    EXPECT_EQ(contents(102), pattern(5000, 22));
    write("opt/ranzer/override.bin", "loose");
    // A loaded block would be shared again, so the entry is discarded for the loose file to be
    // noticed.
    discardResource(&file_, 102);
    // The loose bytes are delivered as they are, even though the entry is marked as packed and its
    // decompressor is registered.
    EXPECT_EQ(contents(102), (Bytes{'l', 'o', 'o', 's', 'e'}));
    // An empty loose file is no override.
    write("opt/ranzer/override.bin", "");
    discardResource(&file_, 102);
    EXPECT_EQ(contents(102), pattern(5000, 22));
}

TEST_F(ResourceTree, NamedResourcesAddedForLooseFiles) {
    ASSERT_EQ(open(sampleWriter().build(ByteOrder::Little)), 0);
    write("opt/ranzer/Targets/Bear1.wav", "RIFFbear");
    // A name that already exists returns its number and adds nothing.
    EXPECT_EQ(addNamedResource(&file_, "Shot.Aif"), 100);
    int32_t bear = addNamedResource(&file_, "9:Targets:Bear1.wav");
    // New entries extend the last group, so the number follows 102 and not 5003, the highest in
    // use.
    EXPECT_EQ(bear, 103);
    EXPECT_EQ(addNamedResource(&file_, "9:TARGETS:bear1.WAV"), 103);
    // Adding does not need the file to exist; its absence only shows when the entry is loaded.
    EXPECT_EQ(addNamedResource(&file_, "9:Targets:Bear2.wav"), 104);
    // The names already there moved with their area.
    EXPECT_STREQ(resourceEntryName(&file_, findResourceEntry(&file_, 100)), "Shot.Aif");
    EXPECT_STREQ(resourceEntryName(&file_, findResourceEntry(&file_, 102)), "9:Override.Bin");
    EXPECT_EQ(contents(103), (Bytes{'R', 'I', 'F', 'F', 'b', 'e', 'a', 'r'}));
    EXPECT_EQ(contents(2), pattern(300, 2));
    // No file and no packed data: the load fails and leaves no use behind.
    EXPECT_EQ(getResource(&file_, 104), nullptr);
    EXPECT_EQ(findResourceEntry(&file_, 104)->useCount, 0u);
    // A caller that releases after a failed load does no harm, as the count stays at 0.
    releaseResource(&file_, 104);
    EXPECT_EQ(findResourceEntry(&file_, 104)->useCount, 0u);
}

TEST_F(ResourceTree, AFileObjectNeverOpenedHoldsLooseFilesOnly) {
    write("opt/ranzer/Targets/Fox1.wav", "fox");
    // A zeroed object counts as never opened. It has no groups, so the first name added gets
    // number 1.
    ResourceFile bank{};
    EXPECT_EQ(getResource(&bank, 1), nullptr);
    EXPECT_EQ(addNamedResource(&bank, "9:Targets:Fox1.wav"), 1);
    EXPECT_EQ(addNamedResource(&bank, "9:Targets:Fox2.wav"), 2);
    EXPECT_EQ(addNamedResource(&bank, "9:targets:fox1.wav"), 1);
    Handle fox = getResource(&bank, 1);
    ASSERT_NE(fox, nullptr);
    // The block holds just the file's bytes without a terminator, so the length comes from the
    // handle.
    EXPECT_EQ(std::string(deref<char>(fox), handleSize(fox)), "fox");
    EXPECT_EQ(getResource(&bank, 2), nullptr);
    // Closing also applies to an object that was only filled by adding names, and resets its group
    // count and directory.
    closeResourceFile(&bank);
    EXPECT_EQ(bank.groupCount, 0u);
    EXPECT_EQ(bank.directory, nullptr);
}

TEST_F(ResourceTree, MissingOrForeignFilesAreNotOpened) {
    // A failed open must leave the object byte for byte as it was, so a full copy is kept for
    // comparison.
    ResourceFile before = file_;
    EXPECT_EQ(openResourceFile(&file_, "9:Missing.Rez", 0), 1);
    // The image has a full 12-byte header, so it is turned down for its first four bytes and not
    // for being too short.
    EXPECT_EQ(open(Bytes{'N', 'O', 'P', 'E', 0, 0, 0, 0, 0, 0, 0, 0}), 1);
    EXPECT_EQ(std::memcmp(&before, &file_, sizeof file_), 0);
    EXPECT_EQ(getResource(&file_, 1), nullptr);
}

TEST_F(ResourceTree, TheGameResourcesOpenFromTheProgramFolder) {
    write("opt/ranzer/Target.Rez", sampleWriter().build(ByteOrder::Big));
    openGameResources();
    // Entry 102 is packed and would come back raw without this registration.
    registerGameDecompressor();
    Handle h = getResource(&gameResources, 102);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Bytes(deref(h), deref(h) + handleSize(h)), pattern(5000, 22));
    releaseResource(&gameResources, 102);
    // gameResources is global and outlives the test, so it is closed here to leave nothing open
    // for the next one.
    closeResourceFile(&gameResources);
}

}  // namespace
}  // namespace files_test
