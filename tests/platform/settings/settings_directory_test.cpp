/*
 * Checks which directory is chosen for the settings from XDG_DATA_HOME and HOME. The tests change
 * the real environment of the process, so the fixture saves both variables when it is built and
 * puts them back in TearDown.
 */
#include "platform/settings/settings_directory.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace kovalt {
namespace {

class SettingsDirectoryTest : public ::testing::Test {
protected:
    void TearDown() override {
        Restore("XDG_DATA_HOME", dataHome);
        Restore("HOME", home);
    }

    // A null value removes the variable, which is not the same as setting it to an empty text; the
    // table has a row for each.
    static void Set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        // Copies the text, since the pointer from getenv may stop being valid once the variable is
        // changed.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Restore(const char* name, const std::optional<std::string>& value) {
        Set(name, value ? value->c_str() : nullptr);
    }

    std::optional<std::string> dataHome = Saved("XDG_DATA_HOME");
    std::optional<std::string> home = Saved("HOME");
};

TEST_F(SettingsDirectoryTest, FollowsTheDataHomeOrFallsBackToTheHomeDirectory) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    // The last three rows fall back to HOME because the data home is unset, empty or relative;
    // only an absolute path is used.
    const Case cases[] = {
        {"/srv/data", "/home/ana", "/srv/data/kovalt"},
        {nullptr, "/home/ana", "/home/ana/.local/share/kovalt"},
        {"", "/home/ana", "/home/ana/.local/share/kovalt"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/kovalt"},
    };
    for (const auto& c : cases) {
        Set("XDG_DATA_HOME", c.dataHome);
        Set("HOME", c.home);
        EXPECT_EQ(DefaultSettingsDirectory(), std::filesystem::path(c.expected))
            << (c.dataHome ? c.dataHome : "(unset)");
    }
}

}  // namespace
}  // namespace kovalt
