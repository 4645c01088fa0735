/*
 * Puts a living monster on its spot shortly after the scene starts and leads from the dragon's
 * touch to the arena. Start clears the spot and schedules Init, which builds the model; once
 * model_ is set, Update and OnTriggerEnter begin to act. StartBattle checks the conditions and
 * latches battleStarted_, then BattleBegin stores the opponent, the dragon's position and the
 * pause time before it changes the scene.
 */
#include "game/minigames/explorer/ExplorerEnemy.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/Utils.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/MonsterModels.h"
#include "game/minigames/explorer/ExplorerEnemies.h"
#include "game/minigames/explorer/ExplorerEnemiesMemory.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/minigames/explorer/LevelLabel.h"
#include "game/pet/DragonLookup.h"
#include "game/pet/DragonMover.h"
#include "game/pet/TerrainHeight.h"

#include <glm/geometric.hpp>

namespace tolvane {

void ExplorerEnemy::Start() {
    // Placeholders left on the spot go; the monster comes a moment later.
    const std::vector<engine::Transform*> children = transform().children();
    // Walks a copy of the child list, so destroying objects cannot disturb the loop.
    for (engine::Transform* c : children) world().Destroy(&c->gameObject());
    Invoke([this] { Init(); }, INIT_DELAY);
}

void ExplorerEnemy::Init() {
    if (ExplorerEnemiesMemory::IsAlive(enemyIndex)) CreateEnemy();
}

engine::GameObject* ExplorerEnemy::model() const { return model_.get(); }

void ExplorerEnemy::CreateEnemy() {
    glm::vec3 at = transform().position();
    // On the ground below the spot; with no ground below, the spot keeps its height.
    if (TerrainHeight* ground = TerrainHeight::Find(world())) {
        // The spot sits one unit above the ground and the body hangs one unit below the spot, so
        // the model's origin meets the ground: ground at 26 puts the spot at 27 and the body back
        // at 26.
        at.y = ground->HeightAt(at.x, at.z) + 1.0f;
    } else if (auto hit = engine::Physics::Raycast(world(), at + glm::vec3(0, 50, 0), glm::vec3(0, -1, 0), 200.0f,
                                                   Layers::Mask(Layers::TERRAIN), false)) {
        // The ray starts 50 above the spot and is 200 long, so it finds terrain from 50 above to
        // 150 below it.
        at.y = hit->point.y + 1.0f;
    }
    transform().SetPosition(at);
    engine::GameObject& body = world().CreateObject("ExplorerMonster", &transform());
    body.SetTag(std::string(Tags::EXPLORER_ENEMY));
    body.transform().SetLocalPosition(glm::vec3(0.0f, -1.0f, 0.0f));
    body.transform().SetLocalScale(glm::vec3(scale));
    body.AddComponent<engine::MeshRenderer>(MonsterModels::Build(enemyType, MonsterModels::State::IDLE),
                                            std::vector<engine::Material>{engine::Material::Opaque(engine::Color())});
    // Held weakly, and doubles as the sign that a monster stands here: without it Update and
    // OnTriggerEnter do nothing.
    model_ = body.Weak();
    // The touch is felt by the spot itself, which starts the battle.
    gameObject().SetTag(std::string(Tags::EXPLORER_ENEMY));
    // A sphere already on the spot is kept as it is. Otherwise the size follows the scale: at 1.6
    // the radius is 2.24 and the centre lies 0.04 below the spot, which is 0.96 above the ground.
    if (!GetComponent<engine::SphereCollider>())
        gameObject()
            .AddComponent<engine::SphereCollider>(1.4f * scale, glm::vec3(0.0f, 0.6f * scale - 1.0f, 0.0f))
            .SetTrigger(true);
    auto& label = gameObject().GetComponent<LevelLabel>() ? *gameObject().GetComponent<LevelLabel>()
                                                          : gameObject().AddComponent<LevelLabel>();
    // Measured from the spot, not from the ground: at scale 1.6 the text floats 3.04 above the
    // spot.
    label.offset = glm::vec3(0.0f, 1.9f * scale, 0.0f);
    label.SetText(Utils::FormatTranslation(TextKey("lvl"), level));
    LookAtDragon();
}

void ExplorerEnemy::LookAtDragon() {
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    if (!dragon) return;
    const glm::vec3 at = transform().position();
    transform().SetRotation(DragonMover::TurnTowards(transform().rotation(), at, dragon->transform().position(), 1.0f));
}

void ExplorerEnemy::Update() {
    if (!model_) return;
    // The monster keeps an eye on a dragon that comes close.
    if (engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON))
        if (glm::length(dragon->transform().position() - transform().position()) < SPOTTING_RANGE) LookAtDragon();
}

void ExplorerEnemy::OnTriggerEnter(engine::Collider& other) {
    if (!model_ || !DragonLookup::DragonOf(other.gameObject())) return;
    StartBattle();
}

void ExplorerEnemy::StartBattle() {
    // One battle per monster, none once a battle of this exploration is lost or the time is up.
    if (battleStarted_ || !ExplorerEnemiesMemory::IsAlive(enemyIndex) ||
        ExplorerMemory::LoadBattleResult() == BattleResult::LOST)
        return;
    ExplorerGameController* game = ExplorerGameController::Find(world());
    // With a controller in the scene the battle needs the STARTED state, so a touch behind a panel
    // or after the end does nothing. A scene without a controller lets the battle begin.
    if (game && !game->IsStarted()) return;
    // Set before the delay, so touching again during the 1.25 seconds cannot schedule a second
    // battle.
    battleStarted_ = true;
    if (engine::GameObject* m = model_.get())
        if (auto* r = m->GetComponent<engine::MeshRenderer>())
            r->SetModel(MonsterModels::Build(enemyType, MonsterModels::State::ATTACK));
    Invoke([this] { BattleBegin(); }, BATTLE_DELAY);
}

void ExplorerEnemy::BattleBegin() {
    if (!beginBattleClip.empty())
        if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(beginBattleClip);
    // All that the way back needs is stored before the scene change, because this object goes away
    // with the scene.
    ArenaMemory::SetExplorerBattleConfig(ExplorerEnemyName(enemyIndex), enemyType, level);
    if (engine::GameObject* controller = world().Find("DragonController"))
        ExplorerMemory::SaveLastPosition(controller->transform().position());
    // On return the controller hands this time, with the stored start time, to the clock to work
    // out where the minute goes on.
    ExplorerMemory::SavePauseTime(GameClock::GetTime());
    if (!TlSceneManager::PlayFadeOut(TlScenes::ARENA)) TlSceneManager::Load(TlScenes::ARENA);
}

} // namespace tolvane
