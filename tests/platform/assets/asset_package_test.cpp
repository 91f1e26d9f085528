/*
 * Packs a small zip for each test and reads it back through AssetPackage, checking what opening,
 * looking up, listing and closing promise. A test opens the file, asks for assets by bare name
 * ("alpha" for sprites/alpha.png) and gets weak handles that it must lock before reading. Two
 * entries are unreadable on purpose, so decoding failures can be told apart from opening failures.
 * The last tests damage the archive itself and check whether Open or the later lookup notices.
 */
#include "platform/assets/asset_package.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/log.h"
#include "tests/platform/assets/package_fixture.h"

namespace kovalt {
namespace {

using testing::PackageFixture;

// Builds the JSON by hand: {"a", "b"} gives a frames list of "a", "b". Names go in unescaped, so
// they must not contain quotes or backslashes.
std::string Manifest(const std::vector<std::string>& frames) {
    std::string text = R"({"frameRate": 24, "frames": [)";
    // The separator goes before each name except the first, which keeps the list valid JSON and
    // leaves an empty list as [].
    for (std::size_t i = 0; i < frames.size(); ++i) text += (i ? ", \"" : "\"") + frames[i] + "\"";
    return text + "]}";
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class AssetPackageTest : public ::testing::Test {
protected:
    // Must stay declared above file, whose initializer calls it. Being destroyed later, it also
    // removes the directory after everything else here is done.
    PackageFixture fixture;
    // zeta is written before alpha so that package order and alphabetical order differ. The spin
    // manifest names its first picture twice to make a held pose, and hole points at a picture
    // that was not packed.
    std::filesystem::path file = fixture.Write(
        "pack",
        {{"sprites/zeta.png", PackageFixture::Png(4, 2, 10)},
         {"sprites/alpha.png", PackageFixture::Png(3, 3, 20)},
         {"clips/call.wav", PackageFixture::Wav({1, -2, 3})},
         {"frames/spin/0.png", PackageFixture::Png(2, 2, 30)},
         {"frames/spin/1.png", PackageFixture::Png(2, 2, 40)},
         {"animations/spin.json", Bytes(Manifest({"frames/spin/0.png", "frames/spin/0.png", "frames/spin/1.png"}))},
         {"sprites/broken.png", Bytes("not a picture")},
         {"animations/hole.json", Bytes(Manifest({"frames/none.png"}))},
         {"readme.txt", Bytes("ignored")}});
};

TEST_F(AssetPackageTest, OpeningReadsTheIndexOnlyAndListsNamesInPackageOrder) {
    auto package = AssetPackage::Open(file).package;
    EXPECT_EQ(package->DecodedCount(), 0u);
    // broken is listed although it cannot be decoded, because names come from the index and no
    // content has been read yet.
    EXPECT_EQ(package->SpriteNames(), (std::vector<std::string>{"zeta", "alpha", "broken"}));
    EXPECT_EQ(package->ClipNames(), (std::vector<std::string>{"call"}));
    EXPECT_EQ(package->AnimationNames(), (std::vector<std::string>{"spin", "hole"}));
}

TEST_F(AssetPackageTest, AnAssetDecodesOnFirstLookupAndIsCached) {
    auto package = AssetPackage::Open(file).package;
    auto first = package->GetSprite("alpha").lock();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "alpha");
    EXPECT_EQ(first->width, 3);
    EXPECT_EQ(first->height, 3);
    // 3 x 3 pixels at 4 bytes each make 36 bytes; byte 0 is the red given to Png and byte 3 the
    // opaque alpha.
    EXPECT_EQ(first->rgba.size(), 36u);
    EXPECT_EQ(first->rgba[0], 20);
    EXPECT_EQ(first->rgba[3], 255);
    EXPECT_EQ(package->DecodedCount(), 1u);
    // Compares pointers, not pixels: the second lookup has to return the same object, and the
    // count stays at 1.
    EXPECT_EQ(package->GetSprite("alpha").lock(), first);
    EXPECT_EQ(package->DecodedCount(), 1u);

    auto clip = package->GetClip("call").lock();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -2, 3}));
    EXPECT_EQ(clip->sampleRate, 22050);
}

TEST_F(AssetPackageTest, MissingNamesAndOtherKindsFindNothing) {
    auto package = AssetPackage::Open(file).package;
    EXPECT_TRUE(package->GetSprite("nope").expired());
    // Each kind has its own set of names, so a clip's name finds no sprite and a sprite's name
    // finds no clip.
    EXPECT_TRUE(package->GetSprite("call").expired());
    EXPECT_TRUE(package->GetClip("alpha").expired());
    EXPECT_TRUE(package->GetAnimation("readme").expired());
}

TEST_F(AssetPackageTest, ListingReturnsEveryReadablePictureInPackageOrder) {
    auto package = AssetPackage::Open(file).package;
    std::vector<std::string> names;
    // The locked pointer is used unchecked, which relies on the listing leaving out pictures that
    // failed to decode instead of returning empty handles for them.
    for (const auto& sprite : package->GetAllSprites()) names.push_back(sprite.lock()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha"}));
}

TEST_F(AssetPackageTest, AnimationFramesFollowTheManifestAndShareHeldPoses) {
    auto package = AssetPackage::Open(file).package;
    auto spin = package->GetAnimation("spin").lock();
    ASSERT_TRUE(spin);
    EXPECT_FLOAT_EQ(spin->frameRate, 24.0f);
    ASSERT_EQ(spin->frames.size(), 3u);
    // Frames are compared by address: the repeated name yields one shared picture, while the third
    // frame is a different one with red 40.
    EXPECT_EQ(spin->frames[0], spin->frames[1]);
    EXPECT_NE(spin->frames[1], spin->frames[2]);
    EXPECT_EQ(spin->frames[2]->rgba[0], 40);
}

TEST_F(AssetPackageTest, ClosingThePackageLeavesEveryHandleEmpty) {
    auto package = AssetPackage::Open(file).package;
    SpriteHandle sprite = package->GetSprite("zeta");
    PitchAnimationHandle spin = package->GetAnimation("spin");
    AudioClipHandle clip = package->GetClip("call");
    // Shows the handle was live beforehand, so its expiry below comes from the reset. Keeping a
    // lock() result in a variable here would hold the sprite alive and break the test.
    ASSERT_FALSE(sprite.expired());
    package.reset();
    EXPECT_TRUE(sprite.expired());
    EXPECT_TRUE(spin.expired());
    EXPECT_TRUE(clip.expired());
}

TEST_F(AssetPackageTest, ACorruptAssetIsLoggedWithTheFileAndFindsNothing) {
    auto package = AssetPackage::Open(file).package;
    // Drops lines logged earlier, so the count of two below covers just these lookups.
    log::ClearRecentLines();
    EXPECT_TRUE(package->GetSprite("broken").expired());
    EXPECT_TRUE(package->GetAnimation("hole").expired());
    const auto lines = log::RecentLines();
    // One warning per failed lookup, in lookup order, which is why the first line has to mention
    // broken.
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, log::Level::Warning);
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
    }
    EXPECT_NE(lines[0].text.find("broken"), std::string::npos);
}

TEST_F(AssetPackageTest, MissingTruncatedOrForeignFilesFailNamingTheFile) {
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    const auto truncated = fixture.dir / "truncated";
    // A zip's directory sits at its end, so keeping the first half loses it. The temporary stream
    // closes at the end of the statement, so the data is on disk before Open reads it.
    std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    const auto foreign = fixture.dir / "foreign";
    std::ofstream(foreign, std::ios::binary) << "just some text, not an archive";
    const auto empty = fixture.dir / "empty";
    std::ofstream(empty, std::ios::binary) << "";

    for (const auto& bad : {fixture.dir / "absent", truncated, foreign, empty}) {
        auto opened = AssetPackage::Open(bad);
        EXPECT_FALSE(opened) << "opened " << bad;
        EXPECT_FALSE(opened.package);
        // The error has to carry the path, so a failure can be traced to its file from the message
        // alone.
        EXPECT_NE(opened.error.find(bad.string()), std::string::npos) << opened.error;
    }
}

TEST_F(AssetPackageTest, AFlippedByteInsideAnEntryIsCaughtByItsChecksum) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The first entry's data starts after its local header (30 bytes and its name).
    const std::size_t at = 30 + std::string("sprites/zeta.png").size() + 20;
    // The offset is 30 + 16 + 20 = 66, inside the first entry's data. XOR with a nonzero value is
    // certain to change the byte, and the length stays the same, so the index still matches.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    const auto damaged = fixture.dir / "damaged";
    std::ofstream(damaged, std::ios::binary) << bytes;
    auto package = AssetPackage::Open(damaged).package;
    EXPECT_TRUE(package->GetSprite("zeta").expired());
    // Damage stays local: the package opens and its other entries still decode.
    EXPECT_FALSE(package->GetSprite("alpha").expired());
}

}  // namespace
}  // namespace kovalt
