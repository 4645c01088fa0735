/*
 * Checks the wardrobe from its catalogue to the dressed dragon. The catalogue supplies items with
 * price, model, icon and a placement by stage; the rules sort them, decide the highlight and
 * handle taps; the memory keeps what is bought, worn and tried on under text keys. The card
 * component joins these to the wallet and the sounds, and the dresser component hangs the item on
 * a part of the dragon. Tests share the state of the store within themselves, so the calls before
 * a check matter.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/care/DragonDresser.h"
#include "game/care/DresserRules.h"
#include "game/care/WearableListItem.h"
#include "game/care/Wearables.h"
#include "game/care/WearablesMemory.h"
#include "game/core/IconTable.h"
#include "game/core/TLMemory.h"
#include "game/economy/ResourcesMemory.h"
#include "game/models/WearableModels.h"
#include "game/pet/DragonMemory.h"
#include "support/GameFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <set>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using Dresser = test::GameFixture;
using W = WearableId;
constexpr WearableType HEAD = WearableType::HEAD_DECORATION;
constexpr WearableType NECK = WearableType::NECK_DECORATION;
constexpr WearableType TAIL = WearableType::TAIL_DECORATION;

// Keeps the order of the list, so that sorted results can be compared as plain ids.
std::vector<W> Ids(const std::vector<Wearable>& list) {
    std::vector<W> out;
    for (const Wearable& w : list) out.push_back(w.id);
    return out;
}

// Each catalogue entry has to lead to a model that can be built and an icon present in the icon
// table, so an item added without either fails here.
TEST_F(Dresser, CatalogueHoldsEveryItemOnceWithItsModelAndIcon) {
    std::set<W> seen;
    std::set<std::string> icons;
    for (const IconEntry& e : IconTable::LoadDefault()) icons.insert(e.name);
    // Indexed by the numeric value of the type: head, neck, tail. Together they make the 32
    // checked at the end. A new item needs both numbers raised.
    const size_t sizes[] = {7, 17, 8};
    for (WearableType type : kWearableTypes) {
        const auto& list = Wearables::GetWearables(type);
        EXPECT_EQ(list.size(), sizes[size_t(type)]) << WearableTypeName(type);
        for (const Wearable& w : list) {
            // The insert reports false for an id already seen, which also catches one listed under
            // two types.
            EXPECT_TRUE(seen.insert(w.id).second) << WearableIdName(w.id);
            EXPECT_EQ(w.type, type) << WearableIdName(w.id);
            EXPECT_NE(WearableModels::Build(w.prefabPathName), nullptr) << w.prefabPathName;
            EXPECT_TRUE(icons.count(w.iconPathName)) << w.iconPathName;
            EXPECT_TRUE(w.price.resource == Resource::COINS || w.price.resource == Resource::DIAMONDS);
        }
    }
    EXPECT_EQ(seen.size(), 32u);
    // A neck item asked for among the head items gives an entry with the id NONE, not an error.
    EXPECT_EQ(Wearables::GetHeadDecoration(W::PENDANT_GOLD).id, W::NONE);
    EXPECT_EQ(Wearables::GetNeckDecoration(W::PENDANT_GOLD).price, (ResourceRequirement{Resource::COINS, 750}));
    EXPECT_EQ(Wearables::GetWearables(static_cast<WearableType>(7)).size(), 7u); // any other value: the head list
}

// Samples the catalogue's placements at three stages, and checks that the two egg stages have
// none.
TEST_F(Dresser, PlacementsByStage) {
    struct Case {
        W id;
        DragonStadium stage;
        glm::vec3 rotation, position, scale;
    };
    const Case cases[] = {
        {W::BANDANA_PINK, DragonStadium::TEEN, {0, 246, 90}, {0, 0, 0.06f}, glm::vec3(90)},
        {W::TAIL_COLLAR_SPIKED_DARK, DragonStadium::BABY, {0, -102, 90}, {-0.024f, 0, 0.012f}, glm::vec3(80)},
        {W::HELMET_ROMAN, DragonStadium::TEEN, {0, -130.285f, 90}, {0.2f, -0.01f, -0.2f}, {0.0138f, 0.014f, 0.014f}},
        {W::HELMET_MOHAWK, DragonStadium::ADULT, {0, -105, 90}, {-0.008f, 0, -0.232f}, glm::vec3(0.013f)},
        {W::NECK_ARMOR_GOLD, DragonStadium::BABY, {-90, 0, 92}, {0.123f, -0.01f, 0.346f}, {92, 92, 94}},
        {W::PENDANT_HORUS, DragonStadium::ADULT, {-90, 0, 107}, {-0.298f, -0.01f, 0.06f}, glm::vec3(96)},
        {W::NECK_BOW_TIE_GOLD, DragonStadium::BABY, {0, -178, 90}, {-0.06f, -0.01f, 0.36f}, glm::vec3(22)},
    };
    for (const Case& c : cases) {
        const Wearable* w = nullptr;
        // The case does not say which type the item belongs to, so all types are asked. Get
        // answers an unknown id with another entry, hence the comparison of ids before the address
        // is kept.
        for (WearableType type : kWearableTypes)
            if (Wearables::Get(type, c.id).id == c.id) w = &Wearables::Get(type, c.id);
        // Stops the test here, since the pointer is dereferenced next.
        ASSERT_NE(w, nullptr) << WearableIdName(c.id);
        const TransformConfig* p = Wearables::Placement(*w, c.stage);
        ASSERT_NE(p, nullptr) << WearableIdName(c.id);
        EXPECT_EQ(*p, (TransformConfig{c.rotation, c.position, c.scale})) << WearableIdName(c.id);
        // No placement is a normal answer for these stages, so callers must check for null before
        // they use the result.
        EXPECT_EQ(Wearables::Placement(*w, DragonStadium::EGG), nullptr);
        EXPECT_EQ(Wearables::Placement(*w, DragonStadium::ADULT_WITH_EGG), nullptr);
    }
}

// The keys apply in this order: trainer level, then currency, then amount. Amounts are thus
// compared within one currency, and 40 diamonds come after 750 coins on the same level.
TEST_F(Dresser, ItemsSortedByLevelThenCoinsBeforeDiamondsThenPrice) {
    EXPECT_EQ(Ids(DresserRules::Sorted(Wearables::GetWearables(HEAD))),
              (std::vector<W>{W::HELMET_ROMAN, W::HELMET_FIREMAN, W::HELMET_RASTA, W::HELMET_WIZARD_HAT,
                              W::HELMET_COWBOY, W::HELMET_MOHAWK, W::HELMET_VIKING}));
    // Level 5 of the neck: the ruby (1250 coins), the crystal (2500 coins), then the fire crystal (diamonds).
    const std::vector<W> neck = Ids(DresserRules::Sorted(Wearables::GetWearables(NECK)));
    // Gives the position in the sorted list. An id that is absent gives the size of the list, one
    // past the last position.
    auto at = [&](W id) { return std::find(neck.begin(), neck.end(), id) - neck.begin(); };
    EXPECT_LT(at(W::PENDANT_RUBY), at(W::PENDANT_CRYSTAL));
    EXPECT_LT(at(W::PENDANT_CRYSTAL), at(W::PENDANT_FIRE_CRYSTAL));
    EXPECT_LT(at(W::NECK_BOW_TIE_GOLD), at(W::NECK_ARMOR_GOLD)); // level 3: 750 coins, then 40 diamonds
    const std::vector<Wearable> sorted = DresserRules::Sorted(Wearables::GetWearables(TAIL));
    // Starts at 1 because each item is compared with the one before it. Equal levels are allowed.
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].requiredTrainerLevel, sorted[i].requiredTrainerLevel);
}

// An owned item is lit when it is worn and nothing else is being tried on. An unowned one is lit
// when it is the item tried on, so trying a cowboy hat moves the light away from the worn helmet.
TEST_F(Dresser, HighlightRule) {
    struct Case {
        bool bought;
        W tried;
        bool worn;
        bool lit;
    };
    const W self = W::HELMET_ROMAN;
    const Case cases[] = {
        {true, W::NONE, true, true},           {true, self, true, true},
        {true, W::HELMET_COWBOY, true, false}, {true, self, false, false},
        {true, W::NONE, false, false},         {false, self, false, true},
        {false, W::NONE, false, false},        {false, W::HELMET_COWBOY, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DresserRules::Highlighted(c.bought, self, c.tried, c.worn), c.lit)
            << c.bought << " " << WearableIdName(c.tried) << " " << c.worn;
}

// The tap on a card, from the state the dresser opened with; each row plays its taps in order.
TEST_F(Dresser, TapStateTable) {
    struct Tap {
        W id;
        // Ownership is passed in with the tap, so the table needs no purchases.
        bool bought;
    };
    struct Case {
        const char* what;
        W worn;
        std::vector<Tap> taps;
        W wornAfter;
        W triedAfter;
    };
    // Tapping the item now tried on clears both worn and tried. In the fourth case the first tap
    // tries the cowboy hat while the Roman helmet stays selected; the second tap removes the hat
    // and the helmet's selection with it.
    const Case cases[] = {
        {"a worn Viking helmet comes off", W::HELMET_VIKING, {{W::HELMET_VIKING, true}}, W::NONE, W::NONE},
        {"an unowned hat is only tried on",
         W::HELMET_ROMAN,
         {{W::HELMET_COWBOY, false}},
         W::HELMET_ROMAN,
         W::HELMET_COWBOY},
        {"an owned hat is worn", W::NONE, {{W::HELMET_ROMAN, true}}, W::HELMET_ROMAN, W::HELMET_ROMAN},
        {"taking off an unowned tried hat leaves the head bare",
         W::HELMET_ROMAN,
         {{W::HELMET_COWBOY, false}, {W::HELMET_COWBOY, false}},
         W::NONE,
         W::NONE},
        {"an owned hat after an unowned one is worn",
         W::NONE,
         {{W::HELMET_COWBOY, false}, {W::HELMET_FIREMAN, true}},
         W::HELMET_FIREMAN,
         W::HELMET_FIREMAN},
    };
    for (const Case& c : cases) {
        // Recreates the opening state: the selected item is also the one tried on. The reset comes
        // between the two so that nothing tried in the previous case remains, and the selection
        // must be stored before it is read back.
        WearablesMemory::Select(c.worn, HEAD);
        WearablesMemory::ResetTriedOn();
        WearablesMemory::TryItem(WearablesMemory::GetSelected(HEAD), HEAD);
        for (const Tap& t : c.taps) DresserRules::Tap(t.id, HEAD, t.bought);
        EXPECT_EQ(WearablesMemory::GetSelected(HEAD), c.wornAfter) << c.what;
        EXPECT_EQ(WearablesMemory::GetTriedOn(HEAD), c.triedAfter) << c.what;
    }
}

// Purchases are stored by item, while the worn and the tried item are stored by type, so a type
// holds one of each. The ids are saved by name, which means a renamed id would no longer be
// recognised in an existing store.
TEST_F(Dresser, MemoryKeysAndUnknownNames) {
    WearablesMemory::Buy(W::HELMET_VIKING);
    EXPECT_EQ(TLMemory::getInt("Wearables-XXX-wearable-bought-mem-HELMET_VIKING"), 1);
    WearablesMemory::Select(W::BANDANA_RED, TAIL);
    EXPECT_EQ(TLMemory::getString("Wearables-XXX-wearable-selected-mem-TAIL_DECORATION"), "BANDANA_RED");
    WearablesMemory::TryItem(W::PENDANT_RUBY, NECK);
    EXPECT_EQ(TLMemory::getString("Wearables-XXX-wearable-tried-mem-NECK_DECORATION"), "PENDANT_RUBY");
    // Names must match exactly, letter case included, unlike the stored building kinds. Unknown
    // names, empty text and digits read as NONE.
    for (const char* stored : {"HELMET_GOLDEN", "", "helmet_viking", "3"}) {
        TLMemory::setString("Wearables-XXX-wearable-selected-mem-HEAD_DECORATION", stored);
        EXPECT_EQ(WearablesMemory::GetSelected(HEAD), W::NONE) << stored;
    }
    // The ruby was tried on but not selected, and the two are kept apart.
    EXPECT_EQ(WearablesMemory::GetSelected(NECK), W::NONE);
    WearablesMemory::ResetTriedOn();
    EXPECT_FALSE(TLMemory::hasKey("Wearables-XXX-wearable-tried-mem-NECK_DECORATION"));
    WearablesMemory::Reset();
    EXPECT_FALSE(WearablesMemory::IsBought(W::HELMET_VIKING));
    EXPECT_EQ(WearablesMemory::GetSelected(TAIL), W::NONE);
}

// Stands in for the sound player and records the clip names in the order played. Each name is
// copied into a string, because the view passed in need not outlive the call.
struct SoundLog : engine::SoundPlayer {
    std::vector<std::string> played;
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

// Covers the edge where the wallet equals the price: 250 coins are enough and leave 0. Buying
// marks the item as owned but does not put it on; that takes a separate tap.
TEST_F(Dresser, BuyingWithExactlyThePriceLeavesNothingAndWearsNothing) {
    ResourcesMemory::SetResource(Resource::COINS, 250);
    SoundLog sounds;
    auto& item = world.CreateObject("card").AddComponent<WearableListItem>();
    // The item and the sound player are set before the card's first frame.
    item.wearable = Wearables::GetNeckDecoration(W::NECK_BOW_TIE_PINK);
    item.audioSource = &sounds;
    world.Frame(0.0);
    item.BuyItem();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 0);
    EXPECT_TRUE(WearablesMemory::IsBought(W::NECK_BOW_TIE_PINK));
    EXPECT_EQ(WearablesMemory::GetSelected(NECK), W::NONE);
    item.BuyItem(); // owned: nothing more is paid
    // The second purchase above also had an empty wallet against it. With 1000 coins at hand,
    // ownership alone explains why nothing is paid.
    ResourcesMemory::SetResource(Resource::COINS, 1000);
    item.BuyItem();
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 1000);
    item.OnTap();
    EXPECT_EQ(WearablesMemory::GetSelected(NECK), W::NECK_BOW_TIE_PINK);

    auto& dear = world.CreateObject("card2").AddComponent<WearableListItem>();
    dear.wearable = Wearables::GetHeadDecoration(W::HELMET_COWBOY); // 50 diamonds
    dear.audioSource = &sounds;
    world.Frame(0.0);
    dear.BuyItem();
    // The 1000 coins do not help with a price in diamonds: the purchase is refused and the coins
    // stay untouched.
    EXPECT_FALSE(WearablesMemory::IsBought(W::HELMET_COWBOY));
    EXPECT_EQ(ResourcesMemory::GetResource(Resource::COINS), 1000);
    // Five calls leave three clips, the last being the refusal. Comparing the whole list also
    // catches an extra sound.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"coin", "pop", "refuse"}));
}

// A dragon of three parts at rest, dressed for each stage: every item lands where its model's
// socket puts it on that stage's part, through the catalogue's placement on the decoration.
TEST_F(Dresser, EveryItemSitsOnItsPartAtEveryStage) {
    // Comes before any item is loaded, as the models are then requested by their path names.
    WearableModels::Register();
    engine::GameObject& dragon = world.CreateObject("dragon");
    // Added before the parts exist, so the dresser has to find them later, by the names given to
    // the objects below.
    auto& dresser = dragon.AddComponent<DragonDresser>();
    engine::GameObject& body = world.CreateObject("body", &dragon.transform());
    engine::GameObject& neck = world.CreateObject(DragonDresser::NECK_PART, &body.transform());
    engine::GameObject& head = world.CreateObject(DragonDresser::HEAD_PART, &neck.transform());
    engine::GameObject& tail = world.CreateObject(DragonDresser::TAIL_PART, &body.transform());
    // Indexed by the numeric value of the type, so the order must stay head, neck, tail.
    const engine::Transform* parts[] = {&head.transform(), &neck.transform(), &tail.transform()};
    for (DragonStadium stage : {DragonStadium::BABY, DragonStadium::TEEN, DragonStadium::ADULT}) {
        dresser.stage = stage;
        for (WearableType type : kWearableTypes)
            for (const Wearable& w : Wearables::GetWearables(type)) {
                // Loads the given item directly, with no purchase or selection, which lets the
                // loop run through the whole catalogue.
                dresser.RefreshItem(type, w);
                engine::GameObject* d = dresser.GetLoadedDecoration(type);
                ASSERT_NE(d, nullptr) << WearableIdName(w.id);
                ASSERT_EQ(d->transform().parent(), parts[size_t(type)]) << WearableIdName(w.id);
                const auto* renderer = d->GetComponent<engine::MeshRenderer>();
                ASSERT_NE(renderer, nullptr);
                const auto canonical = engine::Assets::LoadModel(w.prefabPathName);
                // The first vertex of the mesh as worn, against the same vertex of the model as
                // loaded. The two meshes need not have equal coordinates: what must agree is the
                // worn one after the decoration's transform and the loaded one after the socket.
                const glm::vec3 made = renderer->model()->submeshes[0].mesh->Vertices()[0].position;
                const glm::vec3 want = canonical->submeshes[0].mesh->Vertices()[0].position;
                const glm::mat4 socket =
                    WearableModels::Socket(WearableModels::PartOf(w.prefabPathName), DragonModel::FormOf(stage));
                // The parts are never moved, so the world position is read as a position within
                // the part. Moving a part in this test would break that.
                const glm::vec3 inPart = glm::vec3(d->transform().localToWorldMatrix() * glm::vec4(made, 1.0f));
                const glm::vec3 expected = glm::vec3(socket * glm::vec4(want, 1.0f));
                // The tolerance absorbs rounding, since placements scale by factors from about
                // 0.013 up to 94.
                EXPECT_TRUE(glm::all(glm::epsilonEqual(inPart, expected, 2e-3f)))
                    << WearableIdName(w.id) << " " << int(stage) << ": " << inPart.x << "," << inPart.y << ","
                    << inPart.z << " vs " << expected.x << "," << expected.y << "," << expected.z;
            }
        world.Frame(0.0);
    }
    // The loop leaves an adult's item on the head, so it is taken off first; otherwise the check
    // for null could not tell an old decoration from a new one.
    dresser.stage = DragonStadium::EGG;
    WearablesMemory::Select(W::HELMET_VIKING, HEAD);
    dresser.TakeCurrentItemOff(HEAD);
    dresser.DressDragon();
    EXPECT_EQ(dresser.GetLoadedDecoration(HEAD), nullptr);
    // The selection is unchanged and the stage alone differs, so the missing helmet before was due
    // to the egg.
    dresser.stage = DragonStadium::TEEN;
    dresser.DressDragon();
    ASSERT_NE(dresser.GetLoadedDecoration(HEAD), nullptr);
    EXPECT_EQ(dresser.GetLoadedDecoration(HEAD)->name(), "Helmets/VikingHelmet");
}

} // namespace
} // namespace tolvane
