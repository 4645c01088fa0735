#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace tolvane {

// The shell bursting at the hatch: pieces in the shell's own colours fly out, tumble, settle on the ground
// and shrink away, then the object goes.
class ShellShards : public engine::Component {
public:
    static constexpr int COUNT = 18;
    static constexpr std::string_view SHARD_PREFIX = "ShellShard-";
    static constexpr float GRAVITY = 14.0f;

    engine::Color shellColour{1, 1, 1, 1};
    engine::Color spotsColour{1, 1, 1, 1};
    float lifetime = 2.6f;
    float groundY = 0.05f;
    std::uint32_t seed = 5;

    void Start() override;
    void Update() override;

private:
    struct Shard {
        engine::GameObject* object = nullptr;
        glm::vec3 velocity{0.0f};
        glm::vec3 spin{0.0f}; // degrees per second
        glm::vec3 euler{0.0f};
        glm::vec3 scale{1.0f};
        bool resting = false;
    };
    std::vector<Shard> shards_;
    float age_ = 0.0f;
};

} // namespace tolvane
