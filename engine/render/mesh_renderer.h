#pragma once
// Draws a mesh at its object's transform. The colour tint multiplies the material's colour; renderers that
// share a mesh and a material are drawn together in one instanced call whatever their tints. A renderer
// marked for a blob shadow gets a soft dark disc on the ground (RenderSettings::groundHeight) under it.
#include <memory>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/live_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_grid.h"

namespace rexo {

class MeshRenderer : public Component, public LiveListEntry {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);
    // Null draws with the default material (white, lit).
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    Color color() const { return color_; }
    void setColor(Color tint) { color_ = tint; }
    bool blobShadow() const { return blobShadow_; }
    void setBlobShadow(bool on) { blobShadow_ = on; }
    // How much of the renderer shows, 0..1. Cameras that show fades draw a renderer below 1 see-through,
    // after everything else (only its nearest surface, so overlapping parts do not darken), and leave it out
    // at 0; other cameras draw it whole. Its blob shadow stays.
    float fade() const { return fade_; }
    void setFade(float amount) { fade_ = mathf::clamp01(amount); }

    // World-space box around the mesh at the current pose (centre and half extents).
    Vec3 boundsCenter() const;
    Vec3 boundsExtents() const;
    // True when the transform mirrors the mesh (an odd number of negative scales).
    bool mirrored() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderGrid;
    void refresh() const;

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Color color_ = Color::white();
    bool blobShadow_ = false;
    float fade_ = 1;
    // World bounds, cached against the transform's change stamp and the mesh.
    mutable uint64_t stamp_ = 0;
    mutable const Mesh* boundsOf_ = nullptr;
    mutable Vec3 center_, extents_;
    mutable bool mirrored_ = false;
    GridSlot gridSlot_;
};

}  // namespace rexo
