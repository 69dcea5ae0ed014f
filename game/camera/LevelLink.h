#pragma once
// What the camera rigs read of the level they film. The level's behaviours sit above the cameras and fill
// these in when they register, so a rig asks for the dinosaur and the level's flags without including them.
#include <functional>
#include <vector>

namespace rexo {
class Transform;
}

namespace game {

struct LevelLink {
    // The dinosaur controller's object (DinoController.myScript), or null.
    static inline std::function<rexo::Transform*()> dinoController;
    // The selected body (Dino_Obj.mee), or null.
    static inline std::function<rexo::Transform*()> dinoBody;
    // The selected body's camera positions (Dino_Obj.CamPos) and its three cannons (Dino_Obj.MyCannon).
    static inline std::function<std::vector<rexo::Transform*>()> camPositions, cannons;
    // GamePlayScript.IsZoomed and GamePlayScript.dragBegin.
    static inline std::function<bool()> zoomed, dragBegin;

    static rexo::Transform* Dino() { return dinoController ? dinoController() : nullptr; }
    static rexo::Transform* DinoBody() { return dinoBody ? dinoBody() : nullptr; }
    static std::vector<rexo::Transform*> CamPositions() {
        return camPositions ? camPositions() : std::vector<rexo::Transform*>{};
    }
    static std::vector<rexo::Transform*> Cannons() {
        return cannons ? cannons() : std::vector<rexo::Transform*>{};
    }
    static bool Zoomed() { return zoomed && zoomed(); }
    static bool DragBegin() { return dragBegin && dragBegin(); }
};

}  // namespace game
