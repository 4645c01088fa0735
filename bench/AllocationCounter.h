#pragma once
#include <cstdint>

// Counts the heap allocations the benchmark binary makes (operator new is replaced in it), so a
// benchmark can report how many a frame needs beside its time.
namespace bench {
std::uint64_t Allocations();
}
