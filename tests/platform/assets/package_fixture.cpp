/*
 * Makes the test assets in memory and zips them into a temporary directory that lives as long as
 * the fixture. Png and Wav return complete encoded files as bytes, and Write stores such byte
 * lists as entries. Failures throw, so a test does not go on with a half-made package.
 */
#include "tests/platform/assets/package_fixture.h"

#include <png.h>
#include <unistd.h>
#include <zip.h>

#include <stdexcept>

namespace kovalt::testing {

PackageFixture::PackageFixture() {
    // The process id and the object's address keep fixtures alive at the same time, in one process
    // or several, out of each other's directories.
    dir = std::filesystem::temp_directory_path() / ("kovalt-assets-test-" + std::to_string(getpid()) + "-" +
                                                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir);
}

PackageFixture::~PackageFixture() { std::filesystem::remove_all(dir); }

std::vector<std::uint8_t> PackageFixture::Png(int width, int height, std::uint8_t red) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 3] = 255;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this call just reports the size needed; the second call does the
    // writing.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write a test PNG");
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> PackageFixture::Wav(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    // Two bytes per sample: three samples give 6 here and a RIFF size of 36 + 6 = 42, which leaves
    // out the first 8 bytes of the file.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second for one channel of 16-bit samples, so 22050 becomes 44100.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(bytes);
    for (auto s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

std::filesystem::path PackageFixture::Write(
    const std::string& name, const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries) const {
    const auto file = dir / name;
    std::filesystem::create_directories(file.parent_path());
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) throw std::runtime_error("cannot create a test package");
    for (const auto& [path, bytes] : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it during zip_close, so
        // entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a test package");
    return file;
}

}  // namespace kovalt::testing
