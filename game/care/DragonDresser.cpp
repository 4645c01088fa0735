/*
 * Hangs decoration objects on the head, neck and tail parts of a dragon. A refresh looks up the
 * item, takes the old object off and adds a new one placed by the catalogue, with a mesh rebuilt
 * to fit the dragon's stage. The objects are held by weak references, one slot per wearable type,
 * so the dresser does not keep them alive.
 */
#include "game/care/DragonDresser.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "game/care/Wearables.h"
#include "game/care/WearablesMemory.h"
#include "game/models/DragonModel.h"
#include "game/models/WearableModels.h"
#include "game/pet/DragonMemory.h"

#include <map>
#include <memory>
#include <tuple>

namespace tolvane {

namespace {

// A wearable's model for one stage. The decoration object carries the catalogue's placement as it
// stands; the model under it is built in that placement's space, so that placed with those numbers
// it lands on this stage's head, neck or tail.
std::shared_ptr<const engine::Model> FittedModel(const Wearable& w, DragonStadium stage, const TransformConfig& place) {
    // Fitted models are kept per item and stage for the life of the program. The placement is not
    // in the key, so it must be the same on each call for that pair. A model that fails to load
    // leaves the slot empty, and the next call tries again.
    static std::map<std::pair<WearableId, DragonStadium>, std::shared_ptr<const engine::Model>> cache;
    auto& slot = cache[{w.id, stage}];
    if (slot) return slot;
    const std::shared_ptr<const engine::Model> model = engine::Assets::LoadModel(w.prefabPathName);
    if (!model) return nullptr;
    const glm::mat4 placement = engine::ModelBuilder::Trs(place.localPosition, place.localRotations, place.localScale);
    const glm::mat4 socket =
        WearableModels::Socket(WearableModels::PartOf(w.prefabPathName), DragonModel::FormOf(stage));
    engine::ModelBuilder b;
    // The decoration's own transform applies the placement when drawn, and placement *
    // inverse(placement) * socket leaves just the socket. The inverse needs a scale with no zero
    // axis.
    b.Push(glm::inverse(placement) * socket);
    for (const auto& part : model->submeshes)
        if (part.mesh) b.Add(*part.mesh, glm::mat4(1.0f), part.materialSlot);
    slot = b.Build();
    return slot;
}

// The parts sit deep in the model's tree (body, neck, head): search the whole of it.
engine::Transform* FindDeep(const engine::Transform& at, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and the first
    // match wins. The starting transform itself is not tested.
    for (engine::Transform* child : at.children()) {
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

size_t Index(WearableType type) {
    const auto i = static_cast<size_t>(type);
    return i < 3 ? i : 0;
}

} // namespace

void DragonDresser::Start() {
    FindParts();
    DressDragon();
}

void DragonDresser::FindParts() {
    engine::Transform& root = gameObject().transform();
    auto find = [&root](const char* name) { return FindDeep(root, name); };
    if (!headPart) headPart = find(HEAD_PART);
    if (!neckPart) neckPart = find(NECK_PART);
    if (!tailPart) tailPart = find(TAIL_PART);
}

DragonStadium DragonDresser::Stage() const { return stage ? *stage : DragonMemory::getDragonStadium(); }

void DragonDresser::DressDragon() {
    const DragonStadium s = Stage();
    if (s != DragonStadium::BABY && s != DragonStadium::TEEN && s != DragonStadium::ADULT) return;
    for (WearableType type : kWearableTypes) RefreshSelectedItem(type);
}

Wearable DragonDresser::LoadSelectedWearable(WearableType type) {
    return Wearables::Get(type, WearablesMemory::GetSelected(type));
}

Wearable DragonDresser::LoadTriedOnWearable(WearableType type) {
    return Wearables::Get(type, WearablesMemory::GetTriedOn(type));
}

engine::Transform* DragonDresser::PartOf(WearableType type) {
    // Searches again just when all three are unset; a single missing part stays null, and
    // AddDecoration then skips it.
    if (!headPart && !neckPart && !tailPart) FindParts();
    switch (type) {
    case WearableType::NECK_DECORATION: return neckPart;
    case WearableType::TAIL_DECORATION: return tailPart;
    default: return headPart;
    }
}

void DragonDresser::RefreshItem(WearableType type, const Wearable& wearable) {
    TakeCurrentItemOff(type);
    AddDecoration(type, Stage(), wearable);
}

void DragonDresser::TakeCurrentItemOff(WearableType type) {
    auto& slot = decorations_[Index(type)];
    if (engine::GameObject* d = slot.get()) {
        // Detached before Destroy, so the part no longer carries the old item when the new one is
        // added.
        d->transform().SetParent(nullptr);
        world().Destroy(d);
    }
    slot.reset();
}

engine::GameObject* DragonDresser::GetLoadedDecoration(WearableType type) const {
    return decorations_[Index(type)].get();
}

// The slot is overwritten without removing what it held, so TakeCurrentItemOff must come first, as
// in RefreshItem; otherwise the earlier object stays on the dragon with no slot pointing to it.
void DragonDresser::AddDecoration(WearableType type, DragonStadium s, const Wearable& wearable) {
    if (wearable.id == WearableId::NONE) return;
    engine::Transform* part = PartOf(type);
    const TransformConfig* place = Wearables::Placement(wearable, s);
    if (!part || !place) return;
    engine::GameObject& d = world().CreateObject(wearable.prefabPathName, part);
    d.transform().SetLocalPosition(place->localPosition);
    d.transform().SetLocalEulerAngles(place->localRotations);
    d.transform().SetLocalScale(place->localScale);
    // Without a model the placed object still exists and is tracked, but gets no renderer.
    if (auto model = FittedModel(wearable, s, *place))
        d.AddComponent<engine::MeshRenderer>(std::move(model), WearableModels::Materials());
    decorations_[Index(type)] = d.Weak();
}

} // namespace tolvane
