#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings/settings_store.h"

namespace kovalt {

// The settings store of the device: a SQLite database in the given directory,
// one transaction per write (a crash leaves each value old or new, never
// half-written). The login key is sealed under the device key kept beside it.
//
// Opening never fails: a damaged database is moved aside and the store starts
// empty; a directory that cannot be used gives a store kept in memory. Both
// are logged as errors.
class SqliteSettingsStore final : public SettingsStore {
public:
    static constexpr const char* DATABASE_FILE = "settings.db";
    static constexpr const char* KEY_FILE = "device.key";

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

private:
    class Database;

    std::unique_ptr<Database> database;
};

}  // namespace kovalt
