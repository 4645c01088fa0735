#pragma once
#include "engine/core/Component.h"
#include "game/minigames/arena/Enemies.h"

#include <cstdint>
#include <string>

namespace tolvane {

// One of the exploration's monster spots: while its monster lives it stands on the ground there with
// its level over its head and watches the dragon come near; touching it starts one arena battle
// against it, fought with the stats of that arena ladder level.
class ExplorerEnemy : public engine::Component {
public:
    static constexpr float INIT_DELAY = 0.3f;
    static constexpr float BATTLE_DELAY = 1.25f;
    static constexpr float SPOTTING_RANGE = 22.0f;

    // Which monster (0..25), its kind and the arena level it fights at.
    int enemyIndex = 0;
    Enemies enemyType = Enemies::SLIME_GREEN;
    int32_t level = 1;
    std::string beginBattleClip = "growl";
    float scale = 1.6f;

    void Init();
    void CreateEnemy();
    void LookAtDragon();
    void StartBattle();
    void BattleBegin();
    bool battleStarted() const { return battleStarted_; }
    engine::GameObject* model() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::WeakRef<engine::GameObject> model_;
    bool battleStarted_ = false;
};

} // namespace tolvane
