#pragma once
#include "game/models/DragonRig.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "game/core/DragonStadium.h"

#include <vector>

#include <string_view>

namespace tolvane {

// Builds the dragon of each life stage from rounded primitives: a baby with a big head and big
// eyes, a lanky teen and a long-necked adult with wide wings and curled horns. Every stage has the
// same named parts, so one animation and one set of attachment points fit all three.
class DragonModel {
public:
    static constexpr std::string_view BODY = "body";
    static constexpr std::string_view NECK = "neckPart";
    static constexpr std::string_view HEAD = "headPart";
    static constexpr std::string_view JAW = "DragonJaw";
    static constexpr std::string_view EYE_LID_LEFT = "eyeLidL";
    static constexpr std::string_view EYE_LID_RIGHT = "eyeLidR";
    static constexpr std::string_view TAIL = "tailPart";
    static constexpr std::string_view TAIL_MIDDLE = "tail2";
    static constexpr std::string_view TAIL_TIP = "tail3";
    static constexpr std::string_view WING_LEFT = "wingL";
    static constexpr std::string_view WING_RIGHT = "wingR";
    static constexpr std::string_view LEG_FRONT_LEFT = "legFL";
    static constexpr std::string_view LEG_FRONT_RIGHT = "legFR";
    static constexpr std::string_view LEG_BACK_LEFT = "legBL";
    static constexpr std::string_view LEG_BACK_RIGHT = "legBR";

    // The three grown forms; every other stage shows as a baby.
    enum class Form { BABY, TEEN, ADULT };
    static Form FormOf(DragonStadium stage);

    // The sizes of the parts that wear decorations, each in its own part's space: head radius, neck
    // length and radius, and the length and radius of the tail's first segment (tailPart).
    struct Measures {
        float head, neck, neckRadius, tailSegment, tailRadius;
    };
    static Measures MeasuresOf(Form form);

    // Built once per form and shared by every dragon that shows it.
    static const DragonRig& Get(Form form);
    static DragonRig Build(Form form);
    // The materials of the four slots (see DragonMaterialSlot) for a dragon of these colours.
    static std::vector<engine::Material> Materials(const engine::Color& scales, const engine::Color& belly);
};

} // namespace tolvane
