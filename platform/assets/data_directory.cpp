/*
 * Keeps one root path for the whole program and builds package paths from it.
 */
#include "platform/assets/data_directory.h"

#include "platform/assets/builtin_resources.h"

namespace kovalt {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "data";
    return root;
}

}  // namespace

void DataDirectory::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    // The built-in resources came from the old root.
    BuiltinResources::Close();
}

const std::filesystem::path& DataDirectory::Root() { return RootPath(); }

std::filesystem::path DataDirectory::Resolve(std::initializer_list<std::string_view> parts) {
    std::filesystem::path path = RootPath();
    // With the root "data", the parts "ui" and "career" give data/ui/career. An absolute part
    // would replace everything before it.
    for (auto part : parts) path /= std::filesystem::path(part);
    return path;
}

}  // namespace kovalt
