#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/settings/device_key.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

// A layer around any settings store that keeps the login key sealed under a
// device key: the store below only ever holds the sealed bytes. Every other
// key passes through as it is.
//
// A login key found in the clear when the layer opens (written by hand or by
// a tool) is sealed at once and the store below forgets the old value. A
// sealed key that does not open with this device key reads as absent. With
// no device key the login key is not stored at all (logged as an error).
class SealedLoginKeyStore : public SettingsStore {
public:
    SealedLoginKeyStore(std::optional<DeviceKey> deviceKey, std::unique_ptr<SettingsStore>&& inner);

    // The store below, which holds the login key sealed.
    const SettingsStore& Inner() const { return *inner_; }

protected:
    std::optional<Value> Load(std::string_view key) const override;
    void Save(std::string_view key, const Value& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    std::vector<std::string> ListKeys() const override;
    void ForgetOverwritten() override;

private:
    std::optional<Value> Unseal(const Value& stored) const;
    void SealClearLoginKey();

    std::optional<DeviceKey> deviceKey_;
    std::unique_ptr<SettingsStore> inner_;
    mutable std::atomic<bool> warnedUnreadable_{false};
};

}  // namespace kovalt
