/*
 * Passes settings through to an inner store, except the login key, which is encoded with its type,
 * sealed under the device key and stored as Bytes. Being Bytes is what marks a stored login key as
 * sealed, both when the constructor looks for one in the clear and when Load decides whether to
 * unseal. Without a device key, saving a login key is refused and a sealed one reads as absent,
 * while other settings work as usual.
 */
#include "platform/settings/sealed_login_key_store.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <sodium.h>

#include "platform/log/log.h"

namespace kovalt {

namespace {

// Sealed with a leading type tag, so either type of value survives.
std::string Encode(const SettingsStore::Value& value) {
    // The tag keeps equal-looking values apart: the number 42 becomes "i42", the text "42" becomes
    // "s42".
    if (const int* number = std::get_if<int>(&value)) {
        return "i" + std::to_string(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return "s" + *text;
    }
    const auto& bytes = std::get<SettingsStore::Bytes>(value);
    return "b" + std::string(bytes.begin(), bytes.end());
}

std::optional<SettingsStore::Value> Decode(std::string_view plain) {
    if (plain.empty()) {
        return std::nullopt;
    }
    std::string_view payload = plain.substr(1);
    switch (plain.front()) {
        case 's': return SettingsStore::Value(std::string(payload));
        case 'b': return SettingsStore::Value(SettingsStore::Bytes(payload.begin(), payload.end()));
        case 'i': {
            int number = 0;
            auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), number);
            // The number must fill the payload: "i12x" stops at the x and is refused.
            if (error != std::errc() || end != payload.data() + payload.size()) {
                return std::nullopt;
            }
            return SettingsStore::Value(number);
        }
        default: return std::nullopt;
    }
}

bool IsLoginKey(std::string_view key) { return key == SettingsStore::LOGIN_KEY; }

}  // namespace

SealedLoginKeyStore::SealedLoginKeyStore(std::optional<DeviceKey> deviceKey, std::unique_ptr<SettingsStore>&& inner)
    : deviceKey_(std::move(deviceKey)), inner_(std::move(inner)) {
    SealClearLoginKey();
}

void SealedLoginKeyStore::SealClearLoginKey() {
    auto stored = inner_->Load(LOGIN_KEY);
    // With no device key a clear value is left as it is, since Save would refuse it.
    if (!stored || std::holds_alternative<Bytes>(*stored) || !deviceKey_) {
        return;
    }
    log::Warning("Settings: the login key was stored in the clear; sealing it");
    Save(LOGIN_KEY, *stored);
    // Comes after the save, as only then has the clear value been overwritten.
    inner_->ForgetOverwritten();
}

std::optional<SettingsStore::Value> SealedLoginKeyStore::Unseal(const Value& stored) const {
    const auto* sealed = std::get_if<Bytes>(&stored);
    if (sealed == nullptr) {
        return stored;  // put there in the clear behind the store's back since it opened
    }
    std::optional<Value> value;
    if (deviceKey_) {
        if (auto plain = deviceKey_->Open(*sealed)) {
            value = Decode(*plain);
            // Decode has copied the payload, so the decrypted buffer can be wiped.
            sodium_memzero(plain->data(), plain->size());
        }
    }
    // exchange returns the old flag, so only the first failure is logged, however often Load and
    // ListKeys meet the same value.
    if (!value && !warnedUnreadable_.exchange(true)) {
        log::Warning("Settings: the stored login key cannot be unsealed with this device's key; treating it as absent");
    }
    return value;
}

std::optional<SettingsStore::Value> SealedLoginKeyStore::Load(std::string_view key) const {
    auto stored = inner_->Load(key);
    if (!stored || !IsLoginKey(key)) {
        return stored;
    }
    return Unseal(*stored);
}

void SealedLoginKeyStore::Save(std::string_view key, const Value& value) {
    if (!IsLoginKey(key)) {
        inner_->Save(key, value);
        return;
    }
    // Refused rather than stored in the clear; whatever was stored before stays.
    if (!deviceKey_) {
        log::Error("Settings: the login key cannot be protected on this device; it was not stored");
        return;
    }
    std::string plain = Encode(value);
    auto sealed = deviceKey_->Seal(plain);
    sodium_memzero(plain.data(), plain.size());
    inner_->Save(key, Value(Bytes(sealed.begin(), sealed.end())));
}

void SealedLoginKeyStore::Erase(std::string_view key) { inner_->Erase(key); }

void SealedLoginKeyStore::EraseAll() { inner_->EraseAll(); }

std::vector<std::string> SealedLoginKeyStore::ListKeys() const {
    // The filter below unseals the login key through Load, so listing can log the warning too.
    auto keys = inner_->ListKeys();
    // A login key that cannot be unsealed is not there as far as the game knows.
    std::erase_if(keys, [this](const std::string& key) { return IsLoginKey(key) && !Load(key); });
    return keys;
}

void SealedLoginKeyStore::ForgetOverwritten() { inner_->ForgetOverwritten(); }

}  // namespace kovalt
