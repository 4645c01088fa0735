#pragma once

namespace tolvane {

// Where the exploring dragon is, for the sounds it hears.
enum class SoundSpace : int { OUTDOOR = 0, CAVE = 1 };

} // namespace tolvane
