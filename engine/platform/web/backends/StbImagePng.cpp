// PNG files in the browser through stb (libpng is not there).
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>

namespace engine {

bool Image::WritePng(const std::string& path) const {
    if (Empty()) {
        LogWarning("refusing to write an empty picture to " + path);
        return false;
    }
    // The last argument is the length of a row in bytes: four per pixel, with no padding.
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        LogWarning("cannot write " + path);
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The header is read first, so a picture over 16384 pixels a side is turned away before memory
    // is taken for its pixels.
    if (!stbi_info(path.c_str(), &w, &h, &channels) || w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    // Asking for 4 channels makes stb expand grey and RGB files to RGBA; `channels` still reports
    // the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    Image out(w, h);
    std::copy(data, data + size_t(w) * size_t(h) * 4u, out.Data());
    // stb owns its buffer, so it is freed once the pixels are copied.
    stbi_image_free(data);
    return out;
}

} // namespace engine
