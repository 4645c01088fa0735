#pragma once

namespace engine {

// The size of what the game is drawn on: the window's drawable in pixels (or the off-screen picture).
// The UI scales its canvas from it and touch input maps to it.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Drawable pixels per logical point (2 on a high-DPI display).
    static float pixelRatio() { return pixelRatio_; }
    static void Set(int width, int height, float pixelRatio = 1.0f) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
        pixelRatio_ = pixelRatio > 0.0f ? pixelRatio : 1.0f;
    }

    // The size of off-screen pictures when no window is open: 9:19.5 like the reference phone.
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 1170;

private:
    static inline int width_ = kHeadlessWidth;
    static inline int height_ = kHeadlessHeight;
    static inline float pixelRatio_ = 1.0f;
};

} // namespace engine
