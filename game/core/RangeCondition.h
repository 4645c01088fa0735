#pragma once
#include <glm/vec3.hpp>

#include <functional>

namespace tolvane {

// A test of a destination point: whether the dragon counts as arrived there.
using RangeCondition = std::function<bool(const glm::vec3& destination)>;

} // namespace tolvane
