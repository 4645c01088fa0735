#pragma once
#include <memory>

namespace engine {
struct Model;
}

namespace tolvane {

// The exploration's things, built from shapes: the chest, a wood log, a stone and the barrier's wall.
class ExplorerModels {
public:
    static std::shared_ptr<const engine::Model> Chest();
    static std::shared_ptr<const engine::Model> Log();
    static std::shared_ptr<const engine::Model> Stone();
    static std::shared_ptr<const engine::Model> Wall();
};

} // namespace tolvane
