/*
 * Keeps the parts of a model in a flat list and turns that list into live objects or one merged
 * mesh. Adding a part hands back its index, which callers pass as the parent of later parts.
 * Building and merging both walk the list once, front to back, and look up a part's parent among
 * the results already made. A parent therefore has to be added before its children.
 */
#include "game/art/Rig.h"

#include "engine/core/world.h"
#include "engine/math/quat.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace game::art {

int Rig::add(std::string name, int parent, rexo::Vec3 position, std::shared_ptr<rexo::Mesh> mesh,
             rexo::Vec3 euler) {
    return add(RigPart{std::move(name), parent, position, euler, std::move(mesh)});
}

int Rig::add(RigPart part) {
    parts_.push_back(std::move(part));
    return static_cast<int>(parts_.size()) - 1;
}

int Rig::addEffect(std::string name, int parent, rexo::Vec3 position, Effect effect, bool active) {
    RigPart p{std::move(name), parent, position};
    p.effect = effect;
    p.active = active;
    return add(std::move(p));
}

int Rig::find(std::string_view name) const {
    // The first match wins when names repeat.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<rexo::GameObject*> Rig::build(rexo::GameObject& root, bool blobShadows) const {
    std::vector<rexo::GameObject*> made;
    made.reserve(parts_.size());
    for (const RigPart& p : parts_) {
        rexo::Transform* parent = p.parent >= 0 ? &made[p.parent]->transform() : &root.transform();
        rexo::GameObject& go = root.world().createObject(p.name, parent, p.active);
        go.setLayer(p.layer >= 0 ? p.layer : root.layer());
        go.transform().setLocalPosition(p.position);
        go.transform().setLocalEulerAngles(p.euler);
        go.transform().setLocalScale(p.scale);
        if (p.mesh) {
            // With blobShadows set, only parts hung directly on the root gain a shadow; deeper
            // ones need their own flag.
            const bool shadow = p.shadow || (blobShadows && p.parent < 0);
            auto& renderer = go.addComponent<rexo::MeshRenderer>(p.mesh);
            renderer.setBlobShadow(shadow);
            renderer.setColor(p.color);
        }
        if (p.effect) go.addComponent<rexo::ParticleSystem>(EffectSettings(*p.effect));
        made.push_back(&go);
    }
    return made;
}

rexo::MeshData Rig::merged() const {
    std::vector<rexo::Mat4> poses;
    rexo::MeshData out;
    for (const RigPart& p : parts_) {
        rexo::Mat4 local = rexo::Mat4::trs(p.position, rexo::Quat::euler(p.euler), p.scale);
        // Stored for inactive and meshless parts too, since children index this list by part
        // number.
        poses.push_back(p.parent >= 0 ? poses[static_cast<size_t>(p.parent)] * local : local);
        if (p.mesh && p.active) out.append(p.mesh->data(), poses.back());
    }
    return out;
}

}  // namespace game::art
