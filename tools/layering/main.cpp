#include <cstdio>
#include <filesystem>

#include "tools/layering/layering_check.h"

// kovalt-layering [ROOT]: prints every include or link that breaks
// docs/layers.md and fails when there is one.
int main(int argc, char** argv) {
    std::filesystem::path root = argc > 1 ? argv[1] : ".";
    auto violations = kovalt::layering::CheckTree(root);
    for (const auto& violation : violations) std::printf("%s\n", kovalt::layering::Describe(violation).c_str());
    return violations.empty() ? 0 : 1;
}
