#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings/settings_store.h"

namespace kovalt {

// Settings in a SQLite database in the given directory, one transaction per
// write (a crash leaves each value old or new, never half-written). It stores
// what it is given: the device's store wraps it in SealedLoginKeyStore
// (DeviceSettingsStore), so the login key reaches it sealed.
//
// Opening never fails: a damaged database is moved aside and the store starts
// empty; a directory that cannot be used gives a store kept in memory. Both
// are logged as errors.
class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr const char* DATABASE_FILE = "settings.db";

    explicit SqliteSettingsStore(const std::filesystem::path& directory);
    ~SqliteSettingsStore() override;

    // False when the store fell back to memory and will forget on exit.
    bool IsPersistent() const;

protected:
    std::optional<Value> Load(std::string_view key) const override;
    void Save(std::string_view key, const Value& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    std::vector<std::string> ListKeys() const override;
    void ForgetOverwritten() override;

private:
    class Database;

    std::unique_ptr<Database> database;
};

}  // namespace kovalt
