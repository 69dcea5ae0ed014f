#include "game/art/Rig.h"

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

namespace game::art {

int Rig::add(std::string name, int parent, rexo::Vec3 position, std::shared_ptr<rexo::Mesh> mesh,
             rexo::Vec3 euler) {
    parts_.push_back({std::move(name), parent, position, euler, std::move(mesh)});
    return static_cast<int>(parts_.size()) - 1;
}

int Rig::find(std::string_view name) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<rexo::GameObject*> Rig::build(rexo::GameObject& root, bool blobShadows) const {
    std::vector<rexo::GameObject*> made;
    made.reserve(parts_.size());
    for (const RigPart& p : parts_) {
        rexo::Transform* parent = p.parent >= 0 ? &made[p.parent]->transform() : &root.transform();
        rexo::GameObject& go = root.world().createObject(p.name, parent);
        go.setLayer(root.layer());
        go.transform().setLocalPosition(p.position);
        go.transform().setLocalEulerAngles(p.euler);
        if (p.mesh) go.addComponent<rexo::MeshRenderer>(p.mesh).setBlobShadow(blobShadows && p.parent < 0);
        made.push_back(&go);
    }
    return made;
}

}  // namespace game::art
