#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tolvane {

// Where everything of the home scene stands, read from assets/layouts/home.json: the ground's shape,
// the care spots, the building slots, the forests and the little things lying about.
struct HomeLayout {
    struct Hill {
        glm::vec2 centre;
        float radius;
        float height;
    };
    struct Flat {
        glm::vec2 centre;
        float radius;
        float height;
        float blend;
    };
    struct Lake {
        glm::vec2 centre;
        glm::vec2 radius;
        float depth;
    };
    struct Placed {
        glm::vec3 position;
        float rotation = 0.0f;
    };
    struct Forest {
        glm::vec2 centre;
        float radius;
        int count;
        unsigned seed;
    };
    struct Rock {
        glm::vec3 position;
        float size;
    };
    struct Music {
        std::string name;
        glm::vec3 position;
        float range;
        std::string clip;
    };
    // A building slot: where it is, its stored name and the kinds it offers, in list order.
    struct BuildingSlot : Placed {
        std::string id;
        std::vector<std::string> kinds;
    };

    float centre = 505.0f;
    // Terrain.
    glm::vec2 terrainMin{-160.0f};
    float terrainSize = 1330.0f;
    float terrainCell = 10.0f;
    glm::vec2 detailCentre{505.0f, 526.0f};
    float detailRadius = 260.0f;
    float detailCell = 4.0f;
    float noise = 1.0f;
    std::vector<Hill> hills;
    std::vector<Flat> flats;
    std::vector<Lake> lakes;
    // Water surface.
    glm::vec3 waterCentre{0.0f};
    glm::vec2 waterSize{0.0f};
    // Spots.
    Placed dragon;
    glm::vec3 returnPoint{0.0f};
    glm::vec3 cauldron{0.0f}, feederDestination{0.0f}, feederStart{0.0f};
    glm::vec3 drinkingSpot{0.0f}, drinkingLook{0.0f};
    Placed foodShop;
    glm::vec3 ballFieldCentre{0.0f};
    glm::vec2 ballFieldSize{0.0f};
    glm::vec3 fetchSpot{0.0f};
    Placed runnerEntrance;
    glm::vec3 campfire{3.0f, 0.0f, -1.0f};
    std::optional<glm::vec3> nest; // the dragon's bed of straw at its home spot
    std::vector<BuildingSlot> buildingSlots;
    std::vector<glm::vec3> nestSticks;
    std::vector<Music> musicSources;
    std::vector<Forest> forests;
    std::vector<Rock> rocks;
    int flowerCount = 0;
    float flowerRadius = 0.0f;
    unsigned flowerSeed = 1;
    std::string poopsContainer = "Poops";
    glm::vec3 fogColor{83.0f, 109.0f, 118.0f};
    float fogStart = 75.0f, fogEnd = 225.0f;

    // Reads the layout; nothing (with a warning) when the text is not a valid layout.
    static std::optional<HomeLayout> FromJson(const std::string& text);
    // The shipped layout, read once; an empty layout if the file is missing or broken.
    static const HomeLayout& Default();
    static std::string DefaultPath();
};

} // namespace tolvane
