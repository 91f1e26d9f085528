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

// Consecutive frames of a pitch animation, for the contact sheet to show at the
// size a batter sees them in play and one at the frames' own size.
struct PitchStrip {
    std::string label;
    std::vector<Surface> frames;
    int gameSize = 0;
};

// What a generator run produces: the packages, and what the contact sheet shows.
class Generated {
public:
    // The package at that path under the data directory, created on first use.
    PackageContent& Package(const std::string& relativePath);
    const std::deque<PackageContent>& Packages() const { return packages_; }

    std::vector<PitchStrip> pitchStrips;
    std::vector<ReviewStrip> ballers;
    std::vector<ReviewStrip> backgrounds;

private:
    std::deque<PackageContent> packages_;
};

}  // namespace kovalt::assets
