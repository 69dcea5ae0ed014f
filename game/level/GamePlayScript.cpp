/*
 * Runs the interface of a level: it shows the mission preview, fills the in-level mission rows and
 * turns button clicks into calls on the level, the timer and the cameras. One table of names and
 * effects serves both the binding of buttons, through ButtonNames, and their dispatch in
 * ButtonClicks. The mission texts come from MenuScript::TaskTextt, so they must be written there
 * before the delayed SetMissionData reads them. OpenLargeMap and RestoreMiniMap move the same
 * camera rig away from the dinosaur and back; the first stops game time, and the closeBtnPause row
 * starts it again.
 */
#include "game/level/GamePlayScript.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/kv_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/CamScript.h"
#include "game/level/CityTaskScript.h"
#include "game/level/FollowDinoCam.h"
#include "game/level/GameTimerHandler.h"
#include "game/level/LevelMissionpage.h"
#include "game/level/ParentPage.h"
#include "game/level/PlayArea.h"
#include "game/menu/MenuScript.h"
#include "game/state/MyGameprefs.h"

namespace game {

rexo::Ref<GamePlayScript> GamePlayScript::mee;

namespace {

using rexo::GameObject;

PlayArea* Level() {
    return PlayArea::mYScript.get();
}

struct ButtonRow {
    std::string_view name;
    void (*effect)(GamePlayScript& hud, GameObject& button);
};

// Every row whose name matches runs, in this order.
constexpr ButtonRow kButtons[] = {
    {"closeBtn", [](GamePlayScript&, GameObject& b) { SetParentActive(&b, false); }},
    {"HelpcloseBtn",
     [](GamePlayScript& hud, GameObject& b) {
         // The help page may have hidden the preview when it started, so closing the help brings
         // the preview back.
         if (hud.NewPrelevelTask) hud.NewPrelevelTask->setActive(true);
         SetParentActive(&b, false);
     }},
    {"PauseBtn",
     [](GamePlayScript&, GameObject&) {
         if (PlayArea* level = Level()) level->PauseClick();
     }},
    {"closeBtnPause",
     [](GamePlayScript& hud, GameObject& b) {
         // OpenLargeMap sets the time scale to 0 and RestoreMiniMap leaves it alone, so it has to
         // go back to 1 here.
         rexo::Time::setTimeScale(1);
         SetParentActive(&b, false);
         hud.RestoreMiniMap();
     }},
    {"retryLevel",
     [](GamePlayScript&, GameObject& b) {
         rexo::Time::setTimeScale(1);
         // With time running again, this flag keeps GameTimerHandler::Update from counting down or
         // raising its own time-up failure.
         if (GameTimerHandler* timer = GameTimerHandler::myScript.get()) timer->Is_LevelFail = true;
         SetParentActive(&b, false);
         if (PlayArea* level = Level()) level->LevelFailPopUp();
     }},
    {"Home_btn",
     [](GamePlayScript&, GameObject& b) {
         SetParentActive(&b, false);
         if (PlayArea* level = Level()) level->HomePage();
     }},
    {"Moregames_btn",
     [](GamePlayScript&, GameObject&) {
         if (PlayArea* level = Level()) level->MoreGamesShow();
     }},
    {"cameraBtn",
     [](GamePlayScript& hud, GameObject&) {
         if (CamScript* cam = hud.camScript.get()) cam->BtnClick();
     }},
    {"miniMap_btn", [](GamePlayScript& hud, GameObject&) { hud.OpenLargeMap(); }},
    {"legendMap_btn", [](GamePlayScript&, GameObject&) { GamePlayScript::dragBegin = true; }},
};

// Built from kButtons at compile time, so a row added to the table is bound and dispatched without
// a second list to edit.
constexpr auto kButtonNames = [] {
    std::array<std::string_view, std::size(kButtons)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = kButtons[i].name;
    return names;
}();

}  // namespace

void GamePlayScript::Awake() {
    mee = this;
}

void GamePlayScript::Start() {
    // IsZoomed is static and outlives the scene; left true by the last level, it would make the
    // first press in this one zoom out instead of in.
    IsZoomed = false;
    const bool missionMode = rexo::Prefs::GetInt(MyGameprefs::GameMode) != 1;
    const bool city = world().scenes().activeName() == MenuScript::MainGameScene &&
                      rexo::Prefs::GetInt(MyGameprefs::GameTheme) == 1;
    if (missionMode && city) {
        if (NewPrelevelTask) NewPrelevelTask->setActive(true);
        if (CityTaskScript* task = TaskObj ? TaskObj->getComponent<CityTaskScript>() : nullptr)
            task->TaskIn();
    }
    invoke("SetMissionData", MissionDataDelay, [this] { SetMissionData(); });
}

void GamePlayScript::SetMissionData() {
    // Set when the preview page is enabled. Without it the rows still get their texts but keep the
    // images they have.
    const LevelMissionpage* preview = LevelMissionpage::mee.get();
    for (size_t i = 0; i < MissionsObj_ui.size(); ++i) {
        GameObject* row = MissionsObj_ui[i].get();
        if (!row) continue;
        const std::string& mission = MenuScript::TaskTextt[i];
        if (rexo::Transform* second = row->transform().child(1))
            if (auto* text = second->gameObject().getComponent<rexo::Text>()) text->text = mission;
        if (mission.empty()) {
            world().destroy(*row);
        } else if (auto* image = row->getComponent<rexo::Image>();
                   image && preview && i < preview->MyLevelMissionSprite.size()) {
            image->sprite = preview->MyLevelMissionSprite[i];
        }
    }
}

void GamePlayScript::Mission_btn(GameObject& _refObj) {
    MissionsOped = !MissionsOped;
    rexo::Vec3 to = _refObj.transform().localPosition();
    // Both heights are absolute, so a press while the panel is still moving heads for 18 or 150
    // without adding up offsets.
    to.y = MissionsOped ? PanelOpenY : PanelClosedY;
    rexo::tween::moveLocal(_refObj, to, PanelMoveTime);
}

void GamePlayScript::ZoomInOut() {
    IsZoomed = !IsZoomed;
    const float fov = IsZoomed ? ZoomedFieldOfView : NormalFieldOfView;
    if (levelCamera) levelCamera->setFieldOfView(fov);
    if (pointerCam) pointerCam->setFieldOfView(fov);
}

std::span<const std::string_view> GamePlayScript::ButtonNames() {
    return kButtonNames;
}

void GamePlayScript::ButtonClicks(GameObject& _obj) {
    for (const ButtonRow& row : kButtons)
        if (_obj.name() == row.name) row.effect(*this, _obj);
}

}  // namespace game

namespace game {
namespace {

// The minimap camera and the child camera that draws its moving layers over it.
std::array<rexo::Camera*, 2> MapCameras(GameObject& rig) {
    rexo::Transform* child = rig.transform().child(0);
    return {rig.getComponent<rexo::Camera>(),
            child ? child->gameObject().getComponent<rexo::Camera>() : nullptr};
}

// Both cameras need the same size, or the moving layers would no longer line up with the map
// beneath them.
void SetMapSize(GameObject& rig, float size) {
    for (rexo::Camera* cam : MapCameras(rig))
        if (cam) cam->setOrthographicSize(size);
}

}  // namespace

void GamePlayScript::OpenLargeMap() {
    rexo::Time::setTimeScale(0);
    if (LegendMapObj) LegendMapObj->setActive(true);
    // The view grows from 80 to 300, which shrinks things on it 3.75 times; at scale 3 the arrow
    // keeps 3 / 3.75 = 0.8 of its share of the view.
    if (DinoArrow)
        DinoArrow->transform().setLocalScale({LargeMapArrowScale, LargeMapArrowScale, LargeMapArrowScale});
    GameObject* rig = MinmapCam.get();
    if (!rig) return;
    SetMapSize(*rig, LargeMapSize);
    if (rexo::Camera* cam = MapCameras(*rig)[0]; cam && RefMiniMap1)
        cam->setCullingMask(RefMiniMap1->cullingMask());
    // Without a parent the rig no longer follows the dinosaur, and its local angles are world
    // angles, so 90 degrees about x looks straight down.
    rig->transform().setParent(nullptr);
    rig->transform().setLocalEulerAngles({90, 0, 0});
}

void GamePlayScript::RestoreMiniMap() {
    if (DinoArrow) DinoArrow->transform().setLocalScale({1, 1, 1});
    if (LegendMapObj) LegendMapObj->setActive(false);
    GameObject* rig = MinmapCam.get();
    if (!rig) return;
    SetMapSize(*rig, MiniMapSize);
    if (rexo::Camera* cam = MapCameras(*rig)[0]; cam && RefMiniMap2)
        cam->setCullingMask(RefMiniMap2->cullingMask());
    const FollowDinoCam* follow = followDinoCam.get();
    rexo::Transform* anchor = follow && follow->Target ? follow->Target->transform().parent() : nullptr;
    // Size and layers are already restored here; with no target to follow, the rig just stays
    // where it is.
    if (!anchor) return;
    rexo::Transform& t = rig->transform();
    // The local position and angles set next are relative to the new parent, so the parent has to
    // be set first.
    t.setParent(anchor, false);
    t.setLocalPosition({0, MiniMapHeight, 0});
    t.setLocalEulerAngles({90, 0, 0});
}

}  // namespace game
