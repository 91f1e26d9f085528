#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tools/kovalt-assets/core/package_content.h"
#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

// Pictures kept for the review contact sheet.
struct ReviewStrip {
    std::string label;
    std::vector<Surface> pictures;
};

// What a generator run produces: the packages, and what the contact sheet shows.
class Generated {
public:
    // The package at that path under the data directory, created on first use.
    PackageContent& Package(const std::string& relativePath);
    const std::deque<PackageContent>& Packages() const { return packages_; }

    std::vector<ReviewStrip> pitchStrips;
    std::vector<ReviewStrip> ballers;
    std::vector<ReviewStrip> backgrounds;

private:
    std::deque<PackageContent> packages_;
};

}  // namespace kovalt::assets
