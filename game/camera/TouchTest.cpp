/*
 * Casts a ray from the main camera through a screen point and uses the point it hits. Two of the
 * components put a marker there and report it as text, and the third turns its object when a touch
 * that began on it moves. All three poll the current touches in Update; with no touch they return
 * early, so the last text stays on show.
 */
#include "game/camera/TouchTest.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace game {

using rexo::Input;
using rexo::Touch;
using rexo::TouchPhase;
using rexo::Vec3;

namespace {

std::string Where(const char* what, Vec3 p) {
    char line[96];
    std::snprintf(line, sizeof line, "%s (%.1f, %.1f, %.1f)", what, p.x, p.y, p.z);
    return line;
}

void Say(const rexo::Ref<rexo::Text>& text, std::string line) {
    if (text) text->text = std::move(line);
}

// said is replaced on both paths; on a miss the marker stays where it was.
void MoveMarker(const rexo::Ref<rexo::GameObject>& marker, rexo::Vec2 screen, std::string& said) {
    Vec3 point;
    if (!ScenePointUnder(screen, point)) {
        said = "nothing under the pointer";
        return;
    }
    if (marker) marker->transform().setPosition(point);
    said = Where("marker at", point);
}

}  // namespace

bool ScenePointUnder(rexo::Vec2 screen, Vec3& point, rexo::GameObject** hit) {
    const rexo::Camera* cam = rexo::Camera::main();
    if (!cam) return false;
    const rexo::Ray ray = cam->screenPointToRay(screen);
    rexo::RaycastHit h;
    // A miss returns before point and hit are written, so callers must test the result first.
    if (!cam->world().subsystem<rexo::PhysicsWorld>().raycast(ray.origin, ray.direction, 5000, h))
        return false;
    point = h.point;
    if (hit) *hit = h.gameObject;
    return true;
}

void TouchTest::Update() {
    const Input& in = Input::current();
    if (in.touches().empty()) return;
    std::string said;
    MoveMarker(Marker, in.touches().front().position, said);
    Say(DebugText, said);
}

void TouchTestTevo::Update() {
    const Input& in = Input::current();
    if (in.touches().empty()) return;
    std::string said;
    // MoveMarker assigns said, so the finger lines have to be appended after this call.
    MoveMarker(Marker, in.touches().back().position, said);
    for (const Touch& t : in.touches())
        said += "\nfinger " + std::to_string(t.fingerId) + Where(" at", {t.position.x, t.position.y, 0});
    Say(DebugText, said);
}

void MouseDragFun::Update() {
    const Input& in = Input::current();
    if (in.touches().empty()) {
        dragging_ = false;
        return;
    }
    const Touch& pointer = in.touches().front();
    if (pointer.phase == TouchPhase::Began) {
        Vec3 point;
        rexo::GameObject* hit = nullptr;
        // Only the Began phase can start a drag, on this object or one below it; sliding onto the
        // object later does not.
        dragging_ = ScenePointUnder(pointer.position, point, &hit) && hit &&
                    (hit == &gameObject() || hit->transform().isChildOf(transform()));
    }
    if (pointer.phase == TouchPhase::Ended) dragging_ = false;
    if (!dragging_ || pointer.phase != TouchPhase::Moved) return;
    // Turning about the world's up axis keeps a tilted object's spin level: 100 pixels to the
    // right give -40 degrees.
    transform().rotate(Vec3::up(), -pointer.deltaPosition.x * DegreesPerPixel, rexo::Space::World);
    ++DragCount;
    Say(DebugText, "drag " + std::to_string(DragCount));
}

}  // namespace game
