/*
 * Exercises PackageShelf, which keeps open packages under string keys and finds their files below
 * the data directory. Each test starts with an empty shelf and two one-sprite packages. Sprite
 * handles taken from a package serve as probes: they expire exactly when the shelf has let that
 * package go.
 */
#include "platform/assets/package_shelf.h"

#include <gtest/gtest.h>

#include "platform/assets/data_directory.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "tests/platform/assets/package_fixture.h"

namespace kovalt {
namespace {

using testing::PackageFixture;

class PackageShelfTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.Write("ui/first", {{"sprites/one.png", PackageFixture::Png(1, 1, 1)}});
        fixture.Write("ui/second", {{"sprites/two.png", PackageFixture::Png(1, 1, 2)}});
        // The root is static state, while each test has its own temporary directory, so it has to
        // be set again every time.
        DataDirectory::SetRoot(fixture.dir);
    }

    // Declared before shelf so that the shelf, and the packages it holds, are destroyed before the
    // directory is removed.
    PackageFixture fixture;
    PackageShelf shelf;
};

TEST_F(PackageShelfTest, OpensPackagesByDataDirectoryPath) {
    ASSERT_TRUE(shelf.Open("KEY", {"ui", "first"}));
    EXPECT_TRUE(shelf.IsOpen("KEY"));
    EXPECT_EQ(shelf.Get("KEY").File(), fixture.dir / "ui" / "first");
    EXPECT_FALSE(shelf.Get("KEY").GetSprite("one").expired());
}

TEST_F(PackageShelfTest, AKeyThatIsNotOpenIsAMissingKey) {
    EXPECT_THROW(shelf.Get("KEY"), KeyNotFoundError);
    EXPECT_THROW(shelf.Close("KEY"), KeyNotFoundError);
    // CloseIfOpen is the variant for callers that do not know whether the key is open.
    EXPECT_NO_THROW(shelf.CloseIfOpen("KEY"));
}

TEST_F(PackageShelfTest, OpeningAgainReplacesAndClosesTheEarlierPackage) {
    ASSERT_TRUE(shelf.Open("KEY", {"ui", "first"}));
    SpriteHandle one = shelf.Get("KEY").GetSprite("one");
    ASSERT_TRUE(shelf.Open("KEY", {"ui", "second"}));
    // Replacing under the same key expires handles from the first package, so callers must look
    // their assets up again.
    EXPECT_TRUE(one.expired());
    EXPECT_FALSE(shelf.Get("KEY").GetSprite("two").expired());
}

TEST_F(PackageShelfTest, AFailedOpenLeavesTheEarlierPackageInPlace) {
    ASSERT_TRUE(shelf.Open("KEY", {"ui", "first"}));
    SpriteHandle one = shelf.Get("KEY").GetSprite("one");
    log::ClearRecentLines();
    EXPECT_FALSE(shelf.Open("KEY", {"ui", "missing"}));
    // The new package has to open before the old one is dropped; closing first would expire this
    // handle.
    EXPECT_FALSE(one.expired());
    ASSERT_EQ(log::RecentLines().size(), 1u);
    EXPECT_EQ(log::RecentLines()[0].level, log::Level::Error);
    EXPECT_NE(log::RecentLines()[0].text.find((fixture.dir / "ui" / "missing").string()), std::string::npos);
}

TEST_F(PackageShelfTest, ClosingDestroysWhatWasTaken) {
    ASSERT_TRUE(shelf.Open("KEY", {"ui", "first"}));
    SpriteHandle one = shelf.Get("KEY").GetSprite("one");
    shelf.Close("KEY");
    EXPECT_TRUE(one.expired());
    EXPECT_FALSE(shelf.IsOpen("KEY"));
}

}  // namespace
}  // namespace kovalt
