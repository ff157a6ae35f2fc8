/*
 * Remembers counts by path; Add does not look for duplicates, so Find comes first. Records stay in
 * place as others are added, so returned pointers remain valid.
 */
#include "shared_counts.h"

#include "text_bytes.h"

uint32_t SharedCountCache::Hash(std::string_view path)
{
    size_t colon = path.find(':');
    // Paths differing only in drive share a hash; Find's text comparison separates them.
    if (colon != std::string_view::npos) path.remove_prefix(colon + 1);
    return CaseBlindHash(path, 599);
}

SharedCountCache::Record* SharedCountCache::Find(std::string_view path)
{
    uint32_t hash = Hash(path);
    for (Record& record : records)
        if (record.hash == hash && EqualIgnoringCase(record.path, path)) return &record;
    return nullptr;
}

SharedCountCache::Record* SharedCountCache::Add(std::string_view path, uint32_t count)
{
    records.push_front(Record{std::string(path), count, Hash(path)});
    return &records.front();
}
