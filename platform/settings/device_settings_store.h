#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings/sealed_login_key_store.h"

namespace kovalt {

// The settings store of the device: a SqliteSettingsStore in the directory,
// with the login key sealed under the device key kept beside it, in a file of
// its own readable by its owner only. When the directory cannot be used the
// settings live in memory, sealed under a key that lives as long.
class DeviceSettingsStore final : public SealedLoginKeyStore {
public:
    static constexpr const char* KEY_FILE = "device.key";

    explicit DeviceSettingsStore(const std::filesystem::path& directory);

    // False when the store fell back to memory and will forget on exit.
    bool IsPersistent() const;

private:
    DeviceSettingsStore(std::unique_ptr<SettingsStore>&& storage, const std::filesystem::path& directory);
};

}  // namespace kovalt
