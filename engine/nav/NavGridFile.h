#pragma once
#include <filesystem>

namespace engine {

class NavGrid;

// A finished walking grid kept on disk, so that a layout worked out in an earlier run is read back
// instead of worked out again. The file is only a cache: it is checked (header, sizes, checksum,
// the very cells it was made for, every value's range) and anything wrong with it reads as no file.
class NavGridFile {
public:
    // The file in `folder` for a grid of this size and these walkable cells.
    static std::filesystem::path PathFor(const std::filesystem::path& folder, const NavGrid& grid);
    // Fills the grid's finished parts from `file`; false (the grid untouched) when the file is
    // missing, damaged or made for other cells.
    static bool Read(const std::filesystem::path& file, NavGrid& grid);
    // Writes a finished grid to `file` through a temporary file renamed over it; false on failure.
    static bool Write(const std::filesystem::path& file, const NavGrid& grid);
};

} // namespace engine
