#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kovalt::testing {

// Builds small packages on disk, entry by entry, for the reader's tests.
struct PackageFixture {
    std::filesystem::path dir;

    PackageFixture();
    ~PackageFixture();

    static std::vector<std::uint8_t> Png(int width, int height, std::uint8_t red);
    static std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples, int rate = 22050);

    // Writes a zip of the given (entry name, bytes) pairs, in that order.
    std::filesystem::path Write(const std::string& name,
                                const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) const;
};

}  // namespace kovalt::testing
