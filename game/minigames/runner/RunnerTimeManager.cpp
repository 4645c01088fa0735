/*
 * Keeps a moving window of tiles and scenery around the runner. Start fills two pools and lays the
 * first stretch; after that Update, driven by the runner's z, lays a tile ahead and takes the
 * oldest back whenever the schedule says one is due. One flag holds whether the obstacles'
 * colliders are on, and a newly placed tile takes over that flag and the magnet's, so tiles laid
 * during a power-up match those already out. Power-ups begin through the Enable methods and run
 * out in Update.
 */
#include "game/minigames/runner/RunnerTimeManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/FeedbackSound.h"
#include "game/minigames/runner/RunnerCamera.h"
#include "game/minigames/runner/RunnerDragon.h"
#include "game/minigames/runner/RunnerPlayer.h"
#include "game/minigames/runner/RunnerTags.h"
#include "game/minigames/runner/RunnerTile.h"

#include <random>

namespace tolvane {

namespace {
// One generator with a fixed seed serves every course in the process, so the sequence of picks is
// the same at each launch, while a later course carries on where the last one stopped.
std::mt19937& Rng() {
    static std::mt19937 rng(777u);
    return rng;
}
// `from` must not be empty, as size() - 1 would wrap round to the largest size_t; the callers test
// for that first.
const std::string& Pick(const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(Rng())];
}
} // namespace

RunnerTimeManager::~RunnerTimeManager() = default;

// Holds the player weakly and searches the world again as long as no live one is held. Null when
// the world has none, so callers have to check.
RunnerPlayer* RunnerTimeManager::Player() {
    if (!player_)
        if (RunnerPlayer* p = world().FindObjectOfType<RunnerPlayer>()) player_ = p->Weak(p);
    return player_.get();
}

engine::GameObject* RunnerTimeManager::MakeTile(const std::string& prefab) {
    engine::GameObject* tile = world().Instantiate(prefab, &transform());
    // If Instantiate gives nothing, an empty object takes its place, so callers get a tile with a
    // RunnerTile part in any case.
    if (!tile) tile = &world().CreateObject("EmptyTile", &transform());
    RunnerTile* part = tile->GetComponent<RunnerTile>();
    if (!part) part = &tile->AddComponent<RunnerTile>();
    part->Prepare(typesQueue_);
    return tile;
}

void RunnerTimeManager::Start() {
    gameObject().SetTag(std::string(RunnerTags::TIME_MANAGER));
    auto activate = [](engine::GameObject*& tile, bool on) { tile->SetActive(on); };
    auto maker = [this](const std::vector<std::string>& set) {
        // The set is held by reference, so it has to be a member that outlives the pools, not a
        // temporary.
        return [this, &set]() {
            engine::GameObject* tile = MakeTile(set.empty() ? std::string() : Pick(set));
            tile->SetActive(false);
            return tile;
        };
    };
    initialPool_ = std::make_unique<RunnerPool<engine::GameObject*>>(initialPoolSize, maker(initialTiles), activate);
    tilesPool_ = std::make_unique<RunnerPool<engine::GameObject*>>(tilesPoolSize, maker(tilesSet), activate);
    initialPool_->GrowPool();
    tilesPool_->GrowPool();
    for (int i = 0; i < course.amountTilesOnScreen; ++i) {
        // The first three tiles are copies from the opening set, outside the pools. With
        // amountTilesOnScreen at 8, the other five come from SpawnTile.
        if (i < 3)
            CreateInitialTile();
        else
            SpawnTile();
    }
    // The <= makes one piece more than amountTerrainsOnScreen, the count at which SpawnTerrain
    // starts to reuse them: with 2, three pieces are made and the fourth call moves the first one
    // ahead.
    for (int i = 0; i <= course.amountTerrainsOnScreen; ++i) SpawnTerrain();
    if (RunnerPlayer* p = Player()) UpdateHealth(p->lives.lives(), p->lives.maxLives());
}

void RunnerTimeManager::CreateInitialTile() {
    engine::GameObject* tile = MakeTile(initialTiles.empty() ? std::string() : Pick(initialTiles));
    ++copies_;
    Place({tile, tile->GetComponent<RunnerTile>(), From::COPY});
}

void RunnerTimeManager::Place(Active tile) {
    tile.tile->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, course.PlaceTile()));
    if (tile.part) {
        // A tile from a pool may still carry the switches of its last use, so both are set to the
        // course's present state.
        tile.part->SetMagnet(isMagnetEnabled);
        tile.part->SetObstacles(collidersOn_);
    }
    // Adding at the back keeps the list oldest first, which DeleteTile relies on.
    activeTiles_.push_back(tile);
}

void RunnerTimeManager::SpawnTile() {
    // Test tiles are made anew on each call and marked as copies, so DeleteTile destroys them
    // instead of handing them to a pool.
    if (isInTestMode && !testTiles.empty()) {
        engine::GameObject* tile = MakeTile(Pick(testTiles));
        ++copies_;
        Place({tile, tile->GetComponent<RunnerTile>(), From::COPY});
        return;
    }
    const bool initial = course.NextFromInitialPool();
    RunnerPool<engine::GameObject*>& pool = initial ? *initialPool_ : *tilesPool_;
    engine::GameObject* tile = pool.GetFromPool();
    // The origin travels with the tile, so that it later returns to the pool it was taken from.
    Place({tile, tile->GetComponent<RunnerTile>(), initial ? From::INITIAL_POOL : From::TILES_POOL});
}

void RunnerTimeManager::DeleteTile() {
    if (activeTiles_.empty()) return;
    const Active oldest = activeTiles_.front();
    activeTiles_.erase(activeTiles_.begin());
    // Each tile goes back where it came from; the opening copies belong to no pool.
    switch (oldest.from) {
    case From::INITIAL_POOL: initialPool_->AddToPool(oldest.tile); break;
    case From::TILES_POOL: tilesPool_->AddToPool(oldest.tile); break;
    case From::COPY: world().Destroy(oldest.tile); break;
    }
}

void RunnerTimeManager::SpawnTerrain() {
    // The scenery is a few long pieces moved ahead in turn rather than made anew.
    const float z = course.PlaceTerrain();
    engine::GameObject* terrain = nullptr;
    if (terrains_.size() > static_cast<size_t>(course.amountTerrainsOnScreen)) {
        // The front piece was placed longest ago, so it is the one furthest behind the runner.
        terrain = terrains_.front();
        terrains_.erase(terrains_.begin());
    } else if (!terrainPrefabs.empty()) {
        terrain = world().Instantiate(terrainPrefabs.front(), &transform());
    }
    if (!terrain) return;
    terrain->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, z));
    terrains_.push_back(terrain);
}

void RunnerTimeManager::Update() {
    RunnerPlayer* player = Player();
    if (!player) return;
    const float z = player->transform().position().z;
    // One tile in and one out keeps the number on the track at what Start laid. At most one is
    // exchanged per frame.
    if (course.TileDue(z)) {
        SpawnTile();
        DeleteTile();
    }
    if (course.TerrainDue(z)) SpawnTerrain();

    const double now = engine::Time::time();
    // The timers are settled before the collider check below, so a shield that ends in this frame
    // no longer holds the obstacles off.
    if (magnet_.Expired(now)) DisableMagnet();
    if (shield_.Expired(now)) DisableInvincible();
    // Obstacles come back only once neither the grace after a hit nor the shield holds.
    const bool wanted = player->lives.CollidersOn(now);
    // The tiles are walked only when the state changes, not on every frame.
    if (wanted != collidersOn_) wanted ? EnableObstacles() : DisableObstacles();
}

void RunnerTimeManager::DragonHitObstacle(int leftLives, int maxLives) {
    UpdateHealth(leftLives, maxLives);
    if (RunnerPlayer* p = Player())
        if (RunnerCamera* camera = p->GetRunnerCamera()) camera->Shake();
    // Takes effect at once; from the next Update on, the player's lives decide how long the
    // colliders stay off.
    DisableObstacles();
}

void RunnerTimeManager::UpdateHealth(int leftLives, int maxLives) {
    (void)maxLives;
    lastLives_ = leftLives;
    if (livesCounter) livesCounter->SetText(std::to_string(leftLives));
}

void RunnerTimeManager::DisableObstacles() {
    collidersOn_ = false;
    for (const Active& t : activeTiles_)
        if (t.part) t.part->SetObstacles(false);
}

void RunnerTimeManager::EnableObstacles() {
    collidersOn_ = true;
    for (const Active& t : activeTiles_)
        if (t.part) t.part->SetObstacles(true);
}

void RunnerTimeManager::EnableMagnetOnCoins() {
    for (const Active& t : activeTiles_)
        if (t.part) t.part->SetMagnet(true);
}

void RunnerTimeManager::DisableMagnetOnCoins() {
    for (const Active& t : activeTiles_)
        if (t.part) t.part->SetMagnet(false);
}

void RunnerTimeManager::PlayClip(const std::string& clip) {
    if (FeedbackSound* sound = FeedbackSound::Find(world()); sound && !clip.empty()) sound->Play(clip);
}

void RunnerTimeManager::EnableMagnet(float duration) {
    PlayClip(magnetClip);
    // Place reads this flag for tiles laid while the magnet runs; the call below reaches only
    // those already on the track.
    isMagnetEnabled = true;
    magnet_.Activate(engine::Time::time(), duration);
    EnableMagnetOnCoins();
    if (RunnerPlayer* p = Player())
        if (RunnerDragon* d = p->GetRunnerDragon()) d->MakeMagnetEffect();
}

void RunnerTimeManager::DisableMagnet() {
    isMagnetEnabled = false;
    magnet_.Stop();
    DisableMagnetOnCoins();
    if (RunnerPlayer* p = Player())
        if (RunnerDragon* d = p->GetRunnerDragon()) d->RemoveMagnetEffect();
}

void RunnerTimeManager::EnableInvincible(float duration) {
    PlayClip(invincibleClip);
    isInvincibleEnabled = true;
    shield_.Activate(engine::Time::time(), duration);
    DisableObstacles();
    if (RunnerPlayer* p = Player()) {
        // Update asks the lives whether colliders may be on, so without this it could bring the
        // obstacles back on the next frame.
        p->lives.SetShield(true);
        if (RunnerDragon* d = p->GetRunnerDragon()) d->MakeInvincibleEffect();
    }
}

void RunnerTimeManager::DisableInvincible() {
    isInvincibleEnabled = false;
    shield_.Stop();
    if (RunnerPlayer* p = Player()) {
        // Has to come before the CollidersOn check below, which would otherwise still count the
        // shield.
        p->lives.SetShield(false);
        if (RunnerDragon* d = p->GetRunnerDragon()) d->RemoveInvincibleEffect();
        // The grace of a recent hit may still hold; Update brings the obstacles back after it.
        if (p->lives.CollidersOn(engine::Time::time())) EnableObstacles();
    }
}

// Each tile covers its start but not its end: with a tileLength of 15, a tile at 30 holds z from
// 30 up to just under 45, and 45 belongs to the next one. `z` is a world position, like the
// player's in Update.
RunnerTile* RunnerTimeManager::TileAt(float z) const {
    for (const Active& t : activeTiles_) {
        const float start = t.tile->transform().position().z;
        if (z >= start && z < start + course.tileLength) return t.part;
    }
    return nullptr;
}

// The pools exist only from Start on, hence the null tests; before that only direct copies count.
size_t RunnerTimeManager::TilesCreated() const {
    return copies_ + (initialPool_ ? initialPool_->created() : 0) + (tilesPool_ ? tilesPool_->created() : 0);
}

} // namespace tolvane
