/*
 * Paints a city plan seen from above into RGBA bytes, four per pixel, with the largest z in the
 * top row. DrawCityPicture fills world rectangles on a Canvas, which converts them to pixels.
 * Later fills overwrite earlier ones, so the order of the calls is the layering: ground first,
 * then roads, crossings, buildings, trees and vehicles.
 */
#include "game/art/CityPicture.h"

#include <algorithm>
#include <cmath>

#include "game/art/Palette.h"

namespace game {
namespace {

class Canvas {
  public:
    Canvas(const Rect& world, int w, int h) : world_(world), w_(w), h_(h), px_(size_t(w) * h * 4) {}

    void fill(const Rect& r, rexo::Color c) {
        // Rows count downwards while z grows upwards, so the far edge z1 gives the first row.
        int x0 = col(r.x0), x1 = col(r.x1), y0 = row(r.z1), y1 = row(r.z0);
        // Clips to the picture, which put relies on as it checks no bounds. Both ends are
        // included, so a rectangle thinner than a pixel still paints one.
        for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) put(x, y, c);
    }
    void dot(rexo::Vec3 p, float radius, rexo::Color c) {
        fill({p.x - radius, p.z - radius, p.x + radius, p.z + radius}, c);
    }
    std::vector<uint8_t> take() { return std::move(px_); }

  private:
    // floor matters left of the map: -0.3 becomes -1 and is clipped, where a bare cast would give
    // column 0.
    int col(float x) const { return static_cast<int>(std::floor((x - world_.x0) / world_.width() * w_)); }
    int row(float z) const { return static_cast<int>(std::floor((world_.z1 - z) / world_.depth() * h_)); }
    void put(int x, int y, rexo::Color c) {
        uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
        p[0] = uint8_t(std::clamp(c.r, 0.f, 1.f) * 255), p[1] = uint8_t(std::clamp(c.g, 0.f, 1.f) * 255);
        p[2] = uint8_t(std::clamp(c.b, 0.f, 1.f) * 255), p[3] = 255;
    }
    Rect world_;
    int w_, h_;
    std::vector<uint8_t> px_;
};

}  // namespace

std::vector<uint8_t> DrawCityPicture(const CityLayout& city, int width, int height) {
    using namespace palette;
    Canvas c(city.bounds, width, height);
    c.fill(city.bounds, kGrass);
    c.fill(city.plaza, kPaving);
    c.fill(city.water, kWater);
    for (const Rect& r : city.yards) c.fill(r, kYard);
    for (const Rect& r : city.parks) c.fill(r, kParkGrass);
    for (const Rect& r : city.sidewalks) c.fill(r, kSidewalk);
    for (const Rect& r : city.roads) c.fill(r, kAsphalt);
    for (const Crossing& x : city.crossings) c.fill(x.rect, kRoadMark);
    for (const Building& b : city.buildings)
        c.fill(b.footprint, b.style == BuildingStyle::School ? kSchoolWall : HouseWall(b.variant) * 0.85f);
    for (const PropPlacement& p : city.props)
        if (p.kind == PropKind::TreeBig || p.kind == PropKind::TreeFat || p.kind == PropKind::TreeTall ||
            p.kind == PropKind::TreePalm)
            c.dot(p.position, 1.6f, kLeaves);
    for (const VehiclePlacement& v : city.vehicles) c.dot(v.position, 1.5f, CarPaint(v.variant));
    return c.take();
}

}  // namespace game
