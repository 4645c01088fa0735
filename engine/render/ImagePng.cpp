// PNG files through libpng: the pictures the game writes (screenshots) and reads back.
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <png.h>

namespace engine {

bool Image::WritePng(const std::string& path) const {
    if (Empty()) {
        LogWarning("refusing to write an empty picture to " + path);
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    // The second 0 is the row stride and tells libpng the rows are tightly packed, as they are in
    // pixels_; the first skips conversion to 8 bits.
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels_.data(), 0, nullptr)) {
        LogWarning("cannot write " + path + ": " + png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Checked before the buffer is allocated: at the 16384 limit a picture already takes 16384 *
    // 16384 * 4 bytes, or 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Set after the header read, because that call fills in the file's own format. libpng then
    // converts to RGBA8 while reading, matching the buffer Image allocates.
    png.format = PNG_FORMAT_RGBA;
    Image out(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, out.Data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return out;
}

} // namespace engine
