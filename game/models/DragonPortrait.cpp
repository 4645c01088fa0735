/*
 * Draws still pictures of the dragon. The look picks the rig and materials, and the pose becomes
 * bone placements, which Posed chains into world matrices and gathers into a frame for
 * ModelPicture to draw. Register ties each picture name to a callback that does this drawing, so
 * the names built there must match those from NameOf and BattleNameOf.
 */
#include "game/models/DragonPortrait.h"

#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "game/models/DragonColours.h"
#include "game/models/DragonPose.h"
#include "game/models/DragonPoser.h"
#include "game/models/ModelPicture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

namespace tolvane {

namespace {

// The scale applies first, then the rotation, then the move, so a part is sized and turned about
// its own joint.
glm::mat4 Local(const BonePlacement& b) {
    return glm::translate(glm::mat4(1.0f), b.position) * glm::mat4_cast(engine::EulerToQuat(b.euler)) *
           glm::scale(glm::mat4(1.0f), b.scale);
}

// A friendly standing pose: head a little turned towards the viewer, wings folded.
DragonPose PortraitPose() {
    // At time zero every idle wave is 0 and the eyes are open, so the values set below start from
    // a neutral stance.
    DragonPose p = DragonPoses::Evaluate("idle", 0.0f, 0.0f);
    p.headYaw = -12.0f;
    p.headPitch = -4.0f;
    p.headRoll = 4.0f;
    p.tailYaw = 18.0f;
    return p;
}

engine::RenderFrame Posed(const DragonPortrait::Look& look, const DragonPose& pose) {
    const DragonRig& rig = DragonModel::Get(look.form);
    const std::vector<engine::Material> materials = DragonModel::Materials(look.scales, look.belly);
    const std::vector<BonePlacement> placed = DragonPoser::Place(rig, pose);
    engine::RenderFrame frame;
    std::vector<glm::mat4> world(rig.bones.size());
    // Parents must come before their children in the rig, because world[parent] is read in the
    // same pass that fills it. A bone without a model still gets its matrix, as children may hang
    // from it.
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        const int parent = rig.bones[i].parent;
        world[i] = (parent >= 0 ? world[std::size_t(parent)] : glm::mat4(1.0f)) * Local(placed[i]);
        if (rig.bones[i].model) frame.Add(*rig.bones[i].model, materials, world[i]);
    }
    return frame;
}

} // namespace

engine::Image DragonPortrait::Draw(const Look& look, int size) {
    // A three-quarter view from the front, a little above, framed on the dragon's outline.
    return ModelPicture::Draw(Posed(look, PortraitPose()), glm::vec3(0.75f, 0.45f, 1.0f), size);
}

engine::Image DragonPortrait::DrawBattle(const Look& look, std::string_view moment, int size) {
    // Turned a little more towards the monster on the right, and framed on the ready pose with room
    // to spare, so a bite or a fall stays inside the picture at the same size.
    const glm::vec3 toEye(0.95f, 0.35f, 0.8f);
    // The size is measured on the ready pose whatever the moment: if that needs 2.0, every moment
    // is drawn with 2.5.
    const float halfSize =
        ModelPicture::FitHalfSize(Posed(look, DragonPoses::Evaluate("battle_idle", 0.0f, 0.0f)), toEye) * 1.25f;
    // Attack, defense and death treat a pass position of 0 as full strength, so this still shows
    // the height of the move.
    return ModelPicture::Draw(Posed(look, DragonPoses::Evaluate(moment, 0.0f, 0.0f)), toEye, size, halfSize);
}

std::string_view DragonPortrait::Name(DragonModel::Form form) {
    switch (form) {
    case DragonModel::Form::TEEN: return "dragon-portrait-teen";
    case DragonModel::Form::ADULT: return "dragon-portrait-adult";
    default: return "dragon-portrait-baby";
    }
}

std::string_view DragonPortrait::NameOf(DragonStadium stage) { return Name(DragonModel::FormOf(stage)); }

std::string DragonPortrait::BattleNameOf(DragonStadium stage, std::string_view moment) {
    return std::string(NameOf(stage)) + "-" + std::string(moment);
}

void DragonPortrait::Register() {
    for (const DragonModel::Form form : {DragonModel::Form::BABY, DragonModel::Form::TEEN, DragonModel::Form::ADULT})
        engine::Assets::RegisterVaryingPicture(
            std::string(Name(form)), [] { return DragonColours::Key(); },
            [form] {
                // Colours are read when the picture is drawn, not when it is registered.
                return std::optional<engine::Image>(Draw({form, DragonColours::Scales(), DragonColours::Belly()}));
            },
            engine::TextureOptions{true, false, true});
    for (const DragonModel::Form form : {DragonModel::Form::BABY, DragonModel::Form::TEEN, DragonModel::Form::ADULT})
        for (std::string_view moment : BATTLE_MOMENTS)
            engine::Assets::RegisterVaryingPicture(
                std::string(Name(form)) + "-" + std::string(moment), [] { return DragonColours::Key(); },
                [form, moment] {
                    return std::optional<engine::Image>(
                        DrawBattle({form, DragonColours::Scales(), DragonColours::Belly()}, moment));
                },
                engine::TextureOptions{true, false, true});
}

} // namespace tolvane
