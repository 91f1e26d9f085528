/*
 * Checks how a sponsor's picture and words get from the operator's files onto the card. The text
 * rules are tried first on plain bytes, then the reading of real files from a temporary directory,
 * and last the built scene with and without a sponsor. Refusals come back as an empty optional
 * with a message, and the tests check both halves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/jumbo/sponsor_card.h"
#include "tests/game/jumbo/jumbo_fixture.h"

namespace kovalt {
namespace {

// A 2 by 1 picture: one red pixel, one blue.
const std::vector<std::uint8_t> kTinyPng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0xff, 0x01, 0x0f, 0xf9, 0x03,
    0xfd, 0x85, 0x11, 0x99, 0x76, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The input is a std::string rather than a C string so that a case can hold a zero byte.
struct TextCase {
    const char* name;
    std::string bytes;
    std::optional<std::string> shown;  // none: refused
};

TEST(SponsorText, TheCardTakesShortCleanUtf8AndRefusesTheRest) {
    const std::string longest(MAX_SPONSOR_CHARACTERS, 'x');
    std::string longestAccented;
    // The string ends up with twice as many bytes as the limit has characters, so a limit that
    // counted bytes would refuse it.
    for (std::size_t i = 0; i < MAX_SPONSOR_CHARACTERS; ++i) longestAccented += "\xC3\xA9";  // é, two bytes each
    // The zero-byte case passes its length, 8, because a string made from the bare literal would
    // stop at "Hot". The overlong slash packs 0x2F into two bytes where one is the only valid
    // form, and the surrogate's three bytes spell U+D800, which UTF-8 does not allow; both must be
    // refused although their bits can be unpacked.
    const std::vector<TextCase> cases{
        {"plain", "Hot dogs at gate 4", "Hot dogs at gate 4"},
        {"ends trimmed", "\n  Hot dogs  \n\n", "Hot dogs"},
        {"windows line ends and a byte-order mark",
         "\xEF\xBB\xBF"
         "Hot dogs\r\nGate 4\r\n",
         "Hot dogs\nGate 4"},
        {"tabs become spaces", "Hot\tdogs", "Hot dogs"},
        {"three lines", "a\nb\nc", "a\nb\nc"},
        {"letters of any script", "Caf\xC3\xA9 \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8C\xAD",
         "Caf\xC3\xA9 \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8C\xAD"},
        {"the longest", longest, longest},
        {"the longest counted in characters, not bytes", longestAccented, longestAccented},
        {"one character too many", longest + "x", std::nullopt},
        {"four lines", "a\nb\nc\nd", std::nullopt},
        {"empty", "", std::nullopt},
        {"only blanks", " \n\t ", std::nullopt},
        {"a control character", std::string("Hot\x1b[2Jdogs"), std::nullopt},
        {"a zero byte", std::string("Hot\0dogs", 8), std::nullopt},
        {"not UTF-8 (Latin-1)", "Caf\xE9", std::nullopt},
        {"a cut sequence", "Caf\xC3", std::nullopt},
        {"an overlong slash", "\xC0\xAF", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", std::nullopt},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a message from one refused case cannot be mistaken for the
        // next one's. The message must be empty exactly when a text is returned.
        std::string error;
        auto shown = SponsorTextFrom(c.bytes, error);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(error.empty(), c.shown.has_value()) << c.name << ": " << error;
    }
}

// Gives a test a directory of its own, with the test's name in its path, and removes it with its
// contents afterwards. The path is a member with an initializer, so it is ready before the
// constructor's body creates the directory.
class SponsorFiles : public ::testing::Test {
protected:
    SponsorFiles() { std::filesystem::create_directories(dir); }
    ~SponsorFiles() override { std::filesystem::remove_all(dir); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        auto path = dir / name;
        // Binary mode keeps line ends and picture bytes as given on every platform. The stream is
        // a temporary, so the file is closed by the end of this statement and can be read once the
        // path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // Built from iterators, so zero bytes inside a picture do not cut it short.
        return Write(name, std::string(bytes.begin(), bytes.end()));
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("kovalt-sponsor-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SponsorFiles, ThePictureAndTheWordsComeFromTheOperatorsFiles) {
    std::string error;
    auto sponsor = ReadSponsorCard({Write("card.png", kTinyPng), Write("card.txt", "Hot dogs at gate 4\n")}, error);
    ASSERT_TRUE(sponsor) << error;
    ASSERT_TRUE(sponsor->picture);
    EXPECT_EQ(sponsor->picture->width, 2);
    EXPECT_EQ(sponsor->picture->height, 1);
    EXPECT_EQ(sponsor->picture->name, "sponsor:card.png");
    EXPECT_EQ(sponsor->text, "Hot dogs at gate 4");

    // Giving no files is no error: the result is a card with neither picture nor words, which is
    // different from the empty optional of a refusal.
    auto nothing = ReadSponsorCard({}, error);
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(nothing->picture);
    EXPECT_FALSE(nothing->text);
}

TEST_F(SponsorFiles, AFileThatCannotServeIsRefusedWithItsNameAndWhy) {
    struct Case {
        SponsorCardFiles files;
        std::string reason;
    };
    const auto png = Write("card.png", kTinyPng);
    // The second case pairs a good picture with bad text, so one usable file does not save the
    // card. For the missing file just the name and colon are compared, leaving the rest of the
    // message open.
    const std::vector<Case> cases{
        {{Write("text.png", "not a picture"), {}}, "text.png: not a PNG picture"},
        {{png, Write("latin1.txt", "Caf\xE9")}, "latin1.txt: not UTF-8 text"},
        {{{}, Write("huge.txt", std::string(5000, 'x'))}, "huge.txt: too big"},
        {{dir / "missing.png", {}}, "missing.png: "},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadSponsorCard(c.files, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

class SponsorScreen : public testing::JumboFixture {
protected:
    // Static because it supplies the argument for the base class's constructor and so runs before
    // the fixture exists. One pixel needs four bytes, red, green, blue and alpha.
    static JumboSponsor Given() {
        auto picture = std::make_shared<Sprite>();
        picture->name = "sponsor:card.png";
        picture->width = picture->height = 1;
        picture->rgba = {255, 0, 0, 255};
        return {picture, "Hot dogs at gate 4"};
    }
    SponsorScreen() : JumboFixture(Given()) {}
};

TEST_F(SponsorScreen, TheCardShowsTheOperatorsPictureAndWords) {
    EXPECT_EQ(screens.sponsorPicture->SpriteName(), "sponsor:card.png");
    EXPECT_EQ(screens.sponsorText->text, "Hot dogs at gate 4");
    // The path shows that this picture is the one on the Ad screen's card.
    EXPECT_EQ(screens.sponsorPicture->Owner().Path(), "KovaltJumbo/Screens/Ad/Card/Picture");
}

class DefaultSponsorScreen : public testing::JumboFixture {};

TEST_F(DefaultSponsorScreen, WithoutTheOperatorsFilesTheCardIsThePackagesAndTheDefaultWords) {
    // The picture's name depends on the data packages, so it is checked only where they are built;
    // the default words are a constant in the code and are checked either way.
    if (PackagesBuilt()) {
        EXPECT_EQ(screens.sponsorPicture->SpriteName(), "sponsor-card");
    }
    EXPECT_EQ(screens.sponsorText->text, JumboScene::DEFAULT_SPONSOR_TEXT);
}

}  // namespace
}  // namespace kovalt
