#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt {

// The per-device secret that seals protected settings. It lives in its own
// file, readable by its owner only, so copying the settings database alone
// does not reveal the login key.
class DeviceKey {
public:
    static constexpr std::size_t SIZE = 32;

    // Reads the key file, creating it when missing and replacing it when
    // damaged (whatever it sealed is lost then). A file wider than owner-only
    // is narrowed. None when the file cannot be trusted (another owner, not a
    // regular file) or the system refuses; the reason is logged.
    static std::optional<DeviceKey> LoadOrCreate(const std::filesystem::path& path);

    // A key kept only in memory, for a store that cannot persist.
    static std::optional<DeviceKey> Ephemeral();

    DeviceKey(const DeviceKey&) = delete;
    DeviceKey& operator=(const DeviceKey&) = delete;
    DeviceKey(DeviceKey&& other) noexcept;
    DeviceKey& operator=(DeviceKey&& other) noexcept;
    ~DeviceKey();

    // A fresh random nonce followed by the authenticated ciphertext.
    std::vector<unsigned char> Seal(std::string_view plaintext) const;

    // None when the data was sealed under another key or was altered.
    std::optional<std::string> Open(std::span<const unsigned char> sealed) const;

private:
    DeviceKey() = default;

    std::array<unsigned char, SIZE> bytes{};
};

}  // namespace kovalt
