#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels on the CPU: icons, glyphs, screenshots and procedural pictures before they reach the GPU.
class Image {
public:
    Image() = default;
    // A width x height picture filled with one colour (0xRRGGBBAA).
    Image(int width, int height, std::uint32_t rgba = 0x00000000u);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Row-major, top row first, four bytes R, G, B, A per pixel.
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }
    std::size_t ByteSize() const { return pixels_.size(); }

    // Pixel as 0xRRGGBBAA; out-of-range reads give 0.
    std::uint32_t GetPixel(int x, int y) const;
    // Out-of-range writes are ignored.
    void SetPixel(int x, int y, std::uint32_t rgba);
    // Source-over blend of a colour with coverage 0..1 (used when drawing shapes into pictures).
    void BlendPixel(int x, int y, std::uint32_t rgba, float coverage = 1.0f);
    void Fill(std::uint32_t rgba);

    // Mirrors the rows (GL read-back is bottom row first).
    void FlipVertical();
    // Copies src into this picture at (x, y), blending by src alpha.
    void Blit(const Image& src, int x, int y);
    // Resamples bilinearly to a new size (icons are scaled to their slot).
    Image Resized(int width, int height) const;

    // Counts the distinct colours, capped at `cap` (a blank frame has one).
    int CountColours(int cap = 1024) const;

    // Writes an 8-bit RGBA PNG. Returns false (and logs) when the file cannot be written.
    bool WritePng(const std::string& path) const;
    // Reads any PNG libpng understands as RGBA8; nothing when the file is missing or corrupt.
    static std::optional<Image> LoadPng(const std::string& path);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
