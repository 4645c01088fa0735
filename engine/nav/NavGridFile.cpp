/*
 * Saves the worked-out parts of a walking grid (regions, jump table, landmark distances) as one
 * binary file and loads them back. Write lays down a header and then four arrays; Read takes them
 * in that same order, since one running checksum spans them all. The walkable cells are stored
 * too, but only to be compared with the grid's own, so Read needs a grid whose size and cells are
 * already settled.
 */
#include "engine/nav/NavGridFile.h"

#include "engine/nav/NavGrid.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace engine {

namespace {

constexpr char kMagic[8] = {'T', 'V', 'N', 'A', 'V', 'G', 'R', 'D'};
// Read refuses any other number, so raise this when the layout or the meaning of a stored value
// changes; old files would otherwise still pass.
constexpr uint32_t kVersion = 1;

// Host byte order: a file from another machine fails the magic or the checksum and is worked out anew.
struct Header {
    char magic[8];
    uint32_t version;
    uint32_t width;
    uint32_t depth;
    uint32_t landmarks;
    uint64_t payloadBytes;
    uint32_t payloadCrc;
    uint32_t headerCrc; // of everything above
};

template <typename T> uint64_t Bytes(const std::vector<T>& v) { return uint64_t(v.size()) * sizeof(T); }

// Passing the previous result as `crc` continues the sum, so arrays fed one after another give the
// same value as one joined block; 0 starts afresh.
uint32_t Crc(uint32_t crc, const void* data, uint64_t bytes) {
    return uint32_t(crc32_z(crc, static_cast<const Bytef*>(data), size_t(bytes)));
}

uint32_t HeaderCrc(const Header& h) { return Crc(0, &h, offsetof(Header, headerCrc)); }

template <typename T> bool ReadInto(std::ifstream& in, std::vector<T>& v, size_t count, uint32_t* crc) {
    v.resize(count);
    in.read(reinterpret_cast<char*>(v.data()), std::streamsize(Bytes(v)));
    if (!in) return false;
    *crc = Crc(*crc, v.data(), Bytes(v));
    return true;
}

} // namespace

std::filesystem::path NavGridFile::PathFor(const std::filesystem::path& folder, const NavGrid& grid) {
    // Changing a single cell changes this key, so an edited layout looks for a different file.
    const uint32_t key = Crc(0, grid.walkable_.data(), Bytes(grid.walkable_));
    char name[64];
    std::snprintf(name, sizeof name, "navgrid-%dx%d-%08x.bin", grid.width_, grid.depth_, unsigned(key));
    return folder / name;
}

bool NavGridFile::Read(const std::filesystem::path& file, NavGrid& grid) {
    const size_t n = grid.walkable_.size();
    // 37 bytes per cell: 1 walkable, 4 region, 16 jump, 16 landmarks. A 100 by 100 grid needs
    // 370,000 bytes after the header.
    const uint64_t payload = n * (1 + sizeof(int32_t) + 8 * sizeof(int16_t) + NavGrid::kLandmarks * sizeof(float));
    std::error_code ec;
    // Turns away a truncated file before any array is allocated for it.
    if (std::filesystem::file_size(file, ec) != sizeof(Header) + payload || ec) return false;
    std::ifstream in(file, std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.headerCrc != HeaderCrc(h) || h.version != kVersion ||
        h.width != uint32_t(grid.width_) || h.depth != uint32_t(grid.depth_) ||
        h.landmarks != uint32_t(NavGrid::kLandmarks) || h.payloadBytes != payload)
        return false;
    // Everything lands in locals and moves into the grid only after the last check, so a failure
    // midway leaves nothing half filled.
    std::vector<uint8_t> walkable;
    std::vector<int> region;
    std::vector<int16_t> jump;
    std::vector<float> landmarks;
    uint32_t crc = 0;
    if (!ReadInto(in, walkable, n, &crc) || !ReadInto(in, region, n, &crc) || !ReadInto(in, jump, 8 * n, &crc) ||
        !ReadInto(in, landmarks, NavGrid::kLandmarks * n, &crc) || crc != h.payloadCrc)
        return false;
    // Made for exactly these cells (two layouts may share a file name), with every value in its range:
    // a region for each open cell and none for a blocked one, runs no longer than the grid, distances
    // that are finite and at most a walk over every cell.
    if (walkable != grid.walkable_) return false;
    const int longest = std::max(grid.width_, grid.depth_);
    // A diagonal step is about 1.41 cells long, so 1.5 per cell leaves slack for rounding: 10,000
    // cells allow up to 15,000.
    const float farthest = 1.5f * float(n);
    for (size_t i = 0; i < n; ++i) {
        const bool open = walkable[i] != 0;
        if (open ? (region[i] < 0 || size_t(region[i]) >= n) : region[i] != -1) return false;
        for (size_t d = 0; d < 8; ++d) {
            const int j = jump[i * 8 + d];
            if (std::abs(j) > longest || (!open && j != 0)) return false;
        }
        for (size_t k = 0; k < size_t(NavGrid::kLandmarks); ++k) {
            // Landmark distances lie landmark by landmark, unlike the jump table's eight values
            // per cell; exactly -1 is the one negative accepted, meaning not reachable.
            const float v = landmarks[k * n + i];
            if (!std::isfinite(v) || (v != -1.0f && (v < 0.0f || v > farthest)) || (!open && v != -1.0f)) return false;
        }
    }
    grid.region_ = std::move(region);
    grid.jump_ = std::move(jump);
    grid.landmarks_ = std::move(landmarks);
    return true;
}

bool NavGridFile::Write(const std::filesystem::path& file, const NavGrid& grid) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.width = uint32_t(grid.width_);
    h.depth = uint32_t(grid.depth_);
    h.landmarks = uint32_t(NavGrid::kLandmarks);
    h.payloadBytes = Bytes(grid.walkable_) + Bytes(grid.region_) + Bytes(grid.jump_) + Bytes(grid.landmarks_);
    uint32_t crc = Crc(0, grid.walkable_.data(), Bytes(grid.walkable_));
    crc = Crc(crc, grid.region_.data(), Bytes(grid.region_));
    crc = Crc(crc, grid.jump_.data(), Bytes(grid.jump_));
    h.payloadCrc = Crc(crc, grid.landmarks_.data(), Bytes(grid.landmarks_));
    // Has to come last, because it also covers payloadCrc.
    h.headerCrc = HeaderCrc(h);
    // A name of its own per process, so two runs writing the same grid never mix their bytes.
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(grid.walkable_.data()), std::streamsize(Bytes(grid.walkable_)));
        out.write(reinterpret_cast<const char*>(grid.region_.data()), std::streamsize(Bytes(grid.region_)));
        out.write(reinterpret_cast<const char*>(grid.jump_.data()), std::streamsize(Bytes(grid.jump_)));
        out.write(reinterpret_cast<const char*>(grid.landmarks_.data()), std::streamsize(Bytes(grid.landmarks_)));
        // Buffered bytes may reach the disk only here, so a full disk can show up this late;
        // earlier write errors stick to the stream and are caught too.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The stream is closed by now, and the rename swaps in the complete file in one step.
    std::filesystem::rename(temp, file, ec);
    if (!ec) return true;
    std::filesystem::remove(temp, ec);
    return false;
}

} // namespace engine
