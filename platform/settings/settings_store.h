#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kovalt {

// The game's persistent key-value store. The game's values are integers or
// text; a value read as another type gives the default (with a warning), as
// the game expects. Bytes are what a layer such as SealedLoginKeyStore keeps
// in the store it wraps. A store that persists keeps the login key sealed by
// that layer.
class SettingsStore {
public:
    // The login key issued by the web service; never logged or stored in the clear.
    static constexpr std::string_view LOGIN_KEY = "banana";

    using Bytes = std::vector<unsigned char>;
    using Value = std::variant<int, std::string, Bytes>;

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    virtual ~SettingsStore() = default;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every key present, sorted.
    std::vector<std::string> Keys() const;
    // A value as it is stored, whichever its type; nothing when the key is missing.
    std::optional<Value> Get(std::string_view key) const { return Load(key); }

protected:
    // A layer reaches the store it wraps through these.
    friend class SealedLoginKeyStore;

    virtual std::optional<Value> Load(std::string_view key) const = 0;
    virtual void Save(std::string_view key, const Value& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    virtual std::vector<std::string> ListKeys() const = 0;
    // Drops what overwritten or erased values may have left behind (journals).
    virtual void ForgetOverwritten() {}
};

}  // namespace kovalt
