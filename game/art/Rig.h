#pragma once
// A model made of named parts in a tree: the form that procedural clips animate (they find the parts by
// name). Each part has a rest pose relative to its parent and an optional mesh; building the rig makes one
// object per part under a root.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "game/art/Effects.h"

namespace game::art {

struct RigPart {
    std::string name{};
    int parent = -1;  // index of the parent part; -1 hangs it on the rig's root
    rexo::Vec3 position{};
    rexo::Vec3 euler{};
    std::shared_ptr<rexo::Mesh> mesh{};  // null for a pure pivot
    bool active = true;                  // parts that show a later state (a broken look, a fire) start off
    std::optional<Effect> effect{};      // a particle effect on the part
    rexo::Vec3 scale = rexo::Vec3::one();
    int layer = -1;                            // -1: the layer of the rig's root
    bool shadow = false;                       // casts a blob shadow even where build() is asked for none
    rexo::Color color = rexo::Color::white();  // its renderer's tint
};

class Rig {
  public:
    int add(std::string name, int parent, rexo::Vec3 position, std::shared_ptr<rexo::Mesh> mesh,
            rexo::Vec3 euler = {});
    int add(RigPart part);
    // An effect part, inactive unless `active`.
    int addEffect(std::string name, int parent, rexo::Vec3 position, Effect effect, bool active = false);
    // Index of the part with this name, or -1.
    int find(std::string_view name) const;
    const std::vector<RigPart>& parts() const { return parts_; }

    // Creates the parts as objects under root (whose own pose is kept); renderers get blob shadows when
    // asked. Returns the part objects in part order.
    std::vector<rexo::GameObject*> build(rexo::GameObject& root, bool blobShadows = false) const;
    // All part meshes in their rest poses as one mesh in the rig's frame (effects are left out). Reads the
    // parts' vertices: meant for rigs of fresh meshes, not yet welded.
    rexo::MeshData merged() const;

  private:
    std::vector<RigPart> parts_;
};

}  // namespace game::art
