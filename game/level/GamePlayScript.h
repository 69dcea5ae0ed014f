#pragma once
// The level interface: shows the mission preview at level start, fills the in-level mission rows, folds the
// mission panel, zooms the level camera, and dispatches the level interface's buttons.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rexo {
class Camera;
class GameObject;
}  // namespace rexo

namespace game {

class CamScript;
class FollowDinoCam;

class GamePlayScript : public rexo::Behaviour {
  public:
    static constexpr float MissionDataDelay = 1.0f;
    static constexpr float PanelOpenY = 150, PanelClosedY = 18, PanelMoveTime = 0.5f;
    static constexpr float ZoomedFieldOfView = 40, NormalFieldOfView = 60;
    static constexpr float LargeMapSize = 300, MiniMapSize = 80, MiniMapHeight = 800;
    static constexpr float LargeMapArrowScale = 3;

    static rexo::Ref<GamePlayScript> mee;
    static inline bool IsZoomed = false;
    static inline bool dragBegin = false;  // the large map may be dragged

    rexo::Ref<rexo::GameObject> TaskObj;          // carries the CityTaskScript
    rexo::Ref<rexo::GameObject> NewPrelevelTask;  // the mission preview page
    // The 4 in-level rows: an image whose second child holds the mission text.
    std::array<rexo::Ref<rexo::GameObject>, 4> MissionsObj_ui;
    bool MissionsOped = false;            // the mission panel is extended
    rexo::Ref<rexo::Camera> levelCamera;  // the camera that shows the level under the interface
    rexo::Ref<rexo::Camera> pointerCam;
    // The map: the minimap camera (with a child camera for the moving layers), the large map page, the
    // cameras whose culling masks hold the large-map and the minimap layer sets, the dinosaur's map arrow.
    rexo::Ref<rexo::GameObject> MinmapCam;
    rexo::Ref<rexo::GameObject> LegendMapObj;
    rexo::Ref<rexo::Camera> RefMiniMap1, RefMiniMap2;
    rexo::Ref<rexo::GameObject> DinoArrow;
    rexo::Ref<FollowDinoCam> followDinoCam;
    rexo::Ref<CamScript> camScript;  // the camera-view button's script

    // Writes the mission texts into the in-level rows; a row without a text is removed.
    void SetMissionData();
    // Folds or unfolds the mission panel _refObj.
    void Mission_btn(rexo::GameObject& _refObj);
    void ZoomInOut();
    // Every name ButtonClicks dispatches on; the level binds exactly these buttons to it.
    static std::span<const std::string_view> ButtonNames();
    void ButtonClicks(rexo::GameObject& _obj);
    void StopDrag() { dragBegin = false; }
    // Opens the large map: pauses the game, widens the minimap camera and takes it off the dinosaur.
    void OpenLargeMap();
    // Puts the minimap back on the dinosaur at its own size and layers (also when the map was not open).
    void RestoreMiniMap();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
