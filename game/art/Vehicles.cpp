/*
 * Assembles vehicles from primitive solids: a body mesh, a hidden wreck, wheels for the road kinds
 * and a collider box. VehicleModelOf hands make and the kind's variant count to ModelOfVariant;
 * make chooses the builder, and the road builders end in roadVehicle, which adds the shared parts.
 * Meshes are requested from CachedMesh by name, so equal names stand for equal geometry.
 * Dimensions are in model space, with y = 0 at the road and +z at the front.
 */
#include "game/art/Vehicles.h"
#include "game/art/ArtKit.h"
#include "game/art/Memo.h"

#include <string>

namespace game::art {
namespace {

using namespace kit;

// The body dimensions from which roadVehicle derives the wheel positions, the wreck cover and the
// collider.
struct Shape {
    Vec3 size;  // body width, height, length
    float wheelRadius;
    float wheelbase;  // distance of the axles from the middle
};

// The name holds the radius in whole hundredths, so the buses and the oil tanker (0.55, name
// ending in 55) share one wheel. Radii that differ by less than a hundredth could get the same
// name.
std::shared_ptr<rexo::Mesh> wheelMesh(float r) {
    return CachedMesh("vehicle.wheel." + std::to_string(int(r * 100)), [r] {
        Builder b;
        b.add(mk::cylinder(r, r * 0.7f, kTyre, 10), {}, Quat::euler(0, 0, 90));
        // The hub is slightly wider than the tyre (0.72 r against 0.7 r), so its ends show on both
        // sides instead of lying in the tyre's faces. The turn by 90 degrees about z lays the axle
        // along x.
        b.add(mk::cylinder(r * 0.5f, r * 0.72f, kMetal, 8), {}, Quat::euler(0, 0, 90));
        return b.build();
    });
}

// The charred cover with fire and smoke, child 0 of a vehicle.
void addWreck(PropModel& m, Vec3 size) {
    // Only the length goes into the name: 10.0 gives "vehicle.wreck.100". Two vehicles of equal
    // length therefore need equal width and height too, or one would wear the other's cover.
    auto cover = CachedMesh("vehicle.wreck." + std::to_string(int(size.z * 10)), [size] {
        Builder b;
        // The cover is 2% wider and longer than the body so that it encloses the sides; it spans
        // 70% to 100% of the height.
        b.add(mk::box({size.x * 1.02f, size.y * 0.3f, size.z * 1.02f}, kBlack * 1.4f),
              {0, size.y * 0.85f, 0});
        b.add(mk::box({size.x * 0.6f, 0.3f, size.z * 0.5f}, kDarkMetal), {0, size.y + 0.1f, 0},
              Quat::euler(8, 10, 5));
        return b.build();
    });
    RigPart wreck{kPartWreck, -1, {}, {}, cover};
    wreck.active = false;
    int w = m.children.add(std::move(wreck));
    // Both effects hang on the wreck's index w, not on the vehicle itself, so they belong to the
    // part that starts inactive.
    m.children.addEffect("Fire", w, {0, size.y, 0}, Effect::Fire, true);
    m.children.addEffect("Smoke", w, {0, size.y + 1.0f, 0}, Effect::Smoke, true);
}

// Finishes a road vehicle. The key names the body mesh, while body itself is a local of the
// caller.
PropModel roadVehicle(const std::string& key, Builder& body, const Shape& s) {
    PropModel m;
    // The lambda holds body by reference, so it may run only during this call.
    m.mesh = CachedMesh("vehicle." + key, [&] { return body.build(); });
    // Must come before the wheels: the order of adding gives the wreck index 0.
    addWreck(m, s.size);
    auto wheel = wheelMesh(s.wheelRadius);
    int n = 1;
    // Front axle first, and -x before +x, so Wheel1 and Wheel2 are in front. A car's wheels sit at
    // x = 1.9 * 0.5 - 0.1 = 0.85 either side, with their centres one radius up so that they touch
    // y = 0.
    for (float z : {s.wheelbase, -s.wheelbase})
        for (float x : {-1.0f, 1.0f})
            m.children.add("Wheel" + std::to_string(n++), -1,
                           {x * (s.size.x * 0.5f - 0.1f), s.wheelRadius, z}, wheel);
    m.colliderSize = s.size;
    // The box is lifted by 0.2 to leave a gap above the road: a car 1.5 high collides from y 0.2
    // to 1.7.
    m.colliderCenter = {0, s.size.y * 0.5f + 0.2f, 0};
    m.shadow = true;
    return m;
}

PropModel car(const std::string& key, Color paint, bool taxi, bool police) {
    Shape s{{1.9f, 1.5f, 4.2f}, 0.38f, 1.35f};
    Builder b;
    b.add(mk::roundedBox({1.9f, 0.7f, 4.2f}, 0.18f, paint, 1), {0, 0.65f, 0});
    b.add(mk::roundedBox({1.7f, 0.65f, 2.2f}, 0.15f, police ? kWhite : paint, 1), {0, 1.3f, -0.2f});
    // The glass is 0.02 wider than the cabin but lower and shorter, so it shows only as side
    // windows.
    b.add(mk::box({1.72f, 0.45f, 2.0f}, kGlass), {0, 1.3f, -0.2f});
    for (float x : {-0.65f, 0.65f}) {
        b.add(mk::box({0.35f, 0.18f, 0.05f}, kWindowLit), {x, 0.7f, 2.11f});
        b.add(mk::box({0.35f, 0.16f, 0.05f}, kRed), {x, 0.75f, -2.11f});
    }
    if (taxi) b.add(mk::box({0.8f, 0.25f, 0.4f}, kWhite), {0, 1.75f, -0.2f});
    if (police) {
        b.add(mk::box({0.5f, 0.2f, 0.35f}, kRed), {-0.3f, 1.72f, -0.2f});
        b.add(mk::box({0.5f, 0.2f, 0.35f}, kPolice * 1.4f), {0.3f, 1.72f, -0.2f});
    }
    return roadVehicle(key, b, s);
}

PropModel van(Color paint) {
    Shape s{{2.1f, 2.3f, 5.0f}, 0.42f, 1.7f};
    Builder b;
    b.add(mk::roundedBox({2.1f, 1.9f, 5.0f}, 0.2f, paint, 1), {0, 1.35f, 0});
    b.add(mk::box({1.9f, 0.7f, 0.1f}, kGlass), {0, 1.8f, 2.47f});
    b.add(mk::box({0.06f, 0.6f, 1.0f}, kGlass), {1.05f, 1.8f, 1.7f});
    b.add(mk::box({0.06f, 0.6f, 1.0f}, kGlass), {-1.05f, 1.8f, 1.7f});
    b.add(mk::box({0.06f, 0.9f, 2.4f}, kWhite), {1.06f, 1.3f, -0.6f});
    return roadVehicle("van", b, s);
}

PropModel bus(const std::string& key, Color paint) {
    Shape s{{2.5f, 3.0f, 10.0f}, 0.55f, 3.4f};
    Builder b;
    b.add(mk::roundedBox({2.5f, 2.6f, 10.0f}, 0.25f, paint, 1), {0, 1.75f, 0});
    for (float x : {-1.26f, 1.26f}) b.add(mk::box({0.05f, 0.9f, 8.6f}, kGlass), {x, 2.2f, 0.2f});
    b.add(mk::box({2.3f, 1.0f, 0.06f}, kGlass), {0, 2.2f, 5.0f});
    // Slightly larger than the body in width and length, so the stripe shows all the way round.
    b.add(mk::box({2.52f, 0.2f, 10.02f}, kWhite), {0, 1.4f, 0});
    b.add(mk::box({1.2f, 0.3f, 0.05f}, kBlack), {0, 2.9f, 5.02f});
    return roadVehicle(key, b, s);
}

PropModel oilTanker() {
    Shape s{{2.4f, 3.2f, 9.0f}, 0.55f, 3.0f};
    Builder b;
    b.add(mk::roundedBox({2.4f, 2.2f, 2.2f}, 0.2f, kRed, 1), {0, 1.6f, 3.4f});
    b.add(mk::box({2.2f, 0.8f, 0.06f}, kGlass), {0, 2.1f, 4.52f});
    b.add(mk::box({2.0f, 0.3f, 6.8f}, kDarkMetal), {0, 0.75f, -1.0f});
    // Turned to lie along z, the tank reaches from -4.3 to 2.1 and stops 0.2 short of the cab,
    // whose back is at 2.3.
    b.add(mk::cylinder(1.15f, 6.4f, kTanker, 12), {0, 2.0f, -1.1f}, Quat::euler(90, 0, 0));
    b.add(mk::cylinder(1.18f, 0.3f, kOrange, 12), {0, 2.0f, -0.2f}, Quat::euler(90, 0, 0));
    b.add(mk::box({1.4f, 0.5f, 0.05f}, kOrange), {0, 2.0f, 2.1f});
    return roadVehicle("oiltanker", b, s);
}

// Does not go through roadVehicle, so it gets no wheels and sets its own collider, which reaches
// 0.3 below the origin.
PropModel boat(int v) {
    PropModel m;
    m.mesh = CachedMesh("vehicle.boat." + std::to_string(v % 3), [v] {
        Builder b;
        // The bow begins at z = 2.5, exactly where the hull box ends.
        b.add(mk::wedge({3.0f, 1.4f, 2.0f}, kBoatHull), {0, 0.5f, 3.5f});
        b.add(mk::box({3.0f, 1.4f, 5.5f}, kBoatHull), {0, 0.5f, -0.25f});
        b.add(mk::box({3.05f, 0.3f, 7.6f}, CarPaint(v)), {0, 0.1f, 0.3f});
        b.add(mk::box({2.0f, 1.5f, 2.6f}, kWhite), {0, 1.9f, -0.8f});
        b.add(mk::box({2.02f, 0.6f, 2.62f}, kGlass), {0, 2.2f, -0.8f});
        b.add(mk::cylinder(0.06f, 2.4f, kMetal, 5), {0, 3.6f, -1.2f});
        return b.build();
    });
    addWreck(m, {3.0f, 1.6f, 7.0f});
    m.colliderSize = {3.0f, 2.6f, 7.5f};
    m.colliderCenter = {0, 1.0f, 0.2f};
    return m;
}

PropModel make(VehicleKind kind, int v) {
    switch (kind) {
        case VehicleKind::Car:
            return car("car." + std::to_string(v), CarPaint(v), false, false);
        case VehicleKind::Taxi:
            return car("taxi", kTaxi, true, false);
        case VehicleKind::PoliceCar:
            return car("police", kPolice, false, true);
        case VehicleKind::Van:
            return van(CarPaint(v + 2));
        case VehicleKind::Bus:
            return bus("bus", kBus);
        case VehicleKind::SchoolBus:
            return bus("schoolbus", kYellow);
        case VehicleKind::OilTanker:
            return oilTanker();
        case VehicleKind::Boat:
            return boat(v);
        case VehicleKind::Count:
            break;
    }
    // Count gives an empty model.
    return {};
}

// Taxi, police car, buses and oil tanker ignore the variant number, so they have one model each.
int variantsOf(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Car:
            return 8;
        case VehicleKind::Van:
            return 4;
        case VehicleKind::Boat:
            return 3;
        default:
            return 1;
    }
}

}  // namespace

const PropModel& VehicleModelOf(VehicleKind kind, int variant) {
    return ModelOfVariant(kind, variant, variantsOf(kind), make);
}

}  // namespace game::art
