/*
 * Keeps reported paths newest first, comparing stored hashes before the slower case-blind text
 * comparison that settles equality.
 */
#include "name_list.h"

#include "text_bytes.h"

uint32_t NameList::Hash(std::string_view path)
{
    return CaseBlindHash(path, 257);
}

void NameList::Add(std::string_view path)
{
    uint32_t hash = Hash(path);
    for (const Node& node : nodes)
        if (node.hash == hash && EqualIgnoringCase(node.path, path)) return;
    nodes.push_front(Node{std::string(path), hash});
}
