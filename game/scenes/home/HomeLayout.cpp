/*
 * Turns the home scene's JSON file into a HomeLayout. Default reads the file once and hands its
 * text to FromJson, which fills a local layout field by field and returns it only if everything
 * could be read. Keys fetched with at are required and throw when absent, while those fetched with
 * value or tested with contains are optional and fall back to a default.
 */
#include "game/scenes/home/HomeLayout.h"

#include "game/core/AssetRoot.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace tolvane {

namespace {
using nlohmann::json;

// These helpers throw when the array is too short or holds something other than numbers, which
// ends up in FromJson's catch. Extra elements are ignored.
glm::vec2 V2(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }
glm::vec3 V3(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }
// Without a "rotation" the thing stands at 0.
HomeLayout::Placed ReadPlaced(const json& j) { return {V3(j.at("position")), j.value("rotation", 0.0f)}; }
} // namespace

// All or nothing: one missing required key or wrong type anywhere discards the whole layout,
// including what was already read, so callers do not see a half-filled one.
std::optional<HomeLayout> HomeLayout::FromJson(const std::string& text) {
    HomeLayout l;
    try {
        const json j = json::parse(text);
        l.centre = j.at("centre").get<float>();
        const json& t = j.at("terrain");
        l.terrainMin = V2(t.at("min"));
        l.terrainSize = t.at("size").get<float>();
        l.terrainCell = t.at("cell").get<float>();
        l.detailCentre = V2(t.at("detailCentre"));
        l.detailRadius = t.at("detailRadius").get<float>();
        l.detailCell = t.at("detailCell").get<float>();
        l.noise = t.value("noise", 1.0f);
        // A missing list counts as empty, but an entry that is present must be complete. The same
        // goes for the flats, apart from their blend, and for the lakes.
        for (const json& h : t.value("hills", json::array()))
            l.hills.push_back({V2(h.at("centre")), h.at("radius").get<float>(), h.at("height").get<float>()});
        for (const json& f : t.value("flats", json::array()))
            l.flats.push_back({V2(f.at("centre")), f.at("radius").get<float>(), f.at("height").get<float>(),
                               f.value("blend", 20.0f)});
        for (const json& k : t.value("lakes", json::array()))
            l.lakes.push_back({V2(k.at("centre")), V2(k.at("radius")), k.at("depth").get<float>()});
        l.waterCentre = V3(j.at("water").at("centre"));
        l.waterSize = V2(j.at("water").at("size"));
        l.dragon = ReadPlaced(j.at("dragon"));
        l.returnPoint = V3(j.at("returnPoint"));
        l.cauldron = V3(j.at("feeder").at("cauldron"));
        l.feederDestination = V3(j.at("feeder").at("destination"));
        l.feederStart = V3(j.at("feeder").at("start"));
        l.drinkingSpot = V3(j.at("drinkingSpot").at("position"));
        l.drinkingLook = V3(j.at("drinkingSpot").at("look"));
        l.foodShop = ReadPlaced(j.at("foodShop"));
        l.ballFieldCentre = V3(j.at("ballField").at("centre"));
        l.ballFieldSize = V2(j.at("ballField").at("size"));
        l.fetchSpot = V3(j.at("fetchSpot"));
        l.runnerEntrance = ReadPlaced(j.at("runnerEntrance"));
        l.campfire = V3(j.at("campfire"));
        if (j.contains("nest")) l.nest = V3(j.at("nest"));
        for (const json& s : j.at("buildingSlots")) {
            BuildingSlot slot;
            // Assigns only the Placed part of the slot, its position and rotation; the id and the
            // kinds are filled in separately below.
            static_cast<Placed&>(slot) = ReadPlaced(s);
            slot.id = s.value("id", std::string());
            // A slot names one of the sets of kinds.
            const std::string set = s.value("kinds", std::string());
            // The slot's "kinds" is a name looked up in the shared "buildingKinds" object. A slot
            // naming no set, or one that is not there, ends up with no kinds and raises no error.
            // The order in the file is kept.
            for (const json& k : j.value("buildingKinds", json::object()).value(set, json::array()))
                slot.kinds.push_back(k.get<std::string>());
            l.buildingSlots.push_back(std::move(slot));
        }
        for (const json& s : j.value("nestSticks", json::array())) l.nestSticks.push_back(V3(s));
        for (const json& m : j.value("musicSources", json::array()))
            l.musicSources.push_back({m.at("name").get<std::string>(), V3(m.at("position")), m.at("range").get<float>(),
                                      m.value("clip", std::string())});
        for (const json& f : j.value("forests", json::array()))
            l.forests.push_back(
                {V2(f.at("centre")), f.at("radius").get<float>(), f.at("count").get<int>(), f.value("seed", 1u)});
        for (const json& r : j.value("rocks", json::array()))
            l.rocks.push_back({V3(r.at("position")), r.at("size").get<float>()});
        // The test is needed before j["flowers"]: j is const, and reading a missing key that way
        // is undefined, unlike at, which throws.
        if (j.contains("flowers")) {
            l.flowerCount = j["flowers"].value("count", 0);
            l.flowerRadius = j["flowers"].value("radius", 0.0f);
            l.flowerSeed = j["flowers"].value("seed", 1u);
        }
        // The "poops" object itself is required; only its container name may be left out.
        l.poopsContainer = j.at("poops").value("container", std::string("Poops"));
        const json& fog = j.at("fog");
        l.fogColor = V3(fog.at("color"));
        l.fogStart = fog.at("start").get<float>();
        l.fogEnd = fog.at("end").get<float>();
    } catch (const std::exception& e) {
        // Both malformed text and missing or mistyped values arrive here, as the JSON library's
        // exceptions derive from std::exception. The message tells them apart.
        engine::LogWarning(std::string("home layout not read: ") + e.what());
        return std::nullopt;
    }
    return l;
}

std::string HomeLayout::DefaultPath() { return AssetRoot::Path("layouts/home.json"); }

const HomeLayout& HomeLayout::Default() {
    // The static is initialised on the first call only, so a changed file is not picked up until
    // the program restarts. A file that cannot be opened leaves the text empty, which fails to
    // parse and so ends in the same fallback as a broken one: an error in the log and a layout
    // with the defaults from the header.
    static const HomeLayout layout = [] {
        std::ifstream in(DefaultPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (auto l = FromJson(text.str())) return *l;
        engine::LogError("home layout missing or broken: " + DefaultPath());
        return HomeLayout{};
    }();
    return layout;
}

} // namespace tolvane
