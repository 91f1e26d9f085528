#pragma once

#include <functional>
#include <map>

#include "platform/settings/settings_store.h"

namespace kovalt {

// A store that lives as long as the object, for tests of game classes.
class MemorySettingsStore final : public SettingsStore {
protected:
    std::optional<Value> Load(std::string_view key) const override;
    void Save(std::string_view key, const Value& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    std::vector<std::string> ListKeys() const override;

private:
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace kovalt
