#pragma once

namespace engine {

// What a parameter of an animator holds; a trigger and a flag may carry the same name.
enum class AnimatorParameterKind { Float, Int, Bool, Trigger };

} // namespace engine
