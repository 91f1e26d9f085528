/*
 * Pairs an SQLite store with a key that lasts as long as it does: from the key file when the store
 * persists, in memory otherwise. The public constructor makes the storage, and the private one
 * picks the key and hands both to the base.
 */
#include "platform/settings/device_settings_store.h"

#include "platform/settings/sqlite_settings_store.h"

namespace kovalt {

namespace {

std::optional<DeviceKey> KeyFor(const SettingsStore& storage, const std::filesystem::path& directory) {
    if (!static_cast<const SqliteSettingsStore&>(storage).IsPersistent()) {
        return DeviceKey::Ephemeral();
    }
    return DeviceKey::LoadOrCreate(directory / DeviceSettingsStore::KEY_FILE);
}

}  // namespace

DeviceSettingsStore::DeviceSettingsStore(const std::filesystem::path& directory)
    : DeviceSettingsStore(std::unique_ptr<SettingsStore>(std::make_unique<SqliteSettingsStore>(directory)), directory) {
}

// The storage is bound, not moved, until the base takes it, so the key is read first.
DeviceSettingsStore::DeviceSettingsStore(std::unique_ptr<SettingsStore>&& storage,
                                         const std::filesystem::path& directory)
    : SealedLoginKeyStore(KeyFor(*storage, directory), std::move(storage)) {}

// The cast holds because the only caller of the private constructor passes a SqliteSettingsStore.
bool DeviceSettingsStore::IsPersistent() const {
    return static_cast<const SqliteSettingsStore&>(Inner()).IsPersistent();
}

}  // namespace kovalt
