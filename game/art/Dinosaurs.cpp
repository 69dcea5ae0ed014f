/*
 * Turns a body plan, one row of proportions, colours and feature bits, into a jointed creature
 * with its clips and anchor places. skeletonOf works out the joints first; the mesh functions then
 * model each part around its own joint, and buildRig hangs the parts in a tree below the hip
 * centre. DinoAnchorsOf starts from the same skeleton and repeats some offsets of the mesh code,
 * so a change of shape has to be made in both. Rigs are kept per plan key, while merged models and
 * clips are made anew on each call.
 */
#include "game/art/Dinosaurs.h"
#include "game/art/Memo.h"

#include <cmath>
#include <string>

#include "engine/math/quat.h"
#include "game/art/MeshCache.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace game::art {
namespace {

using palette::rgb;
using rexo::Vec2;
using rexo::meshkit::Builder;
namespace mk = rexo::meshkit;

// The rows below fill DinoPlan by position: key, stance, hip, body, neck, neckRaise, head, tail,
// arm, three colours, features. A new field in the middle of the struct would shift the values
// after it. Quadrupeds give 0 for arm, since their front legs are measured from the hip height.
constexpr Stance B = Stance::Biped, Q = Stance::Quadruped;

// clang-format off
const std::array<DinoPlan, kDinoPlanCount> kPlans{{
    {"rex",       B, 3.6f, {2.2f, 2.4f, 4.2f}, 1.2f, 25, 2.3f, 5.0f, 0.8f, rgb(214, 96, 58),  rgb(240, 210, 160), rgb(110, 54, 40),   kStripes | kTeeth},
    {"raptor",    B, 2.6f, {1.4f, 1.6f, 3.2f}, 1.4f, 35, 1.7f, 4.6f, 1.2f, rgb(96, 168, 84),  rgb(230, 220, 120), rgb(46, 90, 50),    kStripes | kTeeth | kCrest},
    {"crested",   B, 3.0f, {1.7f, 1.9f, 3.6f}, 1.6f, 35, 1.9f, 4.6f, 1.0f, rgb(232, 188, 70), rgb(250, 236, 190), rgb(210, 64, 50),   kDoubleCrest | kFrill | kTeeth},
    {"trihorn",   Q, 2.4f, {2.8f, 2.6f, 4.6f}, 0.6f, 5,  2.3f, 2.6f, 0,    rgb(112, 142, 172), rgb(200, 210, 214), rgb(246, 236, 210), kFrill | kBrowHorns | kNoseHorn},
    {"plated",    Q, 2.6f, {2.4f, 2.6f, 4.8f}, 1.0f, 0,  1.3f, 4.2f, 0,    rgb(80, 152, 140), rgb(200, 220, 190), rgb(240, 130, 60),  kPlates | kTailSpikes},
    {"longneck",  Q, 3.8f, {2.8f, 3.0f, 5.0f}, 6.0f, 55, 1.3f, 6.2f, 0,    rgb(150, 110, 182), rgb(220, 200, 232), rgb(110, 76, 140), kSpots},
    {"sailback",  B, 3.4f, {1.9f, 2.2f, 4.6f}, 1.2f, 20, 2.7f, 5.2f, 1.1f, rgb(190, 70, 60),  rgb(236, 200, 170), rgb(246, 176, 70), kSail | kTeeth},
    {"duckbill",  B, 3.0f, {2.0f, 2.2f, 4.0f}, 1.6f, 30, 1.7f, 4.6f, 1.4f, rgb(150, 190, 70), rgb(236, 232, 180), rgb(236, 120, 50), kTubeCrest | kStripes},
    {"clubtail",  Q, 1.6f, {3.2f, 1.9f, 4.4f}, 0.5f, 0,  1.4f, 4.0f, 0,    rgb(156, 112, 72), rgb(210, 180, 130), rgb(236, 222, 190), kSpikes | kClub},
    {"hornedrex", B, 3.4f, {1.8f, 2.0f, 3.8f}, 1.1f, 22, 1.9f, 4.8f, 0.6f, rgb(200, 60, 72),  rgb(240, 196, 170), rgb(50, 40, 46),   kBrowHorns | kStripes | kTeeth},
    {"domehead",  B, 2.4f, {1.6f, 1.8f, 3.0f}, 1.0f, 25, 1.5f, 3.6f, 0.9f, rgb(232, 132, 152), rgb(250, 220, 210), rgb(246, 228, 196), kDome | kSpikes},
    {"frill",     Q, 2.2f, {2.6f, 2.4f, 4.2f}, 0.6f, 5,  2.1f, 2.6f, 0,    rgb(222, 172, 62), rgb(246, 226, 170), rgb(206, 70, 56),  kBigFrill | kNoseHorn},
    {"spiketail", Q, 2.2f, {2.2f, 2.2f, 4.0f}, 1.0f, 5,  1.2f, 4.2f, 0,    rgb(78, 170, 190), rgb(210, 236, 236), rgb(246, 246, 236), kPlates | kSpikes | kTailSpikes},
    {"giganto",   B, 4.4f, {2.6f, 2.8f, 5.2f}, 1.4f, 22, 2.8f, 6.0f, 0.9f, rgb(76, 118, 72),  rgb(226, 206, 150), rgb(236, 140, 50), kBrowHorns | kSpots | kTeeth},
    {"titan",     B, 4.8f, {2.8f, 3.0f, 5.4f}, 1.4f, 25, 3.0f, 6.4f, 1.0f, rgb(66, 56, 78),   rgb(150, 120, 150), rgb(250, 200, 70), kSpikes | kStripes | kTeeth | kBrowHorns},
}};
// clang-format on

bool has(const DinoPlan& p, unsigned f) {
    // True when at least one bit of f is set, so a mask of several features asks for any of them.
    return (p.features & f) != 0;
}
// Gives names such as "dino.rex.torso" for the shared mesh cache. Two plans with the same key
// would ask for the same meshes, so keys must differ.
std::string meshKey(const DinoPlan& p, const char* part) {
    return "dino." + std::string(p.key) + "." + part;
}

// Places along the skeleton, relative to the Body part (the hip centre).
struct Skeleton {
    // Left is -x, and buildRig mirrors x for the right side. neckTip is measured from the hip
    // centre like the others, not from neckRoot.
    Vec3 neckRoot, neckTip, tailRoot, hipL, shoulderL;
    float legLength, armLength, tailSegment;
    // The unit for the head's width and height; its length stays DinoPlan::head.
    float headSize;
};

// Derives the joints from the plan's proportions alone, so meshes, rig and anchors agree without
// storing anything. For "rex" the neck root is at y 0.48, z 1.76, and 1.2 of neck raised by 25
// degrees puts the tip near y 0.99, z 2.85.
Skeleton skeletonOf(const DinoPlan& p) {
    Skeleton s;
    float bh = p.body.y, bl = p.body.z, bw = p.body.x;
    s.neckRoot = {0, bh * 0.2f, bl * 0.42f};
    float r = p.neckRaise * rexo::mathf::kDeg2Rad;
    s.neckTip = s.neckRoot + Vec3{0, std::sin(r), std::cos(r)} * p.neck;
    s.tailRoot = {0, bh * 0.1f, -bl * 0.44f};
    // Two legs stand almost under the middle of the body; four-legged bodies have the hind pair
    // far back, to balance the front pair at 0.32 of the length.
    s.hipL = {-bw * 0.36f, -bh * 0.15f, p.stance == Stance::Biped ? -bl * 0.05f : -bl * 0.3f};
    s.shoulderL = {-bw * 0.36f, -bh * 0.15f, bl * 0.32f};
    // hipL.y is negative, so this is the height of the joint above the ground: 3.6 - 0.36 = 3.24
    // for "rex". The foot then ends at y = 0.
    s.legLength = p.hip + s.hipL.y;
    // The shoulder is as high as the hip joint, so a quadruped's front and hind legs come out
    // equally long.
    s.armLength = p.stance == Stance::Biped ? p.arm : p.hip + s.shoulderL.y;
    s.tailSegment = p.tail / 3.0f;
    s.headSize = p.head * 0.55f;
    return s;
}

MeshData torsoMesh(const DinoPlan& p) {
    Builder b;
    Vec3 r = p.body * 0.5f;
    float tilt = p.stance == Stance::Biped ? -8.0f : 0.0f;
    rexo::Quat q = rexo::Quat::euler(tilt, 0, 0);
    b.add(Ellipsoid(r, p.main, 6, 10), {}, q);
    // The belly reaches down to 1.06 of the torso's half height but is narrower and shorter, so
    // its colour shows only on the underside.
    b.add(Ellipsoid({r.x * 0.86f, r.y * 0.7f, r.z * 0.92f}, p.belly, 5, 9), {0, -r.y * 0.36f, 0}, q);
    // Three thin discs, 2% wider than the torso's half width, ring it at -0.45, 0 and 0.45 of the
    // half length. The outer two are lower, following the torso as it narrows.
    if (has(p, kStripes))
        for (int i = -1; i <= 1; ++i)
            b.add(Ellipsoid({r.x * 1.02f, r.y * 1.02f, 0.12f}, p.accent, 5, 9),
                  {0, r.y * 0.08f, i * r.z * 0.45f}, q, {1, 0.9f - 0.1f * std::abs(i), 1});
    if (has(p, kSpots))
        for (int i = 0; i < 8; ++i) {
            // Fixed steps instead of random numbers give the same pattern at each build. z takes
            // four values, -0.6 to 0.6 of the half length, twice over; the sine moves the second
            // four sideways, as with x 0 for i = 0 and about -0.4 of the half width for i = 4.
            float a = i * 0.9f, z = (i % 4 - 1.5f) * r.z * 0.4f;
            b.add(mk::sphere(0.28f, p.accent, 3, 6), {std::sin(a) * r.x * 0.9f, r.y * 0.55f, z});
        }
    if (has(p, kPlates))
        for (int i = 0; i < 5; ++i) {
            // Plates run from 0.8 to -0.8 of the half length and are tallest in the middle: h is
            // 0.9, 1.15, 1.4, 1.15, 0.9.
            float z = (1.6f - i * 0.8f) * r.z * 0.5f, h = 0.9f + 0.5f * (2 - std::abs(i - 2)) * 0.5f;
            std::vector<Vec2> diamond{
                {0, 0}, {h * 0.45f, h * 0.55f}, {0, h * 1.15f}, {-h * 0.45f, h * 0.55f}};
            // The outline is drawn in the xy plane, so a quarter turn about y sets its width along
            // the body and its thickness across. The base is sunk to 0.8 of the half height to
            // leave no gap on the curved back.
            b.add(mk::extrude(diamond, 0.18f, p.accent), {0, r.y * 0.8f, z}, rexo::Quat::euler(0, 90, 0));
        }
    if (has(p, kSail)) {
        std::vector<Vec2> sail;
        for (int i = 0; i <= 8; ++i) {
            float t = i / 8.0f;
            // Half a sine wave, zero at both ends, with its peak at 1.1 body heights: 2.42 for
            // "sailback". DinoAnchorsOf uses the same 1.1 for the top of the bounds.
            sail.push_back({(t - 0.5f) * p.body.z * 0.95f, std::sin(t * rexo::mathf::kPi) * p.body.y * 1.1f});
        }
        b.add(mk::extrude(sail, 0.14f, p.accent), {0, r.y * 0.75f, 0}, rexo::Quat::euler(0, 90, 0));
    }
    if (has(p, kWool))
        for (int i = 0; i < 10; ++i) {
            // Steps of 2.4 radians, near the golden angle, spread the tufts around the back
            // without lining them up. Their height stays between 0 and 0.6 of the half height, so
            // the belly is left bare.
            float a = i * 2.4f, z = (i % 5 - 2.0f) * r.z * 0.35f;
            b.add(mk::sphere(r.y * 0.45f, p.accent, 3, 6),
                  {std::sin(a) * r.x * 0.6f, r.y * (0.3f + 0.3f * std::cos(a)), z});
        }
    if (has(p, kSpikes))
        for (int i = 0; i < 6; ++i)
            for (float side : {-1.0f, 1.0f}) {
                // Six pairs from 0.8 to -0.8 of the half length, leaning outwards by 30 degrees.
                float z = (2.5f - i) * r.z * 0.32f;
                b.add(mk::cone(0.22f, 0.7f, p.accent, 5), {side * r.x * 0.55f, r.y * 0.78f, z},
                      rexo::Quat::euler(0, 0, -side * 30));
            }
    return b.build();
}

// Modelled from the neck's own joint, so the tip is the difference of the two skeleton places. The
// belly limb hangs 15% below the main one at the root and ends flush with it at the head.
MeshData neckMesh(const DinoPlan& p, const Skeleton& s) {
    Vec3 d = s.neckTip - s.neckRoot;
    // The smaller of width and height keeps the neck inside the torso on wide or tall bodies. At
    // the tip it is 0.84 of headSize thick, just under the skull's 0.9.
    float r0 = std::min(p.body.x, p.body.y) * 0.32f, r1 = s.headSize * 0.42f;
    Builder b;
    b.add(LimbBetween({}, d, r0, r1, p.main, 8));
    b.add(LimbBetween({0, -r0 * 0.35f, 0}, d + Vec3{0, -r1 * 0.3f, 0}, r0 * 0.8f, r1 * 0.7f, p.belly, 7));
    return b.build();
}

// The origin is the neck tip. The skull reaches from -0.1 to 0.9 of the head length, so its back
// overlaps the neck and hides the joint.
MeshData headMesh(const DinoPlan& p, const Skeleton& s) {
    float L = p.head, H = s.headSize;
    Builder b;
    b.add(mk::roundedBox({H * 0.9f, H * 0.62f, L}, H * 0.18f, p.main, 1), {0, H * 0.1f, L * 0.4f});
    for (float side : {-1.0f, 1.0f}) {
        b.add(mk::sphere(H * 0.14f, palette::kWhite, 3, 6), {side * H * 0.42f, H * 0.3f, L * 0.25f});
        // The pupil's centre is about 0.10 H from the white's; with its radius of 0.07 H it
        // reaches 0.17 H, past the white's 0.14 H, and so shows on the outer front side.
        b.add(mk::sphere(H * 0.07f, palette::kBlack, 2, 5), {side * H * 0.5f, H * 0.31f, L * 0.28f});
    }
    // Upper teeth are turned over to point down. They stand at 0.34 H from the middle, outside the
    // jaw's row at 0.30 H, so the two rows can pass each other.
    if (has(p, kTeeth))
        for (int i = 0; i < 4; ++i)
            for (float side : {-1.0f, 1.0f})
                b.add(mk::cone(H * 0.06f, H * 0.2f, palette::kWhite, 4),
                      {side * H * 0.34f, -H * 0.26f, L * (0.55f + 0.1f * i)}, rexo::Quat::euler(180, 0, 0));
    if (has(p, kCrest)) {
        std::vector<Vec2> fin{
            {-L * 0.3f, 0}, {L * 0.3f, 0}, {-L * 0.05f, H * 0.55f}, {-L * 0.45f, H * 0.35f}};
        b.add(mk::extrude(fin, 0.1f, p.accent), {0, H * 0.38f, L * 0.3f}, rexo::Quat::euler(0, 90, 0));
    }
    if (has(p, kDoubleCrest))
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Vec2> fin{
                {-L * 0.35f, 0}, {L * 0.35f, 0}, {L * 0.1f, H * 0.7f}, {-L * 0.3f, H * 0.45f}};
            b.add(mk::extrude(fin, 0.08f, p.accent), {side * H * 0.2f, H * 0.38f, L * 0.35f},
                  rexo::Quat::euler(0, 90, side * 8));
        }
    if (has(p, kTubeCrest))
        b.add(LimbBetween({0, H * 0.35f, L * 0.3f}, {0, H * 1.1f, -L * 0.8f}, H * 0.16f, H * 0.1f, p.accent,
                          6));
    if (has(p, kNoseHorn))
        b.add(mk::cone(H * 0.14f, H * 0.7f, p.accent, 6), {0, H * 0.6f, L * 0.78f},
              rexo::Quat::euler(20, 0, 0));
    // With kFrill the horns are more than twice as long: 1.39 on "trihorn", about 0.52 on
    // "hornedrex". kBigFrill alone does not lengthen them.
    if (has(p, kBrowHorns))
        for (float side : {-1.0f, 1.0f})
            b.add(mk::cone(H * 0.12f, H * (has(p, kFrill) ? 1.1f : 0.5f), p.accent, 6),
                  {side * H * 0.3f, H * 0.55f, L * 0.28f}, rexo::Quat::euler(50, 0, -side * 15));
    if (has(p, kFrill) || has(p, kBigFrill)) {
        float big = has(p, kBigFrill) ? 1.5f : 1.0f;
        b.add(mk::cylinder(H * 0.75f * big, 0.16f, p.accent, 10), {0, H * 0.55f, -L * 0.05f},
              rexo::Quat::euler(-60, 0, 0));
        if (has(p, kBigFrill))
            for (int i = 0; i < 7; ++i) {
                float a = (-70 + i * 23.0f) * rexo::mathf::kDeg2Rad, rr = H * 1.12f;
                b.add(mk::cone(H * 0.12f, H * 0.7f, palette::kWhite, 5),
                      {std::sin(a) * rr, H * 0.55f + std::cos(a) * rr * 0.5f,
                       -L * 0.05f - std::cos(a) * rr * 0.87f},
                      rexo::Quat::euler(-60, 0, -a * rexo::mathf::kRad2Deg));
            }
    }
    if (has(p, kDome)) b.add(mk::sphere(H * 0.52f, p.accent, 4, 8), {0, H * 0.45f, L * 0.22f});
    if (has(p, kEars))
        for (float side : {-1.0f, 1.0f})
            b.add(mk::cone(H * 0.16f, H * 0.45f, p.main, 4), {side * H * 0.38f, H * 0.6f, L * 0.05f},
                  rexo::Quat::euler(0, 0, -side * 35));
    if (has(p, kAntlers))
        for (float side : {-1.0f, 1.0f}) {
            Vec3 base{side * H * 0.22f, H * 0.45f, L * 0.1f},
                tip = base + Vec3{side * H * 0.9f, H * 1.5f, -L * 0.2f};
            b.add(LimbBetween(base, tip, H * 0.07f, H * 0.04f, p.accent, 5));
            for (float t : {0.45f, 0.75f})
                b.add(LimbBetween(Vec3::lerp(base, tip, t),
                                  Vec3::lerp(base, tip, t) + Vec3{0, H * 0.4f, L * 0.2f}, H * 0.05f,
                                  H * 0.03f, p.accent, 4));
        }
    return b.build();
}

// Modelled from its hinge: the box starts at about z = 0 and runs forward, so turning the part
// opens the mouth at the back.
MeshData jawMesh(const DinoPlan& p, const Skeleton& s) {
    float L = p.head, H = s.headSize;
    Builder b;
    b.add(mk::roundedBox({H * 0.8f, H * 0.26f, L * 0.85f}, H * 0.08f, p.belly, 1),
          {0, -H * 0.12f, L * 0.42f});
    // The mouth lining's top is at 0.025 H, just above the jaw's at 0.01 H; level surfaces would
    // flicker.
    b.add(mk::box({H * 0.6f, H * 0.05f, L * 0.7f}, rgb(170, 60, 60)), {0, 0.0f, L * 0.45f});
    if (has(p, kTeeth))
        for (int i = 0; i < 3; ++i)
            for (float side : {-1.0f, 1.0f})
                b.add(mk::cone(H * 0.05f, H * 0.16f, palette::kWhite, 4),
                      {side * H * 0.3f, H * 0.06f, L * (0.5f + 0.12f * i)});
    return b.build();
}

MeshData tailMesh(const DinoPlan& p, const Skeleton& s, int segment) {
    float r0 = std::min(p.body.x, p.body.y) * 0.42f;
    // Neighbouring segments meet at equal radii: 1 to 0.7, 0.7 to 0.4 and 0.4 to 0.1 of r0. Three
    // is the limit of this taper, as a fourth segment would end with a negative radius.
    auto radius = [&](int k) { return r0 * (1.0f - 0.3f * k); };
    // The segment's far end, where buildRig hangs the next one. The same drop of 0.12 is written
    // there, and as 0.36 for all three in DinoAnchorsOf.
    Vec3 end{0, -0.12f * s.tailSegment, -s.tailSegment};
    Builder b;
    b.add(LimbBetween({}, end, radius(segment), radius(segment + 1), p.main, 8));
    // One band on the middle segment. At 40% of it the tail's radius is 0.58 r0 and the band's is
    // 0.65 r0 + 0.05, so the band lies outside the skin.
    if (has(p, kStripes) && segment == 1)
        b.add(LimbBetween(end * 0.4f, end * 0.6f, radius(segment) * 0.93f + 0.05f,
                          radius(segment) * 0.86f + 0.05f, p.accent, 8));
    if (segment == 2 && has(p, kClub)) b.add(Ellipsoid({0.9f, 0.55f, 0.8f}, p.accent, 4, 8), end);
    if (segment == 2 && has(p, kTailSpikes))
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < 2; ++k)
                b.add(mk::cone(0.14f, 1.1f, p.accent, 5), end * (0.55f + 0.35f * k),
                      rexo::Quat::euler(-20, 0, -side * 70));
    if (segment == 0 && has(p, kSpikes))
        for (int k = 0; k < 2; ++k)
            b.add(mk::cone(0.18f, 0.55f, p.accent, 5),
                  end * (0.3f + 0.4f * k) + Vec3{0, radius(0) * 0.8f, 0});
    if (segment == 0 && has(p, kPlates))
        b.add(mk::extrude({{0, 0}, {0.35f, 0.45f}, {0, 0.9f}, {-0.35f, 0.45f}}, 0.16f, p.accent),
              end * 0.4f + Vec3{0, radius(0) * 0.7f, 0}, rexo::Quat::euler(0, 90, 0));
    return b.build();
}

// A leg hanging from its hip down to the ground: thigh, shin, foot with claws.
MeshData legMesh(const DinoPlan& p, float length) {
    float thick = std::max(p.body.x, p.body.y) * (p.stance == Stance::Quadruped ? 0.2f : 0.24f);
    // Bipeds bend: for a length of 3.24 the knee is 0.52 ahead of the hip and the ankle 0.32
    // behind it. Quadruped legs are straight columns.
    Vec3 knee{0, -length * 0.5f, p.stance == Stance::Biped ? length * 0.16f : 0.0f};
    Vec3 ankle{0, -length * 0.92f, p.stance == Stance::Biped ? -length * 0.1f : 0.0f};
    Builder b;
    b.add(LimbBetween({}, knee, thick * 1.25f, thick * 0.8f, p.main, 7));
    b.add(LimbBetween(knee, ankle, thick * 0.8f, thick * 0.6f, p.main, 7));
    float footLength = p.stance == Stance::Biped ? thick * 2.6f : thick * 1.4f;
    // The foot is 0.08 length + 0.05 high and its centre half of that above -length, which puts
    // the sole exactly on the ground.
    b.add(mk::roundedBox({thick * 1.4f, length * 0.08f + 0.05f, footLength}, 0.06f, p.belly, 1),
          {0, -length + length * 0.04f + 0.025f, ankle.z + footLength * 0.3f});
    // The foot's centre is at 0.3 of its length and half a length reaches 0.8, so the claws start
    // at its front edge.
    for (int i = -1; i <= 1; ++i)
        b.add(mk::cone(thick * 0.16f, thick * 0.5f, palette::kWhite, 4),
              {i * thick * 0.4f, -length + 0.08f, ankle.z + footLength * 0.8f}, rexo::Quat::euler(90, 0, 0));
    return b.build();
}

// Used for bipeds only; the hand ends 0.85 of the length down and 0.5 forward.
MeshData armMesh(const DinoPlan& p, float length) {
    float thick = p.body.x * 0.12f;
    Vec3 elbow{0, -length * 0.5f, length * 0.25f}, hand{0, -length * 0.85f, length * 0.5f};
    Builder b;
    b.add(LimbBetween({}, elbow, thick, thick * 0.75f, p.main, 6));
    b.add(LimbBetween(elbow, hand, thick * 0.75f, thick * 0.55f, p.main, 6));
    for (int i = -1; i <= 1; i += 2)
        b.add(mk::cone(thick * 0.2f, thick * 0.9f, palette::kWhite, 4),
              hand + Vec3{i * thick * 0.3f, -0.1f, 0.1f}, rexo::Quat::euler(150, 0, 0));
    return b.build();
}

// shared: the parts are the art kit's shared meshes (which drop their vertices once uploaded); otherwise
// fresh meshes of this rig's own that keep their vertices, for merging.
Rig buildRig(const DinoPlan& p, bool shared) {
    Skeleton s = skeletonOf(p);
    Rig rig;
    auto mesh = [&](const char* part, auto&& make) {
        return shared ? CachedMesh(meshKey(p, part), make) : rexo::Mesh::create(make());
    };
    // The root must come first, since add returns the index that children name as their parent.
    // Lifting it by the hip height brings the soles to y = 0.
    int body = rig.add("Body", -1, {0, p.hip, 0}, mesh("torso", [&] { return torsoMesh(p); }));
    int neck = rig.add("Neck", body, s.neckRoot, mesh("neck", [&] { return neckMesh(p, s); }));
    // The head sits at the neck tip and looks along +z whatever the neck's angle.
    int head = rig.add("Head", neck, s.neckTip - s.neckRoot, mesh("head", [&] { return headMesh(p, s); }));
    rig.add("Jaw", head, {0, -s.headSize * 0.22f, s.headSize * 0.1f},
            mesh("jaw", [&] { return jawMesh(p, s); }));
    int parent = body;
    Vec3 at = s.tailRoot;
    const char* names[3] = {"Tail1", "Tail2", "Tail3"};
    for (int k = 0; k < 3; ++k) {
        std::string part = "tail" + std::to_string(k);
        // The maker refers to k and s, so it has to run before the loop moves on.
        parent = rig.add(names[k], parent, at, mesh(part.c_str(), [&] { return tailMesh(p, s, k); }));
        // The first segment hangs from the body at tailRoot; later ones hang from the end of the
        // segment before, in that segment's frame.
        at = {0, -0.12f * s.tailSegment, -s.tailSegment};
    }
    auto leg = mesh("leg", [&] { return legMesh(p, s.legLength); });
    rig.add("LegL", body, s.hipL, leg);
    rig.add("LegR", body, {-s.hipL.x, s.hipL.y, s.hipL.z}, leg);
    // The front limbs keep the names ArmL and ArmR in both stances, but have separate mesh keys.
    auto arm = p.stance == Stance::Biped ? mesh("arm", [&] { return armMesh(p, s.armLength); })
                                         : mesh("frontleg", [&] { return legMesh(p, s.armLength); });
    rig.add("ArmL", body, s.shoulderL, arm);
    rig.add("ArmR", body, {-s.shoulderL.x, s.shoulderL.y, s.shoulderL.z}, arm);
    return rig;
}

}  // namespace

const std::array<DinoPlan, kDinoPlanCount>& DinoPlans() {
    return kPlans;
}

const DinoPlan& DinoPlanByKey(std::string_view key) {
    for (const DinoPlan& p : kPlans)
        if (p.key == key) return p;
    // This is "rex", so reordering the table changes what unknown keys give.
    return kPlans[0];
}

const Rig& DinoRig(const DinoPlan& plan) {
    // Keyed by the plan's key alone: the rest of the plan is not compared. The key is a view, so
    // its text must outlive the memo, as the literals in kPlans do.
    static Memo<std::string_view, Rig> rigs;
    return rigs.get(plan.key, [&] { return buildRig(plan, true); });
}

rexo::MeshData DinoModel(const DinoPlan& plan) {
    // Builds nine meshes anew at each call, so keep the result if it is needed often.
    return buildRig(plan, false).merged();
}

DinoAnchors DinoAnchorsOf(const DinoPlan& p) {
    Skeleton s = skeletonOf(p);
    DinoAnchors a;
    Vec3 hip{0, p.hip, 0};
    a.torsoCenter = hip;
    a.torsoSize = p.body;
    // The same offsets as the skull box in headMesh, so this is the skull's centre.
    a.head = hip + s.neckTip + Vec3{0, s.headSize * 0.1f, p.head * 0.4f};
    a.headSize = {s.headSize * 0.9f, s.headSize * 0.9f, p.head};
    // The skull ends at 0.9 of the head length, so the mouth is just in front of it.
    a.mouth = hip + s.neckTip + Vec3{0, -s.headSize * 0.1f, p.head * 0.95f};
    a.chest = hip + Vec3{0, p.body.y * 0.1f, p.body.z * 0.5f + 0.4f};
    a.backTop = hip + Vec3{0, p.body.y * 0.5f, 0};
    float shoulderY = hip.y + p.body.y * 0.45f;
    // Two mounts beside the shoulders, just outside the torso's half width of 0.5, and one above
    // the back.
    a.cannons = {Vec3{-p.body.x * 0.55f, shoulderY, p.body.z * 0.15f},
                 Vec3{p.body.x * 0.55f, shoulderY, p.body.z * 0.15f},
                 Vec3{0, hip.y + p.body.y * 0.6f + 0.2f, -p.body.z * 0.1f}};
    // Three segments add up to the whole tail length and three drops of 0.12: for "rex" 5.0 back
    // and 0.6 down.
    Vec3 tailEnd = hip + s.tailRoot + Vec3{0, -0.36f * s.tailSegment, -p.tail};
    a.tailCenter = (hip + s.tailRoot + tailEnd) * 0.5f;
    // One box for a tapering tail: thinner than the root, which is 0.84 of the smaller body
    // measure across, and thicker than the tip.
    a.tailSize = {std::min(p.body.x, p.body.y) * 0.7f, std::min(p.body.x, p.body.y) * 0.7f, p.tail};
    // A sail starts below backTop, at 0.375 body heights, so adding its full height here leaves
    // 0.125 to spare.
    float top = std::max({a.head.y + s.headSize, a.backTop.y + (has(p, kSail) ? p.body.y * 1.1f : 0.5f)});
    a.boundsMin = {-p.body.x * 0.6f, 0, tailEnd.z};
    a.boundsMax = {p.body.x * 0.6f, top, std::max(a.mouth.z, a.chest.z)};
    return a;
}

rexo::gait::Limbs DinoLimbs(const DinoPlan& p) {
    rexo::gait::Limbs l;
    // These must be the part names that buildRig gives the tail.
    l.tail = {"Tail1", "Tail2", "Tail3"};
    l.size = p.hip;
    return l;
}

DinoClips DinoClipsOf(const DinoPlan& p, std::string_view biteEvent) {
    using namespace rexo::gait;
    Limbs limbs = DinoLimbs(p);
    // Bigger bodies stride slower.
    float pace = std::sqrt(p.hip / 3.0f);
    Stride w = walk(), r = run();
    w.length *= pace, r.length *= pace;
    // Stance picks the gait function and the running style: bipeds lean by 10, quadrupeds trot.
    bool twoLegs = p.stance == Stance::Biped;
    if (twoLegs)
        r.lean = 10;
    else
        r.trot = true;
    DinoClips c;
    c.idle = share(idle(limbs, 3.0f));
    c.walk = share(twoLegs ? biped(limbs, w) : quadruped(limbs, w));
    c.run = share(twoLegs ? biped(limbs, r) : quadruped(limbs, r));
    c.bite = share(bite(limbs, 0.8f, std::string(biteEvent)));
    c.death = share(deathFall(limbs, 1.2f, 1.0f));
    return c;
}

}  // namespace game::art
