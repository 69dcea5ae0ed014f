/*
 * Checks how an Image turns its fill amount into triangles: straight fills by their bounds, radial
 * fills by their total area, and a filled sprite by its texture coordinates. fill() sets the
 * amount and populates a fresh mesh over the shared kRect, and area() and bounds() reduce that
 * mesh to numbers. The expected radial areas come from sweptArea(), which works them out by
 * trigonometry, apart from the engine. An Image is made on the stack and populated directly, with
 * no world or canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/sprites.h"

namespace rexo {
namespace {

// Minimum corner, then size: x runs from -100 to 100 and y from -50 to 50, so the centre is the
// origin.
const Rect kRect{{-100, -50}, {200, 100}};

// Sums half the absolute cross product of each vertex triple. The absolute value makes winding
// irrelevant, so fills turning either way compare alike; overlapping triangles would count twice.
float area(const UiMesh& m) {
    float a = 0;
    const auto& v = m.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// The corners start inverted so that the first vertex sets both. A mesh without vertices would
// leave them inverted, so callers need a fill above zero.
Rect bounds(const UiMesh& m) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const UiVertex& v : m.vertices()) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

UiMesh fill(Image& img, float amount) {
    img.setFillAmount(amount);
    UiMesh m;
    img.populate(m, kRect);
    return m;
}

TEST(ImageFill, AmountIsClamped) {
    Image img;
    img.setFillAmount(1.7f);
    EXPECT_EQ(img.fillAmount(), 1);
    img.setFillAmount(-0.2f);
    EXPECT_EQ(img.fillAmount(), 0);
}

TEST(ImageFill, HorizontalAndVerticalCoverTheirShare) {
    // From the end, 0.25 keeps the last 50 of 200 units, so the rect starts at x 50.
    struct Case {
        FillMethod method;
        bool fromEnd;
        float amount;
        Rect expected;
    } cases[] = {
        {FillMethod::Horizontal, false, 0.5f, {{-100, -50}, {100, 100}}},
        {FillMethod::Horizontal, true, 0.25f, {{50, -50}, {50, 100}}},
        {FillMethod::Vertical, false, 0.3f, {{-100, -50}, {200, 30}}},
        {FillMethod::Vertical, true, 0.5f, {{-100, 0}, {200, 50}}},
        {FillMethod::None, false, 0.2f, kRect},  // no fill method: the amount is ignored
    };
    for (const Case& c : cases) {
        Image img;
        img.fillMethod = c.method;
        img.fillFromEnd = c.fromEnd;
        Rect b = bounds(fill(img, c.amount));
        EXPECT_NEAR(b.min.x, c.expected.min.x, 1e-3) << c.amount;
        EXPECT_NEAR(b.min.y, c.expected.min.y, 1e-3) << c.amount;
        EXPECT_NEAR(b.size.x, c.expected.size.x, 1e-3) << c.amount;
        EXPECT_NEAR(b.size.y, c.expected.size.y, 1e-3) << c.amount;
    }
}

TEST(ImageFill, HalfFilledSpriteShowsTheLeftHalfOfThePicture) {
    Image img;
    img.sprite = Sprites::get("circle");
    img.fillMethod = FillMethod::Horizontal;
    UiMesh m = fill(img, 0.5f);
    // Bounds could not tell a cropped picture from a squeezed one; a squeezed one would still
    // reach u = 1.
    float maxU = 0;
    for (const UiVertex& v : m.vertices()) maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.5f, 1e-5);
}

TEST(ImageFill, EmptyDrawsNothing) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        Image img;
        img.fillMethod = method;
        EXPECT_EQ(fill(img, 0).size(), 0u);
    }
}

// Area of a 100 x 100 square swept from the middle of an edge by a turn of `amount`: each eighth of a turn
// adds a right triangle of 1250; a partial eighth covers 1250 tan(r) going towards a corner and
// 1250 (1 - tan(45 - r)) coming from one.
float sweptArea(float amount) {
    float degrees = amount * 360;
    int eighths = static_cast<int>(degrees / 45);
    float r = (degrees - 45 * eighths) * mathf::kDeg2Rad;
    // Even eighths head for a corner, odd ones come back from it. For 0.3 the turn is 108 degrees:
    // two whole eighths and r = 18 degrees, so 1250 * (2 + 0.325) is about 2906.
    float part = eighths % 2 == 0 ? std::tan(r) : 1 - std::tan(mathf::kPi / 4 - r);
    return 1250 * (eighths + part);
}

TEST(ImageFill, RadialCoversTheSweptPart) {
    for (bool clockwise : {true, false})
        for (float amount : {0.1f, 0.125f, 0.25f, 0.3f, 0.5f, 0.8f, 0.99f, 1.0f}) {
            Image img;
            img.fillMethod = FillMethod::Radial360;
            img.clockwise = clockwise;
            img.setFillAmount(amount);
            UiMesh m;
            img.populate(m, {{0, 0}, {100, 100}});
            EXPECT_NEAR(area(m), sweptArea(amount), 0.5f) << amount << (clockwise ? " cw" : " ccw");
        }
}

TEST(ImageFill, RadialQuarterFromTopClockwiseIsTheTopRightQuadrant) {
    Image img;
    img.fillMethod = FillMethod::Radial360;
    Rect b = bounds(fill(img, 0.25f));
    EXPECT_NEAR(b.min.x, 0, 1e-3);
    EXPECT_NEAR(b.min.y, 0, 1e-3);
    EXPECT_NEAR(b.max().x, 100, 1e-3);
    EXPECT_NEAR(b.max().y, 50, 1e-3);
}

TEST(ImageFill, SlicedBarFillsByWidthAndKeepsItsCorners) {
    Image img;
    img.sprite = Sprites::get("pill");
    img.type = ImageType::Sliced;
    img.fillMethod = FillMethod::Horizontal;
    UiMesh full = fill(img, 1), half = fill(img, 0.5f);
    EXPECT_NEAR(area(full), 200 * 100, 1e-2);
    EXPECT_NEAR(area(half), 100 * 100, 1e-2);
    // Nine patches of two triangles each.
    EXPECT_EQ(full.size(), 9u * 6u);
    // The left border keeps its 20 units at any width.
    bool leftColumn = false;
    // The rect begins at x -100, so a 20 unit border ends at -80.
    for (const UiVertex& v : full.vertices()) leftColumn |= std::fabs(v.position.x - (-80)) < 1e-3f;
    EXPECT_TRUE(leftColumn);
}

}  // namespace
}  // namespace rexo
