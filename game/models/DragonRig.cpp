/*
 * Answers two questions about a dragon's parts by walking the bone list: a name's first index, and
 * the triangle total.
 */
#include "game/models/DragonRig.h"

namespace tolvane {

int DragonRig::Find(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

std::size_t DragonRig::TriangleCount() const {
    std::size_t n = 0;
    for (const DragonBone& b : bones)
        if (b.model) n += b.model->TriangleCount();
    return n;
}

} // namespace tolvane
