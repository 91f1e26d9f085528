#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/asset_package.h"

namespace kovalt {

// The open packages of one catalog class, by key. Opening stores the package under
// its key and closes an earlier one there; closing destroys every asset taken from
// the package. Asking for a key that is not open is a KeyNotFoundError.
class PackageShelf {
public:
    // The shelf of one catalog class, created empty on its first use.
    template <typename Catalog>
    static PackageShelf& Of() {
        static PackageShelf shelf;
        return shelf;
    }

    // Opens the package at the data directory path. A file that is not a
    // package is logged as an error naming it, leaves the shelf as it was and
    // gives false.
    bool Open(const std::string& key, std::initializer_list<std::string_view> path);
    // The package must be open.
    void Close(std::string_view key);
    // Does nothing when the key is not open.
    void CloseIfOpen(std::string_view key);
    void CloseAll();

    bool IsOpen(std::string_view key) const;
    AssetPackage& Get(std::string_view key) const;

private:
    std::map<std::string, std::unique_ptr<AssetPackage>, std::less<>> packages_;
};

}  // namespace kovalt
