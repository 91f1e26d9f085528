/*
 * Checks the layer that seals the login key on its way into the store it wraps. Each test keeps a
 * reference to the wrapped store, taken before the layer becomes its owner, and compares what the
 * layer returns with what the store below really holds. The object stays in place when its pointer
 * is moved, so the reference is good for as long as the layer lives.
 */
#include "platform/settings/sealed_login_key_store.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/settings/memory_settings_store.h"

namespace kovalt {
namespace {

const std::string SECRET = "l4yer-l0g1n-k3y";

bool Holds(const SettingsStore::Value& value, const std::string& text) {
    if (const auto* plain = std::get_if<std::string>(&value)) return plain->find(text) != std::string::npos;
    // Sealed values are raw bytes and are searched as such. A value that is neither text nor bytes
    // makes std::get throw, which fails the test.
    const auto& bytes = std::get<SettingsStore::Bytes>(value);
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// The layer works over any store: here one in memory, which then holds the
// login key only sealed and every other value as it was given.
TEST(SealedLoginKeyStore, TheStoreBelowHoldsTheLoginKeyOnlySealed) {
    auto memory = std::make_unique<MemorySettingsStore>();
    const SettingsStore& below = *memory;
    SealedLoginKeyStore store(DeviceKey::Ephemeral(), std::move(memory));

    store.SetString(SettingsStore::LOGIN_KEY, SECRET);
    // The same text under another name stays readable below, so sealing depends on the key's name
    // and not on the value.
    store.SetString("playerName", SECRET);

    auto sealed = below.Get(SettingsStore::LOGIN_KEY);
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(std::holds_alternative<SettingsStore::Bytes>(*sealed));
    EXPECT_FALSE(Holds(*sealed, SECRET));
    EXPECT_EQ(store.GetString(SettingsStore::LOGIN_KEY), SECRET);
    EXPECT_EQ(below.GetString("playerName"), SECRET);
}

TEST(SealedLoginKeyStore, AClearLoginKeyBelowIsSealedWhenTheLayerOpens) {
    auto memory = std::make_unique<MemorySettingsStore>();
    memory->SetString(SettingsStore::LOGIN_KEY, SECRET);
    const SettingsStore& below = *memory;
    // Cleared before the layer is built, because the expected warning is logged while it opens.
    log::ClearRecentLines();
    SealedLoginKeyStore store(DeviceKey::Ephemeral(), std::move(memory));

    EXPECT_FALSE(Holds(*below.Get(SettingsStore::LOGIN_KEY), SECRET));
    EXPECT_EQ(store.GetString(SettingsStore::LOGIN_KEY), SECRET);
    ASSERT_FALSE(log::RecentLines().empty());
    EXPECT_EQ(log::RecentLines()[0].level, log::Level::Warning);
}

TEST(SealedLoginKeyStore, WithoutADeviceKeyTheLoginKeyIsNotStoredAtAll) {
    auto memory = std::make_unique<MemorySettingsStore>();
    const SettingsStore& below = *memory;
    SealedLoginKeyStore store(std::nullopt, std::move(memory));
    // Cleared after the layer is built, so the single line expected below comes from the refused
    // write alone.
    log::ClearRecentLines();

    store.SetString(SettingsStore::LOGIN_KEY, SECRET);
    store.SetInt("playerId", 7);

    EXPECT_FALSE(below.HasKey(SettingsStore::LOGIN_KEY));
    EXPECT_FALSE(store.HasKey(SettingsStore::LOGIN_KEY));
    EXPECT_EQ(store.GetInt("playerId"), 7);
    ASSERT_EQ(log::RecentLines().size(), 1u);
    EXPECT_EQ(log::RecentLines()[0].level, log::Level::Error);
    EXPECT_EQ(log::RecentLines()[0].text.find(SECRET), std::string::npos);
}

}  // namespace
}  // namespace kovalt
