#pragma once
#include "engine/render/Image.h"
#include "engine/render/TextureHandle.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// How a texture is sampled on the GPU.
struct TextureOptions {
    bool smooth = true; // linear filtering (false: nearest, for crisp pixel art)
    bool repeat = false; // wrap instead of clamping at the edges
    bool mipmaps = false; // for textures seen small and far in 3D
};

// Owns the CPU pictures that may become GPU textures; the renderer uploads an entry the first time it is drawn
// and again whenever its revision changes, so game and UI code never touch the GPU.
class TextureRegistry {
public:
    // The process-wide registry that the renderer draws from.
    static TextureRegistry& Instance();

    // Registers a picture; returns a new handle (never 0, never reused).
    TextureHandle Add(Image image, TextureOptions options = {});
    // Replaces the pixels of a texture (text that changed, a redrawn gauge). False for unknown handles.
    bool Update(TextureHandle handle, Image image);
    // Forgets a texture; the renderer frees its GPU copy on the next frame.
    void Remove(TextureHandle handle);

    // The picture behind a handle, or nullptr (also for 0: white is the renderer's own).
    const Image* Find(TextureHandle handle) const;
    TextureOptions Options(TextureHandle handle) const;
    // Bumped by every Update; 0 for unknown handles.
    std::uint32_t Revision(TextureHandle handle) const;
    std::size_t Count() const { return entries_.size(); }

    // Handles removed since the last call (the renderer drains this to free GPU memory).
    std::vector<TextureHandle> TakeRemoved();
    // Drops everything (tests; the window keeps its GPU copies until it drains TakeRemoved()).
    void Clear();

private:
    // A texture's pixels and options; the revision tells the renderer to upload it again.
    struct Entry {
        Image image;
        TextureOptions options;
        std::uint32_t revision = 1;
    };
    std::unordered_map<TextureHandle, Entry> entries_;
    std::vector<TextureHandle> removed_;
    TextureHandle next_ = 1;
};

} // namespace engine
