// One set of behaviours that every settings store must show.
#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/settings/device_settings_store.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/settings/sealed_login_key_store.h"
#include "platform/settings/sqlite_settings_store.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

// Each of these structs builds one kind of store under the same member name, so the fixture can
// create it without arguments.
struct MemoryStore {
    MemorySettingsStore store;
};

// The directory is declared first: it exists before the store opens in it and is removed only
// after the store has closed.
struct SqliteStore {
    testing::TempDirectory directory;
    SqliteSettingsStore store{directory.Path()};
};

// The key exists in memory only, which is enough because the wrapped store does not outlive the
// test either.
struct SealedMemoryStore {
    SealedLoginKeyStore store{DeviceKey::Ephemeral(), std::make_unique<MemorySettingsStore>()};
};

struct DeviceStore {
    testing::TempDirectory directory;
    DeviceSettingsStore store{directory.Path()};
};

bool LoggedWarningAbout(std::string_view key) {
    for (const auto& line : log::RecentLines()) {
        if (line.level == log::Level::Warning && line.text.find(key) != std::string::npos) {
            return true;
        }
    }
    return false;
}

template <typename Maker>
class SettingsStoreContractTest : public ::testing::Test {
protected:
    // Runs after the maker has built its store, so lines logged while opening are dropped as well.
    void SetUp() override { log::ClearRecentLines(); }

    // Returns the common interface, which keeps the tests from using anything that only one kind
    // of store offers.
    SettingsStore& Store() { return maker.store; }

    Maker maker;
};

struct StoreNames {
    template <typename Maker>
    static std::string GetName(int) {
        // Supplies the readable part of the test names. A type that is not listed here is shown as
        // Device, so a new kind of store needs its own line.
        if (std::is_same_v<Maker, MemoryStore>) return "Memory";
        if (std::is_same_v<Maker, SqliteStore>) return "Sqlite";
        if (std::is_same_v<Maker, SealedMemoryStore>) return "SealedMemory";
        return "Device";
    }
};

using Stores = ::testing::Types<MemoryStore, SqliteStore, SealedMemoryStore, DeviceStore>;
TYPED_TEST_SUITE(SettingsStoreContractTest, Stores, StoreNames);

TYPED_TEST(SettingsStoreContractTest, ValuesReadBackAsWritten) {
    // The base class depends on the type parameter, so its members are found only through this.
    auto& store = this->Store();
    const std::pair<const char*, int> numbers[] = {
        {"playerId", 42}, {"zero", 0}, {"lowest", INT_MIN}, {"highest", INT_MAX}};
    // The odd cases are deliberate: an empty value, text beyond ASCII, and nul bytes in both a key
    // and a value, whose length of 8 is given because a plain literal would stop at the nul. The
    // unicode literal is split because the letter e would otherwise be read as one more hex digit
    // of the escape before it.
    const std::pair<std::string, std::string> texts[] = {
        {"homebackgroundid", "S1T0_2048"},
        {"empty", ""},
        {"unicode",
         "Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x9a\xbe"},
        {std::string(1, '\0') + "odd key", std::string("with\0nul", 8)},
        {std::string(SettingsStore::LOGIN_KEY), "k3y-0f-the-pl4yer"},
    };
    for (auto [key, value] : numbers) {
        store.SetInt(key, value);
    }
    for (const auto& [key, value] : texts) {
        store.SetString(key, value);
    }

    // Reading starts only after everything is written, so keys that disturb each other would show.
    // The defaults differ from all stored values; otherwise a lost 0 or empty text would go
    // unnoticed.
    for (auto [key, value] : numbers) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key, 7), value) << key;
    }
    for (const auto& [key, value] : texts) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetString(key, "default"), value) << key;
    }
}

TYPED_TEST(SettingsStoreContractTest, MissingKeysGiveTheDefault) {
    auto& store = this->Store();

    EXPECT_FALSE(store.HasKey("lastlevel"));
    // Without a default from the caller, a missing number reads as 0 and a missing text as empty.
    EXPECT_EQ(store.GetInt("lastlevel"), 0);
    EXPECT_EQ(store.GetInt("lastlevel", 3), 3);
    EXPECT_EQ(store.GetString("sfxenabled"), "");
    EXPECT_EQ(store.GetString("sfxenabled", "True"), "True");
    EXPECT_EQ(store.GetString(SettingsStore::LOGIN_KEY), "");
}

TYPED_TEST(SettingsStoreContractTest, ReadingTheOtherTypeGivesTheDefaultWithAWarning) {
    auto& store = this->Store();
    store.SetString("seedsearnt", "12");
    store.SetInt("hassecondchance", 1);

    // The text "12" is not converted, although it looks like a number.
    EXPECT_EQ(store.GetInt("seedsearnt", -1), -1);
    EXPECT_TRUE(LoggedWarningAbout("seedsearnt"));
    EXPECT_EQ(store.GetString("hassecondchance", "false"), "false");
    EXPECT_TRUE(LoggedWarningAbout("hassecondchance"));
}

TYPED_TEST(SettingsStoreContractTest, WritingReplacesValueAndType) {
    auto& store = this->Store();
    // Goes from text to number and then from number to number. Only one entry may remain, so the
    // type is not part of what identifies a key.
    store.SetString("lockerroomcolor", "1");
    store.SetInt("lockerroomcolor", 2);
    store.SetInt("lockerroomcolor", 3);

    EXPECT_EQ(store.GetInt("lockerroomcolor"), 3);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"lockerroomcolor"});
}

TYPED_TEST(SettingsStoreContractTest, DeletingAKeyLeavesTheOthers) {
    auto& store = this->Store();
    store.SetInt("didstrikeout", 1);
    store.SetInt("lastlevel", 4);

    store.DeleteKey("didstrikeout");
    // Deleting a key that was never written must do nothing.
    store.DeleteKey("never-written");

    EXPECT_FALSE(store.HasKey("didstrikeout"));
    EXPECT_EQ(store.GetInt("lastlevel"), 4);
}

TYPED_TEST(SettingsStoreContractTest, DeleteAllErasesEveryKeyIncludingTheLoginKey) {
    auto& store = this->Store();
    store.SetInt("playerId", 42);
    // The login key takes its own path in the sealing stores, so it is checked separately after
    // DeleteAll.
    store.SetString(SettingsStore::LOGIN_KEY, "secret");
    store.SetString("careerinit", "true");

    store.DeleteAll();

    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(store.HasKey(SettingsStore::LOGIN_KEY));
    EXPECT_FALSE(store.HasKey("playerId"));
}

TYPED_TEST(SettingsStoreContractTest, KeysAreListedInOrder) {
    auto& store = this->Store();
    store.SetInt("playerId", 1);
    store.SetString(SettingsStore::LOGIN_KEY, "secret");
    store.SetString("agesubmitted", "x");

    // Written as playerId, banana, agesubmitted and listed alphabetically. The login key appears
    // under its plain name, since only its value is sealed.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"agesubmitted", "banana", "playerId"}));
}

TYPED_TEST(SettingsStoreContractTest, TheLoginKeyNeverReachesTheLog) {
    auto& store = this->Store();
    const std::string secret = "n3ver-l0gged-secret";
    store.SetString(SettingsStore::LOGIN_KEY, secret);
    store.GetInt(SettingsStore::LOGIN_KEY);  // a type mismatch logs a warning
    store.GetString(SettingsStore::LOGIN_KEY);

    // The mismatch above must have logged something; with an empty log the loop would pass without
    // checking anything.
    ASSERT_FALSE(log::RecentLines().empty());
    for (const auto& line : log::RecentLines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace kovalt
