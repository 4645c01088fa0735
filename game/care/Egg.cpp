/*
 * Runs the egg scene as a state machine driven by Update. A stage opens in one frame, where
 * StartPhase creates its dialog or starts the hatch; in later frames CheckPhase looks for objects
 * by tag or name to decide when to move on. Taps come in separately through the gesture listener,
 * reach TapShell by one of two routes, and raise the counter that CheckPhase compares with the
 * hatch limit. Hatch then runs as a routine over a few seconds. The egg and the cracking widgets
 * are held by weak references, so they are fetched and checked for null before use.
 */
#include "game/care/Egg.h"

#include "engine/core/Time.h"
#include "engine/input/BackKey.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "game/care/CareSound.h"
#include "game/care/CrushProgress.h"
#include "game/care/DyePotion.h"
#include "game/care/EggAnimator.h"
#include "game/care/EggCracks.h"
#include "game/care/EggMemory.h"
#include "game/care/EggPausePanel.h"
#include "game/care/PotionSplash.h"
#include "game/care/PotionsGridList.h"
#include "game/care/ScalesColourPotionsGenerator.h"
#include "game/care/ShellShards.h"
#include "game/core/Names.h"
#include "game/core/Utils.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace tolvane {

using engine::GameObject;
using engine::World;

// An empty template name means that piece is left out: the result is null, and callers that use it
// check first. Stages that look for their dialog with Find depend on the name set here.
GameObject* Egg::Create(const std::string& templateName, std::string_view name) {
    if (templateName.empty()) return nullptr;
    GameObject* o = world().Instantiate(templateName);
    if (o && !name.empty()) o->SetName(std::string(name));
    return o;
}

// The view points into the list's own string, so it holds only while the list is unchanged. The
// empty check must come first, because size() - 1 would wrap round to a huge index.
std::string_view Egg::Pick(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng_)];
}

void Egg::Start() {
    engine::Time::setTimeScale(1.0f);
    EggMemory::setStadium(EggStadium::BEGINNING);
    tapsCounter = 0;
    GameObject* e = world().Find(EGG_OBJECT);
    if (!e) e = world().Find(EGG_FALLBACK_OBJECT);
    if (e) egg_ = e->Weak();
    currentStadium = EggMemory::getStadium();
    // Cleared so that the first Update opens the stage through StartPhase instead of checking it.
    isStadiumPhaseStarted = false;
}

void Egg::OnEnable() {
    // The flag pairs each add with one remove, so a repeated call cannot register the listener
    // twice.
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void Egg::OnDisable() {
    if (!listening_) return;
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void Egg::OpenPausePanel() {
    if (GameObject* old = world().Find(Names::EGG_PAUSE_PANEL)) world().Destroy(old);
    Create(pausePanelPrefab, Names::EGG_PAUSE_PANEL);
}

void Egg::OnBackKey() {
    // The key pauses, and pressed again resumes, as the panel's own button does.
    if (GameObject* open = world().Find(Names::EGG_PAUSE_PANEL))
        if (auto* pause = open->GetComponent<EggPausePanel>()) return pause->HandleResumeButton();
    OpenPausePanel();
}

void Egg::Update() {
    if (engine::BackKey::ConsumeRelease()) OnBackKey();
    // StartPhase has to come first, since CheckPhase takes a missing dialog to mean that the stage
    // can move on.
    if (!isStadiumPhaseStarted) {
        StartPhase();
        isStadiumPhaseStarted = true;
    } else {
        CheckPhase();
    }
}

void Egg::StartPhase() {
    switch (currentStadium) {
    case EggStadium::BEGINNING: Create(chooseDragonScalesDialog); break;
    case EggStadium::HAS_SCALES_COLOUR: Create(chooseDragonPartsDialog); break;
    case EggStadium::HAS_PARTS_COLOUR: Create(chooseDragonElementDialog, NAME_DIALOG_CHOOSE_ELEMENT); break;
    case EggStadium::HAS_ELEMENT:
        if (isShowingHelpDialogs) Create(helpToCrackShellDialog, NAME_DIALOG_HELP_TO_CRACK);
        break;
    // The hatch starts once: the flag set after this call sends later frames to CheckPhase, which
    // does nothing in this stage.
    case EggStadium::IS_CRACKED: StartRoutine(Hatch()); break;
    }
}

void Egg::CheckPhase() {
    switch (currentStadium) {
    case EggStadium::BEGINNING:
        if (ColoringDone()) ChangeStadium(EggStadium::HAS_SCALES_COLOUR);
        break;
    case EggStadium::HAS_SCALES_COLOUR:
        if (ColoringDone()) ChangeStadium(EggStadium::HAS_PARTS_COLOUR);
        break;
    case EggStadium::HAS_PARTS_COLOUR:
        // With no template set for this dialog, nothing is found here and the stage passes at the
        // first check.
        if (!world().Find(NAME_DIALOG_CHOOSE_ELEMENT)) ChangeStadium(EggStadium::HAS_ELEMENT);
        break;
    case EggStadium::HAS_ELEMENT:
        // This is tested every frame, so the search for the widget's name is what prevents a
        // second one.
        if (!world().Find(NAME_DIALOG_HELP_TO_CRACK) && !world().Find(Names::EGG_SHELL_CRUSH)) CreateCrackingWidget();
        if (tapsCounter >= EGG_TAPS_BEFORE_HATCH) ChangeStadium(EggStadium::IS_CRACKED);
        break;
    case EggStadium::IS_CRACKED: break;
    }
}

// Works in two steps, remembered in isStadiumChanging. Before a bottle is thrown the scene holds
// no potions or splashes, which would look the same as finished, so a bottle must be seen first.
// For example: no bottle gives false; a bottle appears, the flag is set and the answer is still
// false; it stays false while a bottle or splash remains, then turns true.
bool Egg::ColoringDone() {
    const bool potions = !world().FindGameObjectsWithTag(TAG_THROWN_POTION).empty();
    const bool splashes = !world().FindGameObjectsWithTag(TAG_POTION_EXPLOSION).empty();
    if (!isStadiumChanging) {
        if (potions) isStadiumChanging = true;
        return false;
    }
    return !potions && !splashes;
}

// Clearing isStadiumChanging makes the next colouring wait for a bottle of its own, and clearing
// isStadiumPhaseStarted makes the next Update open the new stage.
void Egg::ChangeStadium(EggStadium next) {
    EggMemory::setStadium(next);
    currentStadium = next;
    isStadiumChanging = false;
    isStadiumPhaseStarted = false;
}

void Egg::showScalesColoringPotionsGrid() { ShowPotionsGrid(ColoringPotions::SCALES); }
void Egg::showPartsColoringPotionsGrid() { ShowPotionsGrid(ColoringPotions::PARTS); }

void Egg::ShowPotionsGrid(ColoringPotions type) {
    GameObject* grid = Create(coloringPotionsGrid);
    if (!grid) return;
    // DyePotion finds the grid by this tag and destroys it when a bottle starts.
    grid->SetTag(std::string(TAG_POTIONS_GRID));
    const std::string_view key = type == ColoringPotions::SCALES ? TEXT_CHOOSE_SCALES_ID : TEXT_CHOOSE_PARTS_ID;
    auto* element = grid->GetComponent<engine::UiElement>();
    engine::Widget* root = element ? element->Root() : nullptr;
    if (root)
        if (auto* caption = root->FindAs<engine::Label>(Names::EGG_COLOURING_POTIONS_INFO))
            caption->SetText(Utils::Translate(key) + ":");
    auto* list = grid->GetComponent<PotionsGridList>();
    if (!list) return;
    if (type == ColoringPotions::SCALES)
        for (const auto& c : ScalesColourPotionsGenerator::skins) list->AddPotion(*this, type, c.ToColor());
    else
        for (const auto& c : ScalesColourPotionsGenerator::parts) list->AddPotion(*this, type, c.ToColor());
    list->ScrollToStart();
}

void Egg::CreateCrackingWidget() {
    GameObject* widget = Create(shellCrush, Names::EGG_SHELL_CRUSH);
    if (!widget) return;
    if (auto* progress = widget->GetComponent<CrushProgress>()) {
        progress->SetMax(EGG_TAPS_BEFORE_HATCH);
        // Begins at the taps so far, since TapShell can count one before the widget exists.
        progress->SetCurrentValue(tapsCounter);
        crushProgress_ = progress->Weak(progress);
    }
    if (GameObject* hint = Create(shellCrushHelper)) shellCrushHelperInst_ = hint->Weak();
}

void Egg::OnObjectTap(const engine::ObjectTapGesture& tap) {
    GameObject* e = egg_.get();
    if (!e || !tap.object || !tap.object->transform().IsChildOf(e->transform())) return;
    if (lastTapFrame_ == engine::Time::frameCount()) return; // the same tap seen as a screen tap
    lastTapFrame_ = engine::Time::frameCount();
    TapShell(tap.point);
}

void Egg::OnTap(const engine::TapGesture& tap) {
    GameObject* e = egg_.get();
    auto* camera = engine::CameraComponent::Main(world());
    auto* ui = engine::UiRoot::Find(world());
    if (!e || !camera || !ui || tap.beganOverUi) return;
    // The shell as a sphere around the egg's middle.
    const glm::vec3 scale = e->transform().localScale();
    const float radius = 0.5f * eggHeight * scale.y;
    const glm::vec3 centre = e->transform().position() + glm::vec3(0.0f, radius, 0.0f);
    const engine::Ray ray = camera->ScreenPointToRay(tap.position, ui->Canvas().Size());
    const glm::vec3 dir = glm::normalize(ray.direction);
    const glm::vec3 oc = ray.origin - centre;
    const float b = glm::dot(oc, dir);
    // With a unit direction the sphere equation reduces to t = -b - sqrt(disc) for the nearer hit.
    // For a radius of 1 and a ray aimed at the centre from 10 units away, b is -10, disc is 100 -
    // 99 = 1 and t is 9. A negative disc means the ray misses.
    const float disc = b * b - (glm::dot(oc, oc) - radius * radius);
    if (disc < 0.0f) return;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > TAP_RAY_LENGTH) return;
    // The frame is recorded only after a hit, so a ray that misses does not block OnObjectTap in
    // the same frame.
    if (lastTapFrame_ == engine::Time::frameCount()) return;
    lastTapFrame_ = engine::Time::frameCount();
    TapShell(ray.origin + dir * t);
}

bool Egg::TapShell(const glm::vec3& point) {
    if (currentStadium != EggStadium::HAS_ELEMENT || world().Find(NAME_DIALOG_HELP_TO_CRACK)) return false;
    const std::string_view effect = Pick(tapExplosions);
    if (!effect.empty()) world().Instantiate(effect, point, glm::quat(1, 0, 0, 0));
    CareSound::Play(Pick(tapShellCrush), 1.0f);
    ++tapsCounter;
    if (CrushProgress* progress = crushProgress_.get()) progress->SetCurrentValue(tapsCounter);
    if (tapsCounter == 1)
        if (GameObject* hint = shellCrushHelperInst_.get()) world().Destroy(hint);
    // The cracks have 36 segments for 12 taps, so each tap earns three more, one for each crack.
    if (GameObject* e = egg_.get())
        if (auto* cracks = e->GetComponentInChildren<EggCracks>(true)) cracks->Show(tapsCounter, EGG_TAPS_BEFORE_HATCH);
    if (GameObject* e = egg_.get())
        if (auto* anim = e->GetComponent<EggAnimator>()) {
            // Taps 2 to 5 restart the single wobble. Tap 6 starts the rocking and later taps leave
            // it alone, because another Play would set its clock back to zero and make the egg
            // jump.
            if (tapsCounter >= 2 && tapsCounter <= 5)
                anim->Play(EggAnimator::IDLE);
            else if (tapsCounter == 6)
                anim->Play(EggAnimator::IDLE_LOOPED);
        }
    return true;
}

glm::vec3 Egg::PotionSpawnPoint() const {
    GameObject* e = egg_.get();
    if (!e) return {0.0f, eggHeight + 7.0f, 0.0f};
    const glm::vec3 p = e->transform().position();
    return {p.x, eggHeight * e->transform().localScale().y + 7.0f, p.z};
}

void Egg::Burst(GameObject& egg) {
    // The shell flies apart in its own colours, in a flash of light.
    if (GameObject* burst = Create(shellBurst, SHELL_BURST_OBJECT)) {
        burst->transform().SetPosition(egg.transform().position());
        if (auto* shards = burst->GetComponent<ShellShards>()) {
            // Slot 0 holds the scales colour and slot 1 the spots, as DyePotion::OnContact dyes
            // them. Unless both slots exist, the shards keep the colours they came with.
            if (engine::Transform* shell = egg.transform().Find(DyePotion::SHELL_OBJECT))
                if (auto* r = shell->gameObject().GetComponent<engine::MeshRenderer>();
                    r && r->materials().size() > 1) {
                    shards->shellColour = r->materials()[0].color;
                    shards->spotsColour = r->materials()[1].color;
                }
            for (auto* p : burst->GetComponentsInChildren<PotionSplash>(true)) p->SetColor(shards->shellColour);
        }
    }
    Create(screenFlash, FLASH_OBJECT);
}

engine::Routine Egg::Hatch() {
    if (GameObject* widget = world().Find(Names::EGG_SHELL_CRUSH)) world().Destroy(widget);
    CareSound::Play(hatchShellCrush, 1.0f);
    // The steps below stay in order for any hatch sound between 1 and 3 seconds.
    const float length = std::clamp(CareSound::Length(hatchShellCrush), 1.0f, PREVIEW_DELAY);
    // A sound of 1.8 seconds puts the beam at 0.8, the burst at 1.8 and the preview at 3.0. One of
    // 0.4 seconds counts as 1.0, so the beam plays without delay and this wait is never negative.
    co_await engine::WaitForSeconds(length - 1.0f);
    CareSound::Play(flashBeam, 1.0f);
    if (GameObject* f = Create(flash))
        if (GameObject* e = egg_.get())
            f->transform().SetPosition(e->transform().position() + glm::vec3(0.0f, 0.5f * eggHeight, 0.0f));
    co_await engine::WaitForSeconds(1.0f);
    // The egg is fetched again because it may have gone during the waits; the preview still opens
    // without it. Only its children are hidden, so the egg object itself stays to give the newborn
    // its position.
    if (GameObject* e = egg_.get()) {
        Burst(*e);
        for (size_t i = 0; i < e->transform().childCount(); ++i)
            e->transform().GetChild(i)->gameObject().SetActive(false);
        if (GameObject* born = Create(newborn)) born->transform().SetPosition(e->transform().position());
    }
    if (PREVIEW_DELAY > length) co_await engine::WaitForSeconds(PREVIEW_DELAY - length);
    Create(previewDialog, NAME_DIALOG_PREVIEW);
}

} // namespace tolvane
