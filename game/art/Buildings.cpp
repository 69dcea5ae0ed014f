/*
 * Assembles a house as one mesh from coloured boxes, wedges, cylinders and spheres, centred on x
 * and z with its base at y = 0. HouseMesh reduces the request to a rounded size and a variant,
 * makes a key of them and hands CachedMesh a callback that runs house. That lays the walls, inner
 * shell, base strip and door, then its switch adds windows and roof pieces stacked from the wall
 * top at size.y.
 */
#include "game/art/Buildings.h"
#include "game/art/ArtKit.h"

#include <cmath>
#include <string>

namespace game::art {
namespace {

using namespace kit;

constexpr float kFloor = 3.2f;
constexpr float kInnerInset = 0.1f;

// The walls seen from inside: a box turned inside out, just within the outer walls. Without it a camera
// that ends up inside a house (one knocked over it, or the near plane cutting a wall) sees through the
// culled walls to the window panes, door and trims on the far side, floating on their own.
MeshData inside(Vec3 size, Color color) {
    MeshData m = mk::box(size - Vec3::one() * (2 * kInnerInset), color);
    // Swapping two corners of each triangle reverses its winding, so culling keeps the side that
    // faces into the house. The normals below have to turn with it, or the shell would be lit as
    // if seen from outside.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
    for (Vec3& n : m.normals) n = -n;
    return m;
}

// Rows of windows on the four faces, from the first floor up to below the roof line.
void windows(Builder& b, Vec3 size, float firstY, int variant, bool shopFront) {
    // Each face is laid out as if it were the front, then q turns both position and box. Odd faces
    // look along x, so they are size.z wide and size.x apart.
    for (int face = 0; face < 4; ++face) {
        float yaw = face * 90.0f;
        float width = face % 2 ? size.z : size.x;
        float depth = face % 2 ? size.x : size.z;
        Quat q = Quat::euler(0, yaw, 0);
        // One window per full 3 units and at least one: a width of 10 gives 3, centred at -3.33, 0
        // and 3.33.
        int count = std::max(1, static_cast<int>(width / 3.0f));
        float step = width / count;
        // y is the centre of a row. A wall 8 high gets rows at 1.8 and 5.0, as 8.2 is too high;
        // one 3 high gets none.
        for (float y = firstY; y + 1.6f < size.y; y += kFloor) {
            if (shopFront && face == 0 && y < kFloor) continue;
            b.add(mk::box({width * 0.98f, 0.14f, 0.16f}, kFrame),
                  q * Vec3{0, y - 0.75f, depth * 0.5f + 0.05f}, q);
            for (int k = 0; k < count; ++k) {
                float x = -width * 0.5f + step * (k + 0.5f);
                if (face == 0 && y < kFloor && std::abs(x) < 1.2f) continue;  // the door
                // Depends only on values fixed by the cache key, so houses sharing a mesh agree.
                // Window 0 at y 1.8 on the front with variant 2 gives 0 + 3 + 0 + 2 = 5, a lit
                // pane.
                bool lit = (k * 7 + static_cast<int>(y) * 3 + face + variant) % 5 == 0;
                b.add(mk::box({1.2f, 1.4f, 0.1f}, lit ? kWindowLit : kWindow),
                      q * Vec3{x, y, depth * 0.5f + 0.03f}, q);
            }
        }
    }
}

void door(Builder& b, Vec3 size) {
    b.add(mk::box({1.6f, 2.4f, 0.12f}, kDoor), {0, 1.2f, size.z * 0.5f + 0.04f});
    b.add(mk::box({2.0f, 0.2f, 0.5f}, kFrame), {0, 2.55f, size.z * 0.5f + 0.2f});
}

MeshData house(BuildingStyle style, Vec3 size, int variant) {
    Builder b;
    Color wall = style == BuildingStyle::School ? kSchoolWall : HouseWall(variant);
    b.add(mk::box(size, wall), {0, size.y * 0.5f, 0});
    b.add(inside(size, wall * 0.55f), {0, size.y * 0.5f, 0});
    b.add(mk::box({size.x + 0.1f, 0.6f, size.z + 0.1f}, wall * 0.8f), {0, 0.3f, 0});
    door(b, size);
    switch (style) {
        case BuildingStyle::Cottage: {
            windows(b, size, 1.8f, variant, false);
            Color roof = variant % 2 ? kRoof : kRoofDark;
            // On a 10 by 8 house h is 2.8 and each roof half is 4.4 deep, reaching from the ridge
            // at z = 0 to 0.4 past the wall.
            float h = std::min(size.x, size.z) * 0.35f;
            Vec3 half{size.x + 0.6f, h, size.z * 0.5f + 0.4f};
            b.add(mk::wedge(half, roof), {0, size.y + h * 0.5f, -half.z * 0.5f}, Quat::euler(0, 180, 0));
            b.add(mk::wedge(half, roof), {0, size.y + h * 0.5f, half.z * 0.5f});
            b.add(mk::box({0.8f, h * 1.4f, 0.8f}, kBrick),
                  {size.x * 0.28f, size.y + h * 0.6f, -size.z * 0.15f});
            break;
        }
        case BuildingStyle::Shop: {
            windows(b, size, 1.8f, variant, true);
            b.add(mk::box({size.x * 0.8f, 2.0f, 0.1f}, kGlass), {0, 1.6f, size.z * 0.5f + 0.05f});
            b.add(mk::wedge({size.x * 0.9f, 0.6f, 1.6f}, Awning(variant)), {0, 3.1f, size.z * 0.5f + 0.8f});
            b.add(mk::box({size.x * 0.6f, 0.7f, 0.15f}, kWhite), {0, 3.9f, size.z * 0.5f + 0.1f});
            b.add(mk::box({size.x + 0.3f, 0.5f, size.z + 0.3f}, wall * 0.85f), {0, size.y + 0.25f, 0});
            break;
        }
        case BuildingStyle::Townhouse: {
            windows(b, size, 1.8f, variant, false);
            b.add(mk::box({size.x + 0.3f, 0.7f, size.z + 0.3f}, wall * 0.85f), {0, size.y + 0.35f, 0});
            b.add(mk::box({size.x - 0.6f, 0.2f, size.z - 0.6f}, kFlatRoof), {0, size.y + 0.1f, 0});
            b.add(mk::box({1.6f, 1.0f, 1.2f}, kMetal), {size.x * 0.2f, size.y + 0.7f, -size.z * 0.2f});
            break;
        }
        case BuildingStyle::Tower: {
            windows(b, size, 1.8f, variant, false);
            b.add(mk::box({size.x + 0.4f, 0.8f, size.z + 0.4f}, kStone), {0, size.y + 0.4f, 0});
            b.add(mk::box({size.x * 0.4f, 2.4f, size.z * 0.4f}, wall * 0.8f), {0, size.y + 1.6f, 0});
            b.add(mk::cylinder(0.08f, 4.0f, kDarkMetal, 5), {size.x * 0.1f, size.y + 4.5f, 0});
            b.add(mk::sphere(0.25f, kRed, 3, 6), {size.x * 0.1f, size.y + 6.6f, 0});
            break;
        }
        case BuildingStyle::School: {
            windows(b, size, 1.8f, variant, false);
            b.add(mk::box({size.x + 0.3f, 0.6f, size.z + 0.3f}, kRoof), {0, size.y + 0.3f, 0});
            b.add(mk::box({4.0f, 4.0f, 3.0f}, kSchoolWall * 0.95f), {0, size.y + 2.0f, size.z * 0.3f});
            b.add(mk::wedge({4.4f, 1.6f, 1.7f}, kRoof), {0, size.y + 4.8f, size.z * 0.3f + 0.8f});
            b.add(mk::wedge({4.4f, 1.6f, 1.7f}, kRoof), {0, size.y + 4.8f, size.z * 0.3f - 0.8f},
                  Quat::euler(0, 180, 0));
            // The turn by 90 degrees points the cylinder's axis along z. The dial's front then
            // lies 1.625 before the block's centre, just where the backs of the hands start.
            b.add(mk::cylinder(1.2f, 0.15f, kWhite, 12), {0, size.y + 2.4f, size.z * 0.3f + 1.55f},
                  Quat::euler(90, 0, 0));
            b.add(mk::box({0.12f, 0.9f, 0.05f}, kBlack), {0, size.y + 2.7f, size.z * 0.3f + 1.65f});
            b.add(mk::box({0.7f, 0.12f, 0.05f}, kBlack), {0.3f, size.y + 2.4f, size.z * 0.3f + 1.65f});
            b.add(mk::cylinder(0.06f, 5.0f, kMetal, 5), {size.x * 0.42f, size.y + 2.5f, size.z * 0.4f});
            b.add(mk::box({1.4f, 0.9f, 0.05f}, kRed), {size.x * 0.42f + 0.7f, size.y + 4.5f, size.z * 0.4f});
            break;
        }
    }
    return b.build();
}

}  // namespace

std::shared_ptr<rexo::Mesh> HouseMesh(BuildingStyle style, rexo::Vec3 size, int variant) {
    // Sizes round to whole units so that houses of nearly one size share a mesh.
    Vec3 s{std::round(size.x), std::round(size.y), std::round(size.z)};
    // % keeps the sign in C++, so -3 stays -3 and the added 8 makes it 5; 11 gives 3.
    int v = ((variant % 8) + 8) % 8;
    std::string key = "house." + std::to_string(static_cast<int>(style)) + "." + std::to_string(int(s.x)) +
                      "x" + std::to_string(int(s.y)) + "x" + std::to_string(int(s.z)) + "." +
                      std::to_string(v);
    // Builds from s and v, the values in the key; with the raw arguments the first caller's exact
    // size would stand for every house sharing that key.
    return CachedMesh(key, [&] { return house(style, s, v); });
}

}  // namespace game::art
