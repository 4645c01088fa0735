/*
 * Holds the decoration catalogue as code and answers lookups in it. HeadList, NeckList and
 * TailList build one vector each, passing every row through Entry and its placements through
 * Stages. GetWearables keeps the three vectors in function statics, and the other lookups go
 * through it, so the references they return stay valid until the program ends. A lookup that fails
 * yields a shared empty entry instead of an error, so callers must check the id. Nothing changes
 * the lists once they are built.
 */
#include "game/care/Wearables.h"

namespace tolvane {

namespace {

using S = DragonStadium;
using W = WearableId;

// Rotation comes first, then position, then scale; the rows below are bare braces in this order,
// so swapping two members would still compile and misplace every decoration.
struct Place {
    glm::vec3 rotation, position, scale;
};
TransformConfig Config(const Place& p) { return {p.rotation, p.position, p.scale}; }
// One factor for all three axes. Scales differ greatly between lists, from 0.011 to 0.017 for
// heads, 22 to 96 for necks and 80 to 90 for tails, so a placement can't be carried over from one
// list to another.
glm::vec3 U(float s) { return glm::vec3(s); }

// Takes the placements by position, youngest first, and requires all three, so each catalogue
// entry has one for BABY, TEEN and ADULT even where two of them are equal.
std::map<DragonStadium, TransformConfig> Stages(const Place& baby, const Place& teen, const Place& adult) {
    return {{S::BABY, Config(baby)}, {S::TEEN, Config(teen)}, {S::ADULT, Config(adult)}};
}

// Takes price before currency, as the rows read, while the entry stores the pair as currency, then
// price.
Wearable Entry(W id, WearableType type, const char* model, const char* icon, int32_t level, int32_t price,
               Resource currency, std::map<DragonStadium, TransformConfig> places) {
    // The braces fill Wearable by position, so this line depends on the order of its members.
    // `places` is a by-value parameter and can be moved into the entry without another copy of the
    // map.
    return {id, type, model, icon, level, {currency, price}, std::move(places)};
}

constexpr Resource C = Resource::COINS;
constexpr Resource D = Resource::DIAMONDS;
constexpr WearableType HEAD = WearableType::HEAD_DECORATION;
constexpr WearableType NECK = WearableType::NECK_DECORATION;
constexpr WearableType TAIL = WearableType::TAIL_DECORATION;

std::vector<Wearable> HeadList() {
    // Used for both the teen and the adult stage of the mohawk; a change here moves it on both.
    const Place mohawkTeen{{0, -105, 90}, {-0.008f, 0, -0.232f}, U(0.013f)};
    return {
        Entry(W::HELMET_COWBOY, HEAD, "Helmets/CowboyHat", "Icons/helmet-cowboy", 4, 50, D,
              Stages({{0, -125, 90}, {-0.07f, -0.05f, -0.26f}, U(0.012f)},
                     {{0, -124.5f, 90}, {0.008f, -0.05f, -0.193f}, U(0.014f)},
                     {{0, -114, 90}, {0.01f, -0.01f, -0.2f}, U(0.013f)})),
        Entry(
            W::HELMET_FIREMAN, HEAD, "Helmets/FiremanHelmet", "Icons/helmet-fireman", 2, 3000, C,
            Stages({{0, -125, 90}, {0.06f, 0, -0.17f}, U(0.013f)}, {{0, -124.5f, 90}, {0.008f, 0, -0.193f}, U(0.016f)},
                   {{0, -114, 90}, {0.01f, 0, -0.2f}, U(0.015f)})),
        Entry(W::HELMET_MOHAWK, HEAD, "Helmets/Mohawk", "Icons/helmet-mohawk", 5, 60, D,
              Stages({{0, -125, 90}, {0.06f, 0, -0.17f}, U(0.013f)}, mohawkTeen, mohawkTeen)),
        Entry(
            W::HELMET_RASTA, HEAD, "Helmets/RastafarianHat", "Icons/helmet-rasta", 2, 30, D,
            Stages({{0, -125, 90}, {0.019f, 0, -0.065f}, U(0.016f)}, {{0, -105, 90}, {-0.008f, 0, -0.232f}, U(0.017f)},
                   {{0, -96, 90}, {-0.01f, 0, -0.223f}, U(0.016f)})),
        Entry(W::HELMET_VIKING, HEAD, "Helmets/VikingHelmet", "Icons/helmet-viking", 6, 5000, C,
              Stages({{0, -129, 90}, {0.139f, 0.064f, -0.409f}, U(0.012f)},
                     {{0, -128, 90}, {0.165f, 0.064f, -0.445f}, U(0.014f)},
                     {{0, -120, 90}, {0.139f, 0.064f, -0.409f}, U(0.014f)})),
        Entry(W::HELMET_ROMAN, HEAD, "Helmets/HelmetRoman", "Icons/helmet-roman", 1, 1500, C,
              Stages({{0, -130.285f, 90}, {0.12f, 0, -0.2f}, U(0.011f)},
                     {{0, -130.285f, 90}, {0.2f, -0.01f, -0.2f}, {0.0138f, 0.014f, 0.014f}},
                     {{0, -130.285f, 90}, {0.01f, -0.01f, -0.2f}, U(0.011f)})),
        Entry(W::HELMET_WIZARD_HAT, HEAD, "Helmets/HelmetWizardHat", "Icons/helmet-wizard", 3, 2500, C,
              Stages({{0, -130.285f, 90}, {0.275f, 0, -0.484f}, U(0.0135f)},
                     {{0, -130.285f, 90}, {0.265f, 0, -0.53f}, U(0.0145f)},
                     {{0, -130.285f, 90}, {0.375f, 0.007f, -0.444f}, U(0.0135f)})),
    };
}

std::vector<Wearable> NeckList() {
    // The two bow placements differ only in the second rotation value, -178 for the baby and -162
    // for later stages. The adult has no placement of its own in this list: bows, pendants and
    // armour all reuse their teen one.
    const Place bowBaby{{0, -178, 90}, {-0.06f, -0.01f, 0.36f}, U(22)};
    const Place bowTeen{{0, -162, 90}, {-0.06f, -0.01f, 0.36f}, U(22)};
    const Place pendantBaby{{-90, 0, 89}, {-0.297f, -0.01f, 0.068f}, U(72)};
    const Place pendantTeen{{-90, 0, 107}, {-0.298f, -0.01f, 0.06f}, U(96)};
    const Place armourBaby{{-90, 0, 92}, {0.123f, -0.01f, 0.346f}, {92, 92, 94}};
    const Place armourTeen{{-90, 0, 98.5f}, {0.142f, -0.01f, 0.304f}, U(94)};
    // Bows are sold for coins only, so the currency is fixed here; a bow for diamonds would need a
    // currency parameter like the one `pendant` has. For example, the gold bow tie becomes a NECK
    // entry of level 3 costing 750 coins.
    auto bow = [&](W id, const char* model, const char* icon, int32_t level, int32_t price) {
        return Entry(id, NECK, model, icon, level, price, C, Stages(bowBaby, bowTeen, bowTeen));
    };
    auto pendant = [&](W id, const char* model, const char* icon, int32_t level, int32_t price, Resource currency) {
        return Entry(id, NECK, model, icon, level, price, currency, Stages(pendantBaby, pendantTeen, pendantTeen));
    };
    // The lambdas hold references to the placements above, which is fine because they are only
    // called before this function returns.
    auto armour = [&](W id, const char* model, const char* icon, int32_t level, int32_t price, Resource currency) {
        return Entry(id, NECK, model, icon, level, price, currency, Stages(armourBaby, armourTeen, armourTeen));
    };
    return {
        bow(W::NECK_BOW_TIE_BLUE, "Neck/BowTieBlue", "Icons/bowtie2", 1, 250),
        bow(W::NECK_BOW_TIE_GOLD, "Neck/BowTieGold", "Icons/bowtie3", 3, 750),
        bow(W::NECK_BOW_TIE_GREEN, "Neck/BowTieGreen", "Icons/bowtie4", 1, 250),
        bow(W::NECK_BOW_TIE_PINK, "Neck/BowTiePink", "Icons/bowtie5", 1, 250),
        bow(W::NECK_BOW_TIE_BLACK_WHITE_DOTS, "Neck/BowTieBlackDots", "Icons/bowtie1", 2, 500),
        bow(W::NECK_BOW_TIE_RED_WHITE_DOTS, "Neck/BowTieRedDots", "Icons/bowtie6", 2, 500),
        pendant(W::PENDANT_GOLD, "Neck/Pendant1", "Icons/pendant6", 2, 750, C),
        pendant(W::PENDANT_GLASS, "Neck/Pendant2", "Icons/pendant4", 2, 600, C),
        pendant(W::PENDANT_RUBY, "Neck/Pendant3", "Icons/pendant7", 5, 1250, C),
        pendant(W::PENDANT_EMERALD, "Neck/Pendant4", "Icons/pendant8", 4, 20, D),
        pendant(W::PENDANT_CRYSTAL, "Neck/PendantBlueCrystal", "Icons/pendant1", 5, 2500, C),
        pendant(W::PENDANT_HORUS, "Neck/PendantHorusEye", "Icons/pendant3", 6, 70, D),
        pendant(W::PENDANT_DRAGON, "Neck/PendantDragon", "Icons/pendant2", 6, 3500, C),
        pendant(W::PENDANT_FIRE_CRYSTAL, "Neck/PendantHollowCrystalAndFire", "Icons/pendant5", 5, 100, D),
        armour(W::NECK_ARMOR_DRAGON, "Neck/NeckArmorDragon", "Icons/neck-armor1", 6, 80, D),
        armour(W::NECK_ARMOR_STEEL, "Neck/NeckArmorGoldSilver", "Icons/neck-armor2", 4, 2500, C),
        armour(W::NECK_ARMOR_GOLD, "Neck/NeckArmorSteel", "Icons/neck-armor3", 3, 40, D),
    };
}

std::vector<Wearable> TailList() {
    // Unlike the neck items, tail items have a separate adult placement. All of them share these
    // three, so adjusting one value moves every bandana and collar at that stage.
    const Place baby{{0, -102, 90}, {-0.024f, 0, 0.012f}, U(80)};
    const Place teen{{0, 246, 90}, {0, 0, 0.06f}, U(90)};
    const Place adult{{0, -90, 90}, {0, 0, 0}, U(86)};
    auto item = [&](W id, const char* model, const char* icon, int32_t level, int32_t price) {
        return Entry(id, TAIL, model, icon, level, price, C, Stages(baby, teen, adult));
    };
    return {
        item(W::BANDANA_RED, "Tail/BandanaRed", "Icons/bandana-red", 1, 1000),
        item(W::BANDANA_PINK, "Tail/BandanaPink", "Icons/bandana-pink", 1, 1000),
        item(W::BANDANA_YELLOW, "Tail/BandanaYellow", "Icons/bandana-yellow", 2, 1000),
        item(W::BANDANA_SILVER, "Tail/BandanaSilver", "Icons/bandana-steel", 2, 1000),
        item(W::TAIL_COLLAR_MINI_SPIKES_BLACK_SILVER, "Tail/CollarWithMiniSpikesBlackSilver",
             "Icons/collar-spikes-black", 3, 4000),
        item(W::TAIL_COLLAR_MINI_SPIKES_RED_STEEL, "Tail/CollarWithMiniSpikesRedSteel", "Icons/collar-spikes-red", 4,
             4000),
        item(W::TAIL_COLLAR_SPIKED_STEEL, "Tail/CollarSpikedSteel", "Icons/collar-double-spike-steel", 3, 2500),
        item(W::TAIL_COLLAR_SPIKED_DARK, "Tail/CollarSpikedDark", "Icons/collar-double-spike-dark", 4, 2500),
    };
}

// Walks the list from the front and returns the first match, so a second row with the same id
// would never be found. The lists are short enough that no index is kept.
const Wearable& Find(const std::vector<Wearable>& list, WearableId id) {
    // Static so that a reference to it can be returned; every failed lookup gives this same
    // object.
    static const Wearable none;
    for (const Wearable& w : list)
        if (w.id == id) return w;
    return none;
}

} // namespace

const std::vector<Wearable>& Wearables::GetWearables(WearableType type) {
    // All three lists are built together on the first call, whichever type is asked for, and C++
    // makes that initialisation safe across threads. Later calls only pick a reference.
    static const std::vector<Wearable> head = HeadList(), neck = NeckList(), tail = TailList();
    switch (type) {
    case WearableType::NECK_DECORATION: return neck;
    case WearableType::TAIL_DECORATION: return tail;
    default: return head;
    }
}

// An id from another body part counts as not found here: asking for BANDANA_RED as a head
// decoration gives the empty entry, not the bandana.
const Wearable& Wearables::GetHeadDecoration(WearableId id) { return Find(GetWearables(HEAD), id); }
const Wearable& Wearables::GetNeckDecoration(WearableId id) { return Find(GetWearables(NECK), id); }
const Wearable& Wearables::GetTailDecoration(WearableId id) { return Find(GetWearables(TAIL), id); }
const Wearable& Wearables::Get(WearableType type, WearableId id) { return Find(GetWearables(type), id); }

// The pointer leads into the map inside `wearable`, so it lasts only as long as that object; pass
// a catalogue entry by reference, not a temporary copy.
const TransformConfig* Wearables::Placement(const Wearable& wearable, DragonStadium stage) {
    // find leaves the const map untouched, where operator[] would not compile.
    const auto it = wearable.transformConfigs.find(stage);
    return it == wearable.transformConfigs.end() ? nullptr : &it->second;
}

} // namespace tolvane
