/*
 * Keeps settings in a sorted map, one value for each key, so keys are listed in order.
 */
#include "platform/settings/memory_settings_store.h"

namespace kovalt {

std::optional<SettingsStore::Value> MemorySettingsStore::Load(std::string_view key) const {
    // std::less<> lets the map search by string_view without building a string.
    auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MemorySettingsStore::Save(std::string_view key, const Value& value) {
    values.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::Erase(std::string_view key) {
    // Erasing by string_view directly needs C++23, hence the lookup; a missing key changes
    // nothing.
    auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
    }
}

void MemorySettingsStore::EraseAll() { values.clear(); }

std::vector<std::string> MemorySettingsStore::ListKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace kovalt
