#pragma once
// The map icon of a scene object: the icon sits on the object while it is within 50 units of the dinosaur,
// else on the 50-unit circle round the dinosaur in the object's direction, so that it stays on the minimap.
// The icon is detached from the object at start; it is shown and hidden with the object, hidden once the
// object is down (retagged "SecondHit" or "Finish"), and dies with it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace rexo {
class GameObject;
class Transform;
}  // namespace rexo

namespace game {

class DinoController;
class MapIcon;

class CheckMapobject : public rexo::Behaviour {
  public:
    static constexpr float PinRadius = 50;
    static constexpr float PinnedScale = 0.75f;  // a pinned icon is drawn smaller than one on its object
    // A knocked or killed object is retagged "SecondHit" (or "Finish" when it is not pushed).
    static bool IsDown(const rexo::GameObject& object);
    // Moves a marker to `at`; a detached one standing still is left as it is (its transform keeps its stamp).
    static void Place(rexo::Transform& marker, rexo::Vec3 at);

    rexo::Ref<rexo::GameObject> Playerobj;     // the dinosaur controller's object
    rexo::Ref<DinoController> _playerref;      // the dinosaur controller
    rexo::Ref<rexo::GameObject> Iconobj;       // the icon
    rexo::Vec3 currentpos, playerpos, newpos;  // working values of the pinning
    rexo::Vec3 rot, Newdir;  // the direction from the object to the dinosaur, and its angles
    bool DontChecknow = false, Nametextrot = false;  // not used
    rexo::Ref<rexo::GameObject> LargeMapIcon;        // the icon the large map shows on the object

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override { ShowIcon(true); }
    void OnDisable() override { ShowIcon(false); }
    void OnDestroy() override;

  private:
    void ShowIcon(bool on);
    bool detached_ = false;
    rexo::Ref<MapIcon> picture_;  // Iconobj's picture, once found
};

}  // namespace game
