/*
 * Feeds DecodeWav one valid file and a set of damaged ones, all derived from the fixture's 44-byte
 * header layout.
 */
#include "platform/assets/wav_decoder.h"

#include <gtest/gtest.h>

#include "tests/platform/assets/package_fixture.h"

namespace kovalt {
namespace {

using testing::PackageFixture;

TEST(WavDecoderTest, ReadsSixteenBitPcm) {
    std::string error;
    // Zero and both ends of the 16-bit range show that signs and extremes survive.
    auto clip = DecodeWav(PackageFixture::Wav({0, 32767, -32768}, 8000), "x", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{0, 32767, -32768}));
}

TEST(WavDecoderTest, RefusesMalformedFilesWithAReason) {
    const auto good = PackageFixture::Wav({1, 2, 3, 4});
    auto truncated = good;
    truncated.resize(good.size() - 3);
    auto eightBit = good;
    // Offset 34 holds the bits per sample; offset 20, changed below, holds the format code, which
    // is 1 for PCM.
    eightBit[34] = 8;
    auto compressed = good;
    compressed[20] = 3;
    auto oversizedChunk = good;
    oversizedChunk[40] = 0xff;
    // With the byte at 40, the little-endian data size becomes 0x7f0000ff, far beyond the 8 bytes
    // present. The last case, cut at 36, ends before the data chunk begins.
    oversizedChunk[43] = 0x7f;
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'R', 'I', 'F', 'F'},
        truncated,
        eightBit,
        compressed,
        oversizedChunk,
        std::vector<std::uint8_t>(good.begin(), good.begin() + 36),
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::string error;
        EXPECT_FALSE(DecodeWav(cases[i], "x", error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
}

}  // namespace
}  // namespace kovalt
