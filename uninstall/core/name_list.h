// The lists of paths the uninstaller reports to the user: newest first, each path once.
#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>

class NameList {
public:
    struct Node {
        std::string path;
        uint32_t hash;
    };

    // Adds a copy of the path unless the list holds it already, ignoring case.
    void Add(std::string_view path);
    bool Empty() const { return nodes.empty(); }
    const std::forward_list<Node>& Nodes() const { return nodes; }

    // The case-blind hash modulo 257.
    static uint32_t Hash(std::string_view path);

private:
    std::forward_list<Node> nodes;
};
