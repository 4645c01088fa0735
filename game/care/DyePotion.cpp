#include "game/care/DyePotion.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/care/CareSound.h"
#include "game/care/Egg.h"
#include "game/care/PotionSplash.h"

#include <glm/gtc/quaternion.hpp>

namespace tolvane {

void DyePotion::Start() {
    if (Egg* egg = world().FindObjectOfType<Egg>()) {
        if (engine::GameObject* e = egg->EggObject()) {
            egg_ = e->Weak();
            eggTop_ = e->transform().position().y + egg->eggHeight * e->transform().localScale().y;
        }
    }
    // One bottle per stage: the grid goes as soon as a bottle flies.
    for (engine::GameObject* grid : world().FindGameObjectsWithTag(Egg::TAG_POTIONS_GRID)) world().Destroy(grid);
}

void DyePotion::Update() {
    if (isCollided) return;
    const float dt = engine::Time::deltaTime();
    speed_ += GRAVITY * dt;
    spin_ += 220.0f * dt;
    glm::vec3 p = transform().position();
    p.y -= speed_ * dt;
    transform().SetPosition(p);
    transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, spin_, 18.0f))));
    engine::GameObject* egg = egg_.get();
    if (egg && p.y <= eggTop_)
        OnContact(*egg);
    else if (!egg && p.y < -20.0f)
        world().Destroy(gameObject()); // nothing to land on
}

void DyePotion::OnContact(engine::GameObject& other) {
    if (isCollided || other.name() != Egg::EGG_OBJECT) return;
    isCollided = true;
    // The shell takes the colour: its first slot for the scales, its second for the spots.
    engine::Color behind = fluidColor;
    if (engine::Transform* shell = other.transform().Find(SHELL_OBJECT))
        if (auto* r = shell->gameObject().GetComponent<engine::MeshRenderer>()) {
            const size_t slot = potionType == ColoringPotions::PARTS ? 1 : 0;
            if (!r->materials().empty()) behind = r->materials()[0].color; // the splash lands on the shell
            if (r->materials().size() > slot) r->materials()[slot].color = fluidColor;
        }
    if (engine::GameObject* splash = world().Instantiate(explosion, transform().position(), glm::quat(1, 0, 0, 0)))
        for (auto* s : splash->GetComponentsInChildren<PotionSplash>(true))
            s->SetColor(PotionSplash::VisibleOn(fluidColor, behind));
    CareSound::Play(breakPotionSound, 3.0f);
    // The glass is gone at once; the object waits for its sound.
    for (size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(false);
    world().Destroy(&gameObject(), CareSound::Length(breakPotionSound));
}

} // namespace tolvane
