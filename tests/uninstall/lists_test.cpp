/*
 * Checks the lookup structures of the uninstaller: a list of distinct paths, a cache of shared
 * file counts and the splitting of a registry path into root and subkey. The list and the cache
 * both find text through a hash that ignores case, so equal paths in different case must hash
 * alike or a lookup would miss them. The registry part stands alone and works on text only.
 */
#include "name_list.h"
#include "registry_root.h"
#include "shared_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adding a known path changes nothing: "C:\\A" neither replaces the spelling "c:\\a" nor moves it
// to the front, and the second "c:\\b" stays where the first was put.
TEST(NameList, KeepsEachPathOnceNewestFirst)
{
    NameList list;
    EXPECT_TRUE(list.Empty());
    for (const char* path : {"c:\\a", "c:\\b", "C:\\A", "c:\\b", "c:\\c"}) list.Add(path);
    std::vector<std::string> paths;
    for (const auto& node : list.Nodes()) paths.push_back(node.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"c:\\c", "c:\\b", "c:\\a"}));
}

TEST(NameList, HashesIgnoringCaseModulo257)
{
    // The hash is a product that starts at 1, so empty text gives 1. For "ab" it is 97 x 98 =
    // 9506, and modulo 257 that leaves 254.
    EXPECT_EQ(NameList::Hash(""), 1u);
    EXPECT_EQ(NameList::Hash("a"), 97u);
    EXPECT_EQ(NameList::Hash("ab"), 97u * 98u % 257u);
    EXPECT_EQ(NameList::Hash("AB"), NameList::Hash("ab"));
}

TEST(SharedCountCache, HashesAfterTheDriveAndFindsIgnoringCase)
{
    EXPECT_EQ(SharedCountCache::Hash("c:ab"), 97u * 98u % 599u);
    EXPECT_EQ(SharedCountCache::Hash("ab"), SharedCountCache::Hash("x:AB"));
    // Bytes of 0xff are negative where char is signed; the hash must still come out as an index
    // below 599.
    EXPECT_EQ(SharedCountCache::Hash(std::string(40, '\xff')), SharedCountCache::Hash(std::string(40, '\xff')));
    EXPECT_LT(SharedCountCache::Hash(std::string(40, '\xff')), 599u);

    SharedCountCache cache;
    EXPECT_EQ(cache.Find("c:\\shared.dll"), nullptr);
    // Add returns the stored entry, so lowering the count through it is seen by the later Find: 3
    // becomes 2.
    cache.Add("c:\\shared.dll", 3)->count--;
    cache.Add("d:\\shared.dll", 7);
    ASSERT_NE(cache.Find("C:\\SHARED.DLL"), nullptr);
    EXPECT_EQ(cache.Find("C:\\SHARED.DLL")->count, 2u);
    EXPECT_EQ(cache.Find("d:\\shared.dll")->count, 7u);
    EXPECT_EQ(cache.Find("e:\\shared.dll"), nullptr);
}

TEST(RegistryRoot, TakesTheFirstRootThatAgreesOverTheGivenLength)
{
    // The number is the root's index, -1 for none. A shortened root is enough, and the first match
    // wins: "hkey_c" gives 0, while "hkey_current_c" no longer fits root 1 and gives 4. An empty
    // root, one longer than the known name or a missing subkey is refused. The subkey keeps its
    // case.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"hkey_local_machine\\software\\ranzer", 2, "software\\ranzer"},
        {"HKEY_CURRENT_USER\\Software", 1, "Software"},
        {"hkey_c\\x", 0, "x"},
        {"hkey_current_c\\x", 4, "x"},
        {"hkey_dyn_data\\a\\b", 5, "a\\b"},
        {"hklm\\software", -1, ""},
        {"hkey_local_machine_extra\\software", -1, ""},
        {"\\software", -1, ""},
        {"hkey_users\\", -1, ""},
        {"hkey_users", -1, ""},
    };
    for (const auto& [path, root, subkey] : cases) {
        RegistryKeyPath key = SplitRegistryKeyPath(path);
        EXPECT_EQ(key.root, root) << path;
        EXPECT_EQ(key.subkey, subkey) << path;
    }
}

} // namespace
