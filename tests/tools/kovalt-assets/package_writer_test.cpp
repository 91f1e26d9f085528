/*
 * Builds one small package with a sprite, a clip and an animation, and checks it from two sides.
 * Sample makes the same content on each call, WritePackage puts it on disk, and the tests then
 * compare raw bytes or open the result with AssetPackage. The fixture gives each test a root
 * folder and removes it afterwards.
 */
#include "tools/kovalt-assets/core/package_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/assets/asset_package.h"
#include "tools/kovalt-assets/core/surface.h"
#include "tools/kovalt-assets/core/wav_encoder.h"

namespace kovalt::assets {
namespace {

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PackageContent Sample() {
    Surface red = MakeSurface(8, 4);
    {
        // The block ends the canvas before the surface is encoded below.
        Canvas cr(red);
        cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
        cairo_paint(cr);
    }
    PackageContent content("ui/sample");
    content.AddSprite("red", EncodePng(red));
    content.AddClip("beep", EncodeWav({0, 1000, -1000, 0}, 22050, 1));
    // Two pictures with the order 0, 0, 1 make three steps, the first two sharing a picture.
    content.AddAnimation("spin", 30, {EncodePng(red), EncodePng(MakeSurface(8, 4))}, {0, 0, 1});
    return content;
}

class PackageWriterTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("kovalt-writer-" + std::to_string(getpid()));
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(PackageWriterTest, TheSameContentAlwaysGivesTheSameBytes) {
    WritePackage(root / "a", Sample());
    WritePackage(root / "b", Sample());
    const auto first = ReadAll(root / "a" / "ui" / "sample");
    // Two missing files would also compare equal, so this rules that out first.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, ReadAll(root / "b" / "ui" / "sample"));
}

TEST_F(PackageWriterTest, TheGamesReaderFindsEveryAsset) {
    const auto size = WritePackage(root, Sample());
    EXPECT_EQ(size, std::filesystem::file_size(root / "ui" / "sample"));
    auto package = kovalt::AssetPackage::Open(root / "ui" / "sample").package;
    const auto red = package->GetSprite("red").lock();
    ASSERT_TRUE(red);
    EXPECT_EQ(red->width, 8);
    // Straight alpha comes back out of Cairo's premultiplied pixels.
    EXPECT_EQ(red->rgba[0], 255);
    // Half alpha is 127.5 of 255 and may land on 127 or 128.
    EXPECT_NEAR(red->rgba[3], 128, 1);
    const auto beep = package->GetClip("beep").lock();
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->samples, (std::vector<std::int16_t>{0, 1000, -1000, 0}));
    const auto spin = package->GetAnimation("spin").lock();
    ASSERT_TRUE(spin);
    ASSERT_EQ(spin->frames.size(), 3u);
    EXPECT_EQ(spin->frames[0], spin->frames[1]);
    EXPECT_FLOAT_EQ(spin->frameRate, 30);
}

}  // namespace
}  // namespace kovalt::assets
