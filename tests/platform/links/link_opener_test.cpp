/*
 * Covers which addresses may be opened and how a program is started with one. The program is a
 * small script in a temporary directory that records its arguments beside itself. The tests read
 * that record, or check that there is none, and do so after waiting for the child process because
 * the script runs on its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/links/external_pages.h"
#include "platform/links/xdg_link_opener.h"
#include "tests/platform/settings/temp_directory.h"

namespace kovalt {
namespace {

TEST(LinkOpenerTest, OnlyAbsoluteHttpsAddressesAreOpenable) {
    // Besides other schemes, the refused addresses include ones with no host, ones with a space or
    // newline in them, and one whose leading dash a program could take for an option.
    struct Case {
        const char* address;
        bool openable;
    } cases[] = {{"https://kovalt.example/privacy", true},
                 {"https://kovalt.example", true},
                 {"http://kovalt.example", false},
                 {"file:///etc/passwd", false},
                 {"https://", false},
                 {"https:///path", false},
                 {"https://kovalt.example/a b", false},
                 {"https://kovalt.example/\n--help", false},
                 {"-https://kovalt.example", false}};
    for (const auto& c : cases) EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << c.address;
}

TEST(LinkOpenerTest, BuildPagesAreOpenable) {
    const auto& pages = BuildExternalPages();
    for (const auto& page :
         {pages.AppStorePage, pages.PrivacyPolicy, pages.TermsOfService, pages.GiveawayTerms, pages.ShopPage})
        EXPECT_TRUE(IsOpenableAddress(page)) << page;
}

// A stand-in for xdg-open that writes its arguments, one a line, to a file.
class XdgLinkOpenerTest : public ::testing::Test {
protected:
    XdgLinkOpenerTest() {
        script = dir.Path() / "fake-xdg-open";
        // The record is named after the script's own path. Each argument gets its own line, so an
        // address split in two would show up as two lines.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n";
        // The stream was a temporary and is closed by now, which matters because Linux refuses to
        // run a file that is still open for writing.
        chmod(script.c_str(), 0700);
    }
    std::string Arguments() const { return testing::ReadFile(script.string() + ".args"); }

    testing::TempDirectory dir;
    std::filesystem::path script;
};

TEST_F(XdgLinkOpenerTest, AddressReachesTheProgramAsOneArgumentWithoutAShell) {
    XdgLinkOpener opener(script.string());
    // A shell would end the command at the semicolon and expand the dollar parts; the record must
    // hold the text unchanged.
    std::string address = "https://kovalt.example/a;touch${IFS}pwned&b=$(id)";
    ASSERT_TRUE(opener.Open(address));
    // One child ended with status 0, and waiting for it also means that the record is complete.
    EXPECT_EQ(opener.WaitForChildren(), std::vector<int>{0});
    EXPECT_EQ(Arguments(), address + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
}

TEST_F(XdgLinkOpenerTest, RefusedAddressStartsNothing) {
    XdgLinkOpener opener(script.string());
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_TRUE(opener.WaitForChildren().empty());
    EXPECT_FALSE(std::filesystem::exists(script.string() + ".args"));
}

TEST_F(XdgLinkOpenerTest, MissingProgramIsReportedNotThrown) {
    XdgLinkOpener opener((dir.Path() / "no-such-program").string());
    EXPECT_FALSE(opener.Open("https://kovalt.example"));
}

}  // namespace
}  // namespace kovalt
