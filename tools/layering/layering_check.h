#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kovalt::layering {

// One place where code or the build reaches a room it may not use.
struct Violation {
    std::string file;  // relative to the tree's root
    int line = 0;
    std::string what;
};

// Checks a source tree against its docs/layers.md: every room of platform/ and
// game/ is listed; every quoted include of their sources points at the room
// itself or one listed before it; every target of their CMakeLists.txt links
// only such rooms' targets and compiles only its own room's files.
std::vector<Violation> CheckTree(const std::filesystem::path& root);

std::string Describe(const Violation& violation);

}  // namespace kovalt::layering
