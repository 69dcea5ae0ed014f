/*
 * Turns a CityLayout's rectangles into vertex-coloured geometry, with one mesh for the land and
 * one for the harbour's water. The land helpers append to a single MeshData passed down by
 * reference. Layers are laid over one another, not cut out, so the height given to a rectangle
 * decides what shows where two overlap. The result depends on the layout alone.
 */
#include "game/scenes/CityGround.h"

#include <cmath>

#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game {
namespace {

using namespace palette;
using art::FlatRect;
using rexo::MeshData;
using rexo::Vec3;

// Heights of the ground layers, so that none of them flicker through another.
constexpr float kGrassY = 0, kYardY = 0.01f, kRoadY = 0.02f, kMarkY = 0.035f, kSidewalkTop = 0.15f;

void rect(MeshData& m, const Rect& r, float y, rexo::Color c) {
    m.append(FlatRect(r.x0, r.z0, r.x1, r.z1, y, c));
}

// A square road counts as running along X.
bool alongZ(const Rect& r) {
    return r.depth() > r.width();
}

// Yellow dashes down the middle of each road, left out where roads meet.
void laneDashes(MeshData& m, const CityLayout& city) {
    for (const Rect& road : city.roads) {
        bool z = alongZ(road);
        Vec3 c = road.center();
        float from = z ? road.z0 : road.x0, to = z ? road.z1 : road.x1;
        // Each dash is 3 long with a gap of 4: a road from 0 gets dashes at 2, 9, 16, and none
        // reaches past its end.
        for (float s = from + 2; s + 3 < to; s += 7) {
            bool crossing = false;
            for (const Rect& other : city.roads) {
                // Skips parallel roads, and with them the road itself, which would otherwise blank
                // all its own dashes.
                if (alongZ(other) == z) continue;
                float lo = z ? other.z0 : other.x0, hi = z ? other.z1 : other.x1;
                // Keeps 4 clear on both sides: a cross road over 40..48 drops the dashes starting
                // at 37, 44 and 51, while those at 30 and 58 stay.
                if (s + 3 > lo - 4 && s < hi + 4) crossing = true;
            }
            if (crossing) continue;
            if (z)
                rect(m, {c.x - 0.15f, s, c.x + 0.15f, s + 3}, kMarkY, kLaneMark);
            else
                rect(m, {s, c.z - 0.15f, s + 3, c.z + 0.15f}, kMarkY, kLaneMark);
        }
    }
}

void zebra(MeshData& m, const Crossing& x) {
    const Rect& r = x.rect;
    // Stripes run lengthwise with the traffic and are stacked across the road, 0.7 wide with gaps
    // of 0.6.
    if (x.roadAlongX)
        for (float z = r.z0 + 0.6f; z + 0.6f < r.z1; z += 1.3f)
            rect(m, {r.x0, z, r.x1, z + 0.7f}, kMarkY, kRoadMark);
    else
        for (float xx = r.x0 + 0.6f; xx + 0.6f < r.x1; xx += 1.3f)
            rect(m, {xx, r.z0, xx + 0.7f, r.z1}, kMarkY, kRoadMark);
}

void sidewalk(MeshData& m, const Rect& r) {
    Vec3 c = r.center();
    // The box is centred on its origin, so lifting it by half its height stands it on the ground.
    m.append(rexo::meshkit::box({r.width(), kSidewalkTop, r.depth()}, kSidewalk),
             rexo::Mat4::translation({c.x, kSidewalkTop * 0.5f, c.z}));
}

// Grass with two crossing paths.
void park(MeshData& m, const Rect& r) {
    // This is level with kRoadY, so a park must not overlap a road or the two would flicker.
    rect(m, r, kYardY + 0.01f, kParkGrass);
    Vec3 c = r.center();
    rect(m, {r.x0, c.z - 1.2f, r.x1, c.z + 1.2f}, kYardY + 0.02f, kPath);
    rect(m, {c.x - 1.2f, r.z0, c.x + 1.2f, r.z1}, kYardY + 0.02f, kPath);
}

// Square paving in two shades.
void paving(MeshData& m, const Rect& r, rexo::Color c, float tile) {
    int k = 0;
    for (float x = r.x0; x < r.x1; x += tile, ++k)
        for (float z = r.z0, j = 0; z < r.z1; z += tile, ++j) {
            // The parity of column plus row gives the chequerboard; j is a float only because it
            // shares z's declaration.
            bool dark = (k + static_cast<int>(j)) % 2 == 0;
            // Cuts the last tile at the edge: a width of 20 with tiles of 8 gives 8, 8 and 4.
            rect(m, {x, z, std::fmin(x + tile, r.x1), std::fmin(z + tile, r.z1)}, kYardY,
                 dark ? c * 0.94f : c);
        }
}

}  // namespace

MeshData CityGroundMesh(const CityLayout& city) {
    MeshData m;
    const Rect& b = city.bounds;
    rect(m, {b.x0, b.z0, city.water.x0, b.z1}, kGrassY, kGrass);
    paving(m, city.plaza, kPaving, 8);
    paving(m, {city.city.x1, b.z0, city.water.x0, b.z1}, kQuay, 4);
    for (const Rect& y : city.yards) rect(m, y, kYardY, kYard);
    for (const Rect& p : city.parks) park(m, p);
    for (const Rect& r : city.roads) rect(m, r, kRoadY, kAsphalt);
    laneDashes(m, city);
    for (const Crossing& x : city.crossings) zebra(m, x);
    for (const Rect& s : city.sidewalks) sidewalk(m, s);
    // The quay's edge.
    Vec3 edge{city.water.x0 - 0.3f, 0.3f, (b.z0 + b.z1) * 0.5f};
    // Centred 0.3 before the water and 0.6 wide, the kerb ends exactly where the water begins.
    m.append(rexo::meshkit::box({0.6f, 0.6f, b.depth()}, kStone), rexo::Mat4::translation(edge));
    return m;
}

MeshData CityWaterMesh(const CityLayout& city) {
    const Rect& w = city.water;
    // Ripples lie 0.01 above this surface, and fmod staggers their rows: z of 5, 14 and 23 shifts
    // them by 5, 0 and 2.
    MeshData m = FlatRect(w.x0, w.z0, w.x1, w.z1, 0.06f, kWater);
    // Light ripples.
    for (float z = w.z0 + 5; z < w.z1 - 5; z += 9)
        for (float x = w.x0 + 4 + std::fmod(z, 7.0f); x < w.x1 - 6; x += 13)
            m.append(FlatRect(x, z, x + 4, z + 0.4f, 0.07f, kWater * 1.15f));
    return m;
}

}  // namespace game
