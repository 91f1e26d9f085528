/*
 * Decodes in two steps with libpng's simplified API: the header is read and checked first, then
 * the pixels are written into the sprite.
 */
#include "platform/assets/png_decoder.h"

#include <png.h>

#include <limits>

namespace kovalt {

namespace {

// Pictures larger than this are refused rather than decoded into gigabytes.
constexpr png_uint_32 MAX_SIDE = 8192;

}  // namespace

std::optional<Sprite> DecodePng(std::span<const std::uint8_t> bytes, std::string name, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    // Checked before the pixel buffer is allocated. The largest picture let through takes 8192 x
    // 8192 x 4 bytes, which is 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        error = "picture size out of range";
        png_image_free(&image);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which works from it: four bytes a pixel, so 2 x 3 pixels
    // need 24.
    image.format = PNG_FORMAT_RGBA;
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = static_cast<int>(image.width);
    sprite.height = static_cast<int>(image.height);
    sprite.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, sprite.rgba.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return sprite;
}

}  // namespace kovalt
