#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kovalt {

// The game's persistent key-value store. Values are integers or text; a value
// read as the other type gives the default (with a warning), as the game
// expects. The login key is kept protected by stores that persist.
class SettingsStore {
public:
    // The login key issued by the web service; never logged or stored in the clear.
    static constexpr std::string_view LOGIN_KEY = "banana";

    using Value = std::variant<int, std::string>;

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

protected:
    virtual std::optional<Value> Load(std::string_view key) const = 0;
    virtual void Save(std::string_view key, const Value& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    virtual std::vector<std::string> ListKeys() const = 0;
};

}  // namespace kovalt
