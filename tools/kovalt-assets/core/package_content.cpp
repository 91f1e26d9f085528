/*
 * Collects a package's files in memory as path, bytes and a compress flag. Entries are appended in
 * call order, and that order is what the writer later walks.
 */
#include "tools/kovalt-assets/core/package_content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kovalt::assets {

void PackageContent::AddSprite(const std::string& name, std::vector<std::uint8_t> png) {
    entries_.push_back({"sprites/" + name + ".png", std::move(png), false});
}

void PackageContent::AddClip(const std::string& name, std::vector<std::uint8_t> wav) {
    entries_.push_back({"clips/" + name + ".wav", std::move(wav), true});
}

// Stores the poses first and then a JSON manifest naming them by path. With two poses and frames
// {0, 0, 1}, the manifest lists 000.png twice and 001.png once, while the picture bytes are stored
// once per pose.
void PackageContent::AddAnimation(const std::string& name, double frameRate,
                                  const std::vector<std::vector<std::uint8_t>>& poses, const std::vector<int>& frames) {
    std::vector<std::string> posePaths;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        posePaths.push_back(fmt::format("frames/{}/{:03}.png", name, i));
        entries_.push_back({posePaths.back(), poses[i], false});
    }
    nlohmann::json manifest;
    manifest["frameRate"] = frameRate;
    // Set explicitly, so an empty frame list is written as [] and not as null.
    manifest["frames"] = nlohmann::json::array();
    // A negative index turns into a huge size_t, so at() throws for it just as for one past the
    // last pose.
    for (int pose : frames) manifest["frames"].push_back(posePaths.at(static_cast<std::size_t>(pose)));
    const std::string text = manifest.dump();
    entries_.push_back({"animations/" + name + ".json", std::vector<std::uint8_t>(text.begin(), text.end()), true});
}

}  // namespace kovalt::assets
