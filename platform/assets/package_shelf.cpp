/*
 * Keeps opened packages in a map that owns them, so erasing or replacing an entry destroys the
 * package and its assets. Open reports failure by its result, while Close and Get throw for a key
 * that is not there.
 */
#include "platform/assets/package_shelf.h"

#include "platform/assets/data_directory.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt {

namespace {

[[noreturn]] void NotOpen(std::string_view key) {
    throw KeyNotFoundError("The given key '" + std::string(key) + "' was not present in the dictionary.");
}

}  // namespace

bool PackageShelf::Open(const std::string& key, std::initializer_list<std::string_view> path) {
    auto opened = AssetPackage::Open(DataDirectory::Resolve(path));
    if (!opened) {
        // The data directory comes with the game: a package missing from it is a broken install.
        log::Error("{}", opened.error);
        return false;
    }
    // The new package is already open when the assignment destroys an earlier one under this key,
    // so handles taken from the old one go empty here.
    packages_[key] = std::move(opened.package);
    return true;
}

void PackageShelf::Close(std::string_view key) {
    auto it = packages_.find(key);
    if (it == packages_.end()) NotOpen(key);
    packages_.erase(it);
}

void PackageShelf::CloseIfOpen(std::string_view key) {
    if (auto it = packages_.find(key); it != packages_.end()) packages_.erase(it);
}

void PackageShelf::CloseAll() { packages_.clear(); }

bool PackageShelf::IsOpen(std::string_view key) const { return packages_.find(key) != packages_.end(); }

AssetPackage& PackageShelf::Get(std::string_view key) const {
    auto it = packages_.find(key);
    if (it == packages_.end()) NotOpen(key);
    // The reference holds until the key is closed or opened again.
    return *it->second;
}

}  // namespace kovalt
