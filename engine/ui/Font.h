#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A glyph rasterised at one pixel size: coverage bitmap plus metrics in whole pixels.
struct RasterGlyph {
    int width = 0, height = 0;
    int left = 0, top = 0; // bitmap offset from the pen: right, and up from the baseline
    float advance = 0;
    std::vector<unsigned char> coverage; // width * height, top row first
};

// Line metrics of a font at one pixel size.
struct FontMetrics {
    float ascender = 0, descender = 0, lineHeight = 0; // descender is positive downwards
};

// One TrueType face opened with FreeType. Glyphs are rasterised at the exact pixel size they are shown at,
// so text stays crisp at every window size.
class Font {
public:
    ~Font();
    // Nothing when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    // The game's rounded typeface from the system's font packages (Comfortaa, else Quicksand, else DejaVu Sans).
    static std::string DefaultPath();

    bool HasGlyph(char32_t cp) const;
    RasterGlyph Rasterize(char32_t cp, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize);

private:
    Font() = default;
    void SetSize(int pixelSize);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
