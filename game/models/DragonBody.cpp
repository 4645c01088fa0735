/*
 * Turns a rig's bone list into a tree of scene objects and hands weak references to them to one
 * skinned renderer.
 */
#include "game/models/DragonBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace tolvane {

std::vector<engine::GameObject*> DragonBody::Build(engine::GameObject& root, const DragonRig& rig,
                                                   std::vector<engine::Material> materials) {
    std::vector<engine::GameObject*> made;
    std::vector<engine::WeakRef<engine::GameObject>> parts;
    for (const DragonBone& bone : rig.bones) {
        // The parent is an index into the objects made so far, so a parent must stand before its
        // children in the rig; a negative index means the root.
        engine::Transform* parent = bone.parent < 0 ? &root.transform() : &made[std::size_t(bone.parent)]->transform();
        engine::GameObject& part = root.world().CreateObject(bone.name, parent);
        part.transform().SetLocalPosition(bone.position);
        part.transform().SetLocalEulerAngles(bone.euler);
        part.transform().SetLocalScale(bone.scale);
        made.push_back(&part);
        parts.push_back(part.Weak());
    }
    if (rig.skin) {
        engine::GameObject& skin = root.world().CreateObject(SKIN, &root.transform());
        // The references are in bone order, the same order in which the rig's models were merged
        // into the skin.
        skin.AddComponent<engine::MeshRenderer>(rig.skin, std::move(materials)).SetParts(std::move(parts));
    }
    return made;
}

} // namespace tolvane
