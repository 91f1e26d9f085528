/*
 * The public calls are non-virtual wrappers that turn typed reads and writes into the virtual
 * calls a concrete store supplies. The typed getters convert nothing: a value of another type is
 * logged and the default returned, while the stored value stays as it was.
 */
#include "platform/settings/settings_store.h"

#include "platform/log/log.h"

namespace kovalt {

namespace {

// The cases follow the order of the alternatives in Value, so reordering that variant means
// changing them too.
const char* TypeName(const SettingsStore::Value& value) {
    switch (value.index()) {
        case 0: return "an integer";
        case 1: return "text";
        default: return "bytes";
    }
}

}  // namespace

bool SettingsStore::HasKey(std::string_view key) const { return Load(key).has_value(); }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto value = Load(key);
    if (!value) {
        return defaultValue;
    }
    if (const int* number = std::get_if<int>(&*value)) {
        return *number;
    }
    // Names the key and the kind of value but not its content, which keeps secrets out of the log.
    log::Warning("Settings: \"{}\" holds {}, not an integer; using the default", key, TypeName(*value));
    return defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) { Save(key, Value(value)); }

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Load(key);
    if (!value) {
        return std::string(defaultValue);
    }
    if (std::string* text = std::get_if<std::string>(&*value)) {
        return std::move(*text);
    }
    log::Warning("Settings: \"{}\" holds {}, not text; using the default", key, TypeName(*value));
    return std::string(defaultValue);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Save(key, Value(std::string(value))); }

void SettingsStore::DeleteKey(std::string_view key) { Erase(key); }

void SettingsStore::DeleteAll() { EraseAll(); }

std::vector<std::string> SettingsStore::Keys() const { return ListKeys(); }

}  // namespace kovalt
