// Finished walking grids come from memory, from the cache folder or from the work itself, and all
// three must be the same grid; a cache file that is damaged in any way is worked out anew and replaced.
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavGridFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A small yard: a wall with a gap, a shed turned on its corner and a few trees, plus one
// walled-off pocket, so regions, runs and unreachable cells all occur.
NavGrid Yard(bool extraTree = false) {
    NavGrid g({0.0f, 0.0f}, 1.0f, 70, 50);
    g.BlockBox({30.0f, 0.0f, 20.0f}, {1.0f, 20.0f}, 0.0f, 0.5f);
    g.BlockBox({50.0f, 0.0f, 30.0f}, {4.0f, 3.0f}, 0.7f, 0.5f);
    for (float x : {10.0f, 15.0f, 55.0f}) g.BlockCircle({x, 0.0f, 40.0f}, 1.5f, 0.5f);
    for (int i = 0; i < 10; ++i) {
        g.SetWalkable({60 + i, 5}, false);
        g.SetWalkable({60, 5 - (i % 5)}, false);
    }
    if (extraTree) g.BlockCircle({20.0f, 0.0f, 10.0f}, 1.0f, 0.5f);
    g.Finish();
    return g;
}

void ExpectSameGrid(const NavGrid& a, const NavGrid& b) {
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Depth(), b.Depth());
    for (size_t i = 0; i < size_t(a.Width() * a.Depth()); ++i) {
        const NavGrid::Cell c = a.CellOf(i);
        ASSERT_EQ(a.Region(c), b.Region(c)) << i;
        for (int d = 0; d < 8; ++d) ASSERT_EQ(a.JumpDistance(i, d), b.JumpDistance(i, d)) << i << " " << d;
        for (int k = 0; k < NavGrid::kLandmarks; ++k)
            ASSERT_EQ(a.LandmarkDistance(k, i), b.LandmarkDistance(k, i)) << i;
    }
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The header: magic (8), version, width, depth, landmarks, then payload bytes (8), payload checksum,
// header checksum; the payload starts with one byte per cell, then each cell's region.
constexpr size_t kHeader = 40;

// Makes both checksums right again, so the checks behind them are the ones that must catch a change.
void Reseal(std::string& bytes) {
    auto crc = [](const char* p, size_t n) { return uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(p), n)); };
    uint32_t payload = crc(bytes.data() + kHeader, bytes.size() - kHeader);
    std::memcpy(&bytes[32], &payload, 4);
    uint32_t header = crc(bytes.data(), 36);
    std::memcpy(&bytes[36], &header, 4);
}

void PutInt(std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }

class NavGridFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tolvane-navgrid-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        NavGrid::SetCacheFolder(dir_);
        NavGrid::ForgetRemembered();
    }
    void TearDown() override {
        NavGrid::SetCacheFolder({});
        NavGrid::ForgetRemembered();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(NavGridFileTest, MemoryFileAndWorkGiveTheSameGrid) {
    const NavGrid worked = Yard();
    EXPECT_EQ(worked.FinishedFromWhere(), NavGrid::FinishedFrom::Work);
    ASSERT_TRUE(fs::exists(NavGridFile::PathFor(dir_, worked)));

    const NavGrid remembered = Yard();
    EXPECT_EQ(remembered.FinishedFromWhere(), NavGrid::FinishedFrom::Memory);
    ExpectSameGrid(worked, remembered);

    NavGrid::ForgetRemembered(); // as in the next run
    const NavGrid read = Yard();
    EXPECT_EQ(read.FinishedFromWhere(), NavGrid::FinishedFrom::File);
    ExpectSameGrid(worked, read);

    // Another layout has a file of its own.
    const NavGrid other = Yard(true);
    EXPECT_EQ(other.FinishedFromWhere(), NavGrid::FinishedFrom::Work);
    EXPECT_NE(NavGridFile::PathFor(dir_, other), NavGridFile::PathFor(dir_, worked));
}

TEST_F(NavGridFileTest, DamagedFileIsWorkedOutAnewAndReplaced) {
    const NavGrid reference = Yard();
    const fs::path file = NavGridFile::PathFor(dir_, reference);
    const std::string good = ReadBytes(file);
    ASSERT_GT(good.size(), kHeader);
    size_t open = 0; // the first walkable cell
    while (good[kHeader + open] == 0) ++open;
    const size_t cells = size_t(reference.Width() * reference.Depth());
    const size_t regions = kHeader + cells;

    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
        {"one byte longer", [](std::string& b) { b += '\0'; }},
        {"not a grid file", [](std::string& b) { b.replace(0, 8, "PNGPNGPN"); }},
        {"a flipped byte in the payload", [&](std::string& b) { b[regions + 4 * open] ^= 0x10; }},
        {"a flipped byte in the header", [](std::string& b) { b[12] ^= 1; }},
        {"another version, resealed", [](std::string& b) { PutInt(b, 8, 99), Reseal(b); }},
        {"a region past the cells, resealed",
         [&](std::string& b) { PutInt(b, regions + 4 * open, int32_t(cells) + 5), Reseal(b); }},
        {"a blocked cell with a region, resealed",
         [&](std::string& b) {
             size_t blocked = 0;
             while (b[kHeader + blocked] != 0) ++blocked;
             PutInt(b, regions + 4 * blocked, 0), Reseal(b);
         }},
        {"a run longer than the grid, resealed",
         [&](std::string& b) {
             const int16_t v = 9999;
             std::memcpy(&b[regions + 4 * cells + 16 * open], &v, 2), Reseal(b);
         }},
        {"a distance that is not finite, resealed",
         [&](std::string& b) {
             const float v = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(&b[regions + 4 * cells + 16 * cells + 4 * open], &v, 4), Reseal(b);
         }},
        {"made for other cells, resealed", [&](std::string& b) { b[kHeader + open] = 0, Reseal(b); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        c.damage(bytes);
        WriteBytes(file, bytes);
        NavGrid::ForgetRemembered();
        const NavGrid anew = Yard();
        EXPECT_EQ(anew.FinishedFromWhere(), NavGrid::FinishedFrom::Work);
        ExpectSameGrid(reference, anew);
        EXPECT_EQ(ReadBytes(file), good); // replaced by a sound file
    }
}

} // namespace
