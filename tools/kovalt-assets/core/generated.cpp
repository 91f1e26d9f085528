/*
 * Hands out packages by exact path match, and references given out earlier stay valid because
 * appending to a deque does not move its elements.
 */
#include "tools/kovalt-assets/core/generated.h"

namespace kovalt::assets {

PackageContent& Generated::Package(const std::string& relativePath) {
    for (auto& package : packages_) {
        if (package.Path() == relativePath) return package;
    }
    return packages_.emplace_back(relativePath);
}

}  // namespace kovalt::assets
