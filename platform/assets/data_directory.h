#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace kovalt {

// Where the packages live: the application's read-only data directory. The app
// and the tests point it at the generated data; package paths are given as parts
// joined with the platform's separator ("ui", "career").
class DataDirectory {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path Resolve(std::initializer_list<std::string_view> parts);
};

}  // namespace kovalt
