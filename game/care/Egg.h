#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/GestureListener.h"
#include "game/care/ColoringPotions.h"
#include "game/care/EggStadium.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

class CrushProgress;

// The egg scene's controller: walks the egg through its stages (scales colour, parts colour,
// element, cracking), opens each stage's dialog, counts the taps on the shell and runs the hatch.
class Egg : public engine::Component, public engine::GestureListener {
public:
    static constexpr std::string_view TEXT_CHOOSE_SCALES_ID = "egg/chooseColourOfDragonScales";
    static constexpr std::string_view TEXT_CHOOSE_PARTS_ID = "egg/chooseColourOfDragonBodyParts";
    static constexpr std::string_view NAME_DIALOG_HELP_TO_CRACK = "HelpToCrackDialog";
    static constexpr std::string_view NAME_DIALOG_PREVIEW = "PreviewDialog";
    static constexpr std::string_view NAME_DIALOG_CHOOSE_ELEMENT = "ChooseDragonElement";
    static constexpr std::string_view EGG_OBJECT = "EggHatch";
    static constexpr std::string_view EGG_FALLBACK_OBJECT = "Dragon(Clone)";
    static constexpr std::string_view TAG_POTIONS_GRID = "EggHatchPotionsGrid";
    static constexpr std::string_view TAG_THROWN_POTION = "EggHatchScalesColorPotion";
    static constexpr std::string_view TAG_POTION_EXPLOSION = "EggHatchPotionExplosion";
    static constexpr int32_t EGG_TAPS_BEFORE_HATCH = 12;
    static constexpr std::string_view SHELL_BURST_OBJECT = "ShellBurst";
    static constexpr std::string_view FLASH_OBJECT = "HatchFlash";
    // The newborn's preview dialog opens this long after the hatch begins.
    static constexpr float PREVIEW_DELAY = 3.0f;

    // Scene content: templates and clips.
    std::string pausePanelPrefab;
    std::vector<std::string> tapExplosions;
    std::string newborn, flash;
    std::vector<std::string> tapShellCrush;
    std::string hatchShellCrush, vaporSound, flashBeam;
    std::string shellBurst, screenFlash; // the shell's pieces and the screen's flash at the hatch
    std::string coloringPotionsGrid, chooseDragonScalesDialog, chooseDragonPartsDialog, helpToCrackShellDialog,
        chooseDragonElementDialog, previewDialog, shellCrush, shellCrushHelper;
    bool isShowingHelpDialogs = true;
    // Height of the egg's capsule (before its scale): thrown bottles start 7 units above it.
    float eggHeight = 2.0f;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectTap(const engine::ObjectTapGesture& tap) override;
    // A screen tap: counted when the ray from the main camera meets the egg within 50 units.
    void OnTap(const engine::TapGesture& tap) override;
    static constexpr float TAP_RAY_LENGTH = 50.0f;

    // A fresh pause panel (the first press of the back key).
    void OpenPausePanel();
    // The device's back key: pauses, or resumes when paused.
    void OnBackKey();
    void showScalesColoringPotionsGrid();
    void showPartsColoringPotionsGrid();
    // A tap that hit the egg at `point`: counted only while cracking and no help dialog is open.
    bool TapShell(const glm::vec3& point);

    engine::GameObject* EggObject() const { return egg_.get(); }
    // Where a thrown bottle appears: above the egg by its capsule height (scaled) + 7.
    glm::vec3 PotionSpawnPoint() const;
    EggStadium currentStadium = EggStadium::BEGINNING;
    int32_t tapsCounter = 0;
    bool isStadiumPhaseStarted = false;
    bool isStadiumChanging = false;

    void Seed(uint32_t seed) { rng_.seed(seed); }

private:
    void StartPhase();
    void CheckPhase();
    void ChangeStadium(EggStadium next);
    bool ColoringDone();
    void ShowPotionsGrid(ColoringPotions type);
    void CreateCrackingWidget();
    engine::Routine Hatch();
    void Burst(engine::GameObject& egg);
    engine::GameObject* Create(const std::string& templateName, std::string_view name = {});
    std::string_view Pick(const std::vector<std::string>& list);

    engine::WeakRef<engine::GameObject> egg_;
    engine::WeakRef<engine::GameObject> shellCrushHelperInst_;
    engine::WeakRef<CrushProgress> crushProgress_;
    std::mt19937 rng_{std::random_device{}()};
    bool listening_ = false;
    uint64_t lastTapFrame_ = ~uint64_t(0);
};

} // namespace tolvane
