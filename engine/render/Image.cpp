/*
 * Stores, draws on, scales and inspects CPU pictures held as one tightly packed byte array.
 * Colours are passed as 0xRRGGBBAA integers and split into R, G, B, A bytes by shifting, so the
 * layout does not depend on the machine's byte order. Pixel (x, y) starts at byte (y * width + x)
 * * 4, a formula the pixel methods and Resized share. Alpha is stored straight, not premultiplied,
 * so blending and resampling weight colours by alpha and divide it out again.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

// Negative sizes become 0, giving an empty picture. The size of pixels_ is computed from width_
// and height_, so those must stay declared before it in the class.
Image::Image(int width, int height, std::uint32_t rgba)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u) {
    Fill(rgba);
}

std::uint32_t Image::GetPixel(int x, int y) const {
    // The 0 returned here equals a transparent black pixel, so callers cannot tell the two apart.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Image::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    p[0] = static_cast<std::uint8_t>(rgba >> 24);
    p[1] = static_cast<std::uint8_t>(rgba >> 16);
    p[2] = static_cast<std::uint8_t>(rgba >> 8);
    p[3] = static_cast<std::uint8_t>(rgba);
}

void Image::BlendPixel(int x, int y, std::uint32_t rgba, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    const float sa = (static_cast<float>(rgba & 0xFFu) / 255.0f) * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    const float da = p[3] / 255.0f;
    // Opaque red at coverage 0.5 over opaque blue gives sa 0.5, da 1 and oa 1, so red and blue
    // both come to 127.5 and round to 128. Dividing by oa below brings the weighted sum back to
    // straight alpha.
    const float oa = sa + da * (1.0f - sa);
    const float src[3] = {float((rgba >> 24) & 0xFFu), float((rgba >> 16) & 0xFFu), float((rgba >> 8) & 0xFFu)};
    for (int c = 0; c < 3; ++c) {
        const float v = oa > 0.0f ? (src[c] * sa + p[c] * da * (1.0f - sa)) / oa : 0.0f;
        p[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    p[3] = static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255.0f), 0L, 255L));
}

void Image::Fill(std::uint32_t rgba) {
    for (std::size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = static_cast<std::uint8_t>(rgba >> 24);
        pixels_[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        pixels_[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        pixels_[i + 3] = static_cast<std::uint8_t>(rgba);
    }
}

void Image::FlipVertical() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4u;
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
}

// Relies on BlendPixel to drop pixels outside this picture, so x and y may be negative and src may
// overhang. Fully transparent source pixels leave the target unchanged.
void Image::Blit(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) BlendPixel(x + sx, y + sy, src.GetPixel(sx, sy));
}

Image Image::Resized(int width, int height) const {
    Image out(width, height);
    if (Empty() || out.Empty()) return out;
    // Premultiplied bilinear sampling so transparent edges do not bleed dark fringes.
    for (int y = 0; y < height; ++y) {
        // Pixel centres are mapped, hence the two halves. Going from 2 rows to 4, row 1 gives 1.5
        // * 2 / 4 - 0.5 = 0.25, which is three quarters of row 0 and one quarter of row 1. Row 0
        // gives -0.25, clamped to 0.
        const float fy =
            std::clamp((static_cast<float>(y) + 0.5f) * static_cast<float>(height_) / static_cast<float>(height) - 0.5f,
                       0.0f, static_cast<float>(height_ - 1));
        const int y0 = static_cast<int>(fy);
        const int y1 = std::min(y0 + 1, height_ - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < width; ++x) {
            const float fx = std::clamp(
                (static_cast<float>(x) + 0.5f) * static_cast<float>(width_) / static_cast<float>(width) - 0.5f, 0.0f,
                static_cast<float>(width_ - 1));
            const int x0 = static_cast<int>(fx);
            const int x1 = std::min(x0 + 1, width_ - 1);
            const float tx = fx - static_cast<float>(x0);
            float acc[4] = {0, 0, 0, 0};
            const int xs[2] = {x0, x1};
            const int ys[2] = {y0, y1};
            const float wx[2] = {1.0f - tx, tx};
            const float wy[2] = {1.0f - ty, ty};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(ys[j]) * width_ + xs[i]) * 4u];
                    const float w = wx[i] * wy[j];
                    const float a = p[3] / 255.0f;
                    acc[0] += p[0] * a * w;
                    acc[1] += p[1] * a * w;
                    acc[2] += p[2] * a * w;
                    acc[3] += a * w;
                }
            std::uint8_t* o = &out.pixels_[(static_cast<std::size_t>(y) * width + x) * 4u];
            // Dividing by the summed alpha undoes the premultiplication; where that sum is zero
            // the pixel becomes transparent black.
            for (int c = 0; c < 3; ++c)
                o[c] =
                    static_cast<std::uint8_t>(acc[3] > 0.0f ? std::clamp(std::lround(acc[c] / acc[3]), 0L, 255L) : 0L);
            o[3] = static_cast<std::uint8_t>(std::clamp(std::lround(acc[3] * 255.0f), 0L, 255L));
        }
    }
    return out;
}

int Image::CountColours(int cap) const {
    std::unordered_set<std::uint32_t> seen;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            seen.insert(GetPixel(x, y));
            // A result equal to cap means at least that many colours; stopping here also bounds
            // the set.
            if (static_cast<int>(seen.size()) >= cap) return cap;
        }
    return static_cast<int>(seen.size());
}

} // namespace engine
