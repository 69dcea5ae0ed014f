/*
 * Connects the map and camera behaviours to the units and the level scene. RegisterMapBehaviours
 * fills the LevelLink functions and adds hooks: those on the unit parts run MarkUnit, the one on
 * LevelScene runs AttachMap. Unit marks and map pictures never refer to each other here; they meet
 * through the object layers, kLayerMiniMap and kLayerBigMap, which decide which MapIconLayer shows
 * which icon.
 */
#include "game/level/MapBehaviours.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builder.h"
#include "game/art/MapIconSprites.h"
#include "game/camera/CamScript.h"
#include "game/camera/CameraBehaviour.h"
#include "game/camera/CameraSmoothFollowWithRotation.h"
#include "game/camera/Controller.h"
#include "game/camera/FlyCamera.h"
#include "game/camera/LevelLink.h"
#include "game/camera/SwipeHandler.h"
#include "game/common/Layers.h"
#include "game/level/CheckMapobject.h"
#include "game/level/DinoController.h"
#include "game/level/Dino_Obj.h"
#include "game/level/FollowDinoCam.h"
#include "game/level/GamePlayScript.h"
#include "game/level/MapIcon.h"
#include "game/level/RadarHandler.h"
#include "game/scenes/LevelParts.h"
#include "game/scenes/SceneHook.h"
#include "game/scenes/UnitParts.h"

namespace game {
namespace {

using art::Silhouette;
using rexo::GameObject;

constexpr float kIconSize = 19, kArrowSize = 16;
constexpr float kArrowRadius = 34;      // world units from the dinosaur: inside the ring of pinned icons
constexpr float kLargeMapIcons = 1.4f;  // icon scale on the large map

// A missing object becomes a null entry, so positions in the result match those in the source list
// and callers have to check each pointer.
std::vector<rexo::Transform*> Transforms(const std::vector<rexo::Ref<GameObject>>& objects) {
    std::vector<rexo::Transform*> out;
    for (const auto& o : objects) out.push_back(o ? &o->transform() : nullptr);
    return out;
}

// Each function looks its object or flag up when it is called and captures nothing, so it can be
// set before a dinosaur exists and follows whichever one is current. Without one the transforms
// are null and the lists empty.
void LinkTheLevel() {
    LevelLink::dinoController = []() -> rexo::Transform* {
        DinoController* dino = DinoController::myScript.get();
        return dino ? &dino->transform() : nullptr;
    };
    LevelLink::dinoBody = []() -> rexo::Transform* {
        Dino_Obj* body = Dino_Obj::mee.get();
        return body ? &body->transform() : nullptr;
    };
    LevelLink::camPositions = [] {
        const Dino_Obj* body = Dino_Obj::mee.get();
        return body ? Transforms(body->CamPos) : std::vector<rexo::Transform*>{};
    };
    LevelLink::cannons = [] {
        const Dino_Obj* body = Dino_Obj::mee.get();
        return body ? Transforms(body->MyCannon) : std::vector<rexo::Transform*>{};
    };
    LevelLink::zoomed = [] { return GamePlayScript::IsZoomed; };
    LevelLink::dragBegin = [] { return GamePlayScript::dragBegin; };
}

// The map marks of one unit: its kind's icon on `icon` (made when the unit has none) and, for a mission
// kind, the radar arrow with its tracking icon.
void MarkUnit(GameObject& root, GameObject* icon, Silhouette figure, std::optional<MissionKind> kind) {
    rexo::World& w = root.world();
    // Only an icon made here is put on the minimap layer; one the unit brings along keeps the
    // layer it has.
    if (!icon) {
        icon = &w.createObject("MapIcon", &root.transform());
        icon->setLayer(kLayerMiniMap);
    }
    auto picture = [&](GameObject& on) {
        auto& p = on.addComponent<MapIcon>();
        p.sprite = art::MapIconSprite(figure);
        p.size = kIconSize;
        // Mission kinds (2) are drawn over the other units (1), and the radar arrows, with order 3
        // below, over both.
        p.order = kind ? 2 : 1;
    };
    picture(*icon);
    // The large map shows every unit where it stands.
    GameObject& large = w.createObject("LargeMapIcon", &root.transform());
    // A layer of its own keeps this second icon apart from the minimap's, so a map shows it only
    // if one of its layer cameras draws kLayerBigMap.
    large.setLayer(kLayerBigMap);
    picture(large);
    auto& check = root.addComponent<CheckMapobject>();
    check.Iconobj = icon;
    check.LargeMapIcon = &large;
    // Jeeps and towers come without a mission kind and end here: they get icons but no arrow and
    // no RadarHandler.
    if (!kind) return;

    GameObject& target = w.createObject("MissionIcon", &root.transform());
    target.setLayer(kLayerMiniMap);
    // The arrow hangs below Radar and Holder, kArrowRadius along their forward axis, so turning
    // either parent swings it round the centre and turns its own forward direction outwards with
    // it.
    GameObject& radar = w.createObject("Radar", &root.transform());
    radar.setLayer(kLayerMiniMap);
    GameObject& holder = w.createObject("Holder", &radar.transform());
    holder.setLayer(kLayerMiniMap);
    GameObject& arrow = w.createObject("Arrow", &holder.transform(), false);
    arrow.setLayer(kLayerMiniMap);
    arrow.transform().setLocalPosition({0, 0, kArrowRadius});
    auto& pointer = arrow.addComponent<MapIcon>();
    pointer.sprite = art::RadarArrowSprite();
    pointer.color = art::SilhouetteColour(figure);
    pointer.size = kArrowSize;
    // Makes MapIconLayer roll the picture to the arrow object's forward direction; without it the
    // arrow would keep pointing up the map.
    pointer.turns = true;
    pointer.order = 3;
    auto& handler = root.addComponent<RadarHandler>();
    handler.MissionIcon = &target;
    handler.RadarRef = &radar;
    handler.NeedRadarIcon = true;
    handler.Kind = kind;
}

// Adds one marking function per kind of unit parts. Each dereferences p.root unchecked, so the
// parts need their root by the time the hook runs, while the icon object may be null, in which
// case MarkUnit makes one.
void MarkUnits() {
    Hook<SoldierParts>().add([](SoldierParts& p) {
        MarkUnit(*p.root, p.mapIcon.get(), Silhouette::Soldier, MissionKind::Soldier);
    });
    // Statues stand still and are never required: the map leaves them out.
    Hook<TankParts>().add([](TankParts& p) {
        if (p.isTank) MarkUnit(*p.root, p.mapIcon.get(), Silhouette::Tank, MissionKind::Tanker);
    });
    Hook<RobotParts>().add(
        [](RobotParts& p) { MarkUnit(*p.root, p.mapIcon.get(), Silhouette::Robot, MissionKind::Robots); });
    Hook<DroneParts>().add(
        [](DroneParts& p) { MarkUnit(*p.root, p.enemyPoint.get(), Silhouette::Drone, MissionKind::Drones); });
    Hook<RivalParts>().add([](RivalParts& p) {
        MarkUnit(*p.root, p.enemyPoint.get(), Silhouette::Rival, MissionKind::AttackDinos);
    });
    Hook<JeepParts>().add(
        [](JeepParts& p) { MarkUnit(*p.root, p.mapIcon.get(), Silhouette::Jeep, std::nullopt); });
    // Towers pass no icon object, so MarkUnit makes theirs each time.
    Hook<TowerParts>().add(
        [](TowerParts& p) { MarkUnit(*p.root, nullptr, Silhouette::Tower, std::nullopt); });
}

rexo::Camera* CameraOf(const ObjectRef& object) {
    return object ? object->getComponent<rexo::Camera>() : nullptr;
}

// Looks at the first child only, so the order of the children under the minimap camera matters.
// Null when the object, that child or its camera is missing.
rexo::Camera* ChildCameraOf(const ObjectRef& object) {
    rexo::Transform* child = object ? object->transform().child(0) : nullptr;
    return child ? child->gameObject().getComponent<rexo::Camera>() : nullptr;
}

// Lays an icon layer over a map picture. The element fills the picture because MapIconLayer scales
// viewport positions by its own rectangle; with another size the icons would drift off the places
// they mark. The fields may be set after addComponent, as enabling the layer only registers it and
// they are first read when the icons are placed.
void IconLayerOver(const rexo::Ref<rexo::RawImage>& picture, rexo::Camera* camera,
                   std::vector<rexo::Ref<rexo::Camera>> layerCameras, float scale) {
    if (!picture || !camera) return;
    GameObject& layer = rexo::ui::element(picture->transform(), "MapIcons", rexo::ui::Place::fill());
    auto& icons = layer.addComponent<MapIconLayer>();
    icons.mapCamera = camera;
    icons.layerCameras = std::move(layerCameras);
    icons.iconScale = scale;
}

// While the large map is held, it may be dragged.
class LegendMapDrag : public rexo::Behaviour {
  public:
    rexo::Ref<rexo::Button> area;

  protected:
    // Written every frame while this is enabled, so a value set elsewhere lasts until the next
    // Update at most. The camera side reads the flag through LevelLink::dragBegin.
    void Update() override { GamePlayScript::dragBegin = area && area->isPressed(); }
    // Update no longer runs once this is disabled, so a map closed while held would otherwise
    // leave the flag set.
    void OnDisable() override { GamePlayScript::dragBegin = false; }
};

// Hands the map objects to the HUD script, then builds the icon layers, the swipe handler and the
// buttons of the large map. Parts the scene lacks are skipped one by one.
void AttachLargeMap(const LevelScene& s, GamePlayScript& hud) {
    hud.MinmapCam = s.miniMapCam;
    hud.LegendMapObj = s.pages.legendMap;
    hud.RefMiniMap1 = s.refMiniMap1;
    hud.RefMiniMap2 = s.refMiniMap2;
    hud.DinoArrow = s.dinoArrow;
    if (s.miniMapCam && s.miniMapAnchor) {
        auto& follow = s.miniMapCam->addComponent<FollowDinoCam>();
        follow.Target = s.miniMapAnchor;
        hud.followDinoCam = &follow;
    }
    // The minimap shows the icons on the layers of both its cameras; the large map those of the ground
    // camera, whose layers it widens to the large map's own icons when it opens.
    rexo::Camera* ground = CameraOf(s.miniMapCam);
    // May be null: MapIconLayer passes over empty entries among its layer cameras. Without the
    // ground camera neither map gets an icon layer, since that one also places the icons.
    rexo::Camera* moving = ChildCameraOf(s.miniMapCam);
    IconLayerOver(s.hud.miniMap, ground, {ground, moving}, 1);
    IconLayerOver(s.pages.legendMapImage, ground, {ground}, kLargeMapIcons);
    if (!s.pages.legendMap) return;
    auto& swipe = s.pages.legendMap->addComponent<SwipeHandler>();
    swipe.bigMapView = ground;
    swipe.bigMap2View = ChildCameraOf(s.miniMapCam);
    // The button handlers can outlive the SwipeHandler, so they hold a Ref and test it; a click
    // after it is gone does nothing.
    rexo::Ref<SwipeHandler> ref(swipe);
    for (const ObjectRef& button : s.buttons) {
        // Only buttons inside the large map are bound; one of the same name elsewhere in the level
        // keeps its own handler.
        if (!button || !button->transform().isChildOf(s.pages.legendMap->transform())) continue;
        auto* b = button->getComponent<rexo::Button>();
        if (!b) continue;
        if (button->name() == "ZoomIn" || button->name() == "ZoomOut")
            b->setHandler([ref](GameObject& pressed) {
                if (ref) ref->ButtonClick(pressed);
            });
        // The drag component sits on the map page, not on the button, so it is disabled together
        // with the page and clears the drag flag then.
        if (button->name() == "legendMap_btn") s.pages.legendMap->addComponent<LegendMapDrag>().area = b;
    }
}

void AttachCameraRigs(const LevelScene& s, GamePlayScript& hud) {
    if (!s.levelCamera) return;
    GameObject& camera = *s.levelCamera;
    // May be null; it is passed on to CamScript and FlyCamera as it is.
    auto* follow = camera.getComponent<CameraSmoothFollowWithRotation>();
    auto& aim = camera.addComponent<CameraBehaviour>();
    aim.setEnabled(false);  // aims in the camera views beside the dinosaur
    if (s.dinoController) aim.controller = &s.dinoController->addComponent<Controller>();
    if (s.hud.cameraBtn) {
        auto& views = s.hud.cameraBtn->addComponent<CamScript>();
        views.Target = s.levelCamera;
        views.follow = follow;
        views.aimRig = &aim;
        hud.camScript = &views;
    }
    auto& fly = camera.addComponent<FlyCamera>();
    fly.follow = follow;
    // Of the three components added to the camera object, only FlyCameraKey is left enabled at
    // first.
    fly.setEnabled(false);
    camera.addComponent<FlyCameraKey>();
}

// The canvas must already carry its GamePlayScript when this hook runs; otherwise the level gets
// neither the map nor the camera rigs.
void AttachMap(LevelScene& s) {
    GamePlayScript* hud = s.canvas ? s.canvas->getComponent<GamePlayScript>() : nullptr;
    if (!hud) return;
    AttachLargeMap(s, *hud);
    AttachCameraRigs(s, *hud);
}

}  // namespace

void RegisterMapBehaviours() {
    LinkTheLevel();
    MarkUnits();
    Hook<LevelScene>().add(AttachMap);
}

}  // namespace game
