// Every numbered resource the game uses, by kind: the list the asset set is measured
// against. Numbers not listed are never fetched by the game.
#pragma once
#include <cstdint>

// Classifies resource numbers through one constexpr table of inclusive ranges. catalogueKind looks
// a number up in it and catalogueCount adds up range lengths from it, so an edit to the table
// changes both. The assertions at the end are evaluated by the compiler and stop the build when a
// total they name no longer matches.
enum class ResourceKind { Palette, Font, Picture, Sound, DepthMap, MaterialMap, ScoreMask };

struct CatalogueRange {
    int first, last;  // inclusive
    ResourceKind kind;
};

// The ranges ascend without overlapping. An overlap would be counted twice by catalogueCount,
// while catalogueKind would report only the earlier entry. A number in a gap, such as 151, has no
// kind.
inline constexpr CatalogueRange catalogueRanges[] = {
    {1, 1, ResourceKind::Palette},        {2, 5, ResourceKind::Picture},
    {6, 9, ResourceKind::Font},           {10, 33, ResourceKind::Picture},
    {69, 145, ResourceKind::Picture},     {146, 150, ResourceKind::Sound},
    {152, 174, ResourceKind::Sound},      {181, 188, ResourceKind::Sound},
    {191, 194, ResourceKind::Sound},      {196, 201, ResourceKind::Sound},
    {205, 228, ResourceKind::Sound},      {230, 239, ResourceKind::Sound},
    {241, 242, ResourceKind::Sound},      {244, 247, ResourceKind::Sound},
    {262, 275, ResourceKind::Picture},    {277, 280, ResourceKind::Picture},
    {282, 282, ResourceKind::Picture},    {284, 295, ResourceKind::Picture},
    {296, 306, ResourceKind::DepthMap},   {307, 317, ResourceKind::MaterialMap},
    {318, 1485, ResourceKind::Picture},   {1512, 1527, ResourceKind::Picture},
    {1536, 1605, ResourceKind::Picture},  {1619, 1630, ResourceKind::Picture},
    {1642, 1704, ResourceKind::Picture},  {1705, 1705, ResourceKind::ScoreMask},
    {1706, 1706, ResourceKind::Picture},  {1707, 1707, ResourceKind::ScoreMask},
    {1708, 1728, ResourceKind::Picture},  {1729, 1740, ResourceKind::ScoreMask},
    {1741, 1796, ResourceKind::Picture},
};

// The kind of a resource number; false when the game never uses the number.
constexpr bool catalogueKind(int number, ResourceKind& kind) {
    for (const CatalogueRange& r : catalogueRanges)
        if (number >= r.first && number <= r.last) {
            kind = r.kind;
            return true;
        }
    // kind is left as the caller had it, so it must not be read after a false result.
    return false;
}

constexpr int catalogueCount(ResourceKind kind) {
    int n = 0;
    // Both ends belong to a range, hence the + 1: {146, 150} adds 5, not 4.
    for (const CatalogueRange& r : catalogueRanges)
        if (r.kind == kind) n += r.last - r.first + 1;
    return n;
}

// A picture range added or removed above needs this total changed with it.
static_assert(catalogueCount(ResourceKind::Picture) == 1543);
static_assert(catalogueCount(ResourceKind::Sound) == 86);
static_assert(catalogueCount(ResourceKind::ScoreMask) == 14);
static_assert(catalogueCount(ResourceKind::DepthMap) == 11 && catalogueCount(ResourceKind::MaterialMap) == 11);
