// The browser keeps no walking grids between runs: each is worked out (and remembered within the run).
#include "engine/nav/NavGridFile.h"

namespace engine {

std::filesystem::path NavGridFile::PathFor(const std::filesystem::path&, const NavGrid&) { return {}; }

bool NavGridFile::Read(const std::filesystem::path&, NavGrid&) { return false; }

bool NavGridFile::Write(const std::filesystem::path&, const NavGrid&) { return false; }

} // namespace engine
