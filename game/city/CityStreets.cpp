// The street grid: roads, sidewalks, crossings, the ground around the grid and the walkable areas.
#include "game/city/CityPlanner.h"

namespace game {
using rexo::Vec3;

namespace {
void addPatch(CityLayout& out, const Rect& r, int area) {
    out.nav.push_back({r, area});
}
}  // namespace

void CityPlanner::layStreets() {
    const int nx = p_.blocksX, nz = p_.blocksZ;
    out_.city = {x0_, z0_, x1_, z1_};
    out_.plaza = {x0_, z0_ - kPlazaDepth, x1_, z0_};
    out_.water = {x1_ + kQuay, z0_ - kPlazaDepth, x1_ + kQuay + kWater, z1_ + kBelt};
    out_.bounds = {x0_ - kBelt, z0_ - kPlazaDepth, out_.water.x1, z1_ + kBelt};
    out_.start = CityStartPose(p_);

    Rect westBelt{x0_ - kBelt, out_.bounds.z0, x0_, out_.bounds.z1};
    Rect northBelt{x0_, z1_, x1_, out_.bounds.z1};
    Rect quay{x1_, out_.bounds.z0, x1_ + kQuay, out_.bounds.z1};
    out_.greens = {westBelt, northBelt};
    for (const Rect& r : {out_.plaza, westBelt, northBelt, quay}) addPatch(out_, r, kAreaOpen);

    // Avenues run along z over the whole grid and own the intersections; streets run along x between them.
    for (int i = 0; i <= nx; ++i) {
        Rect avenue{avenueX(i), z0_, avenueX(i) + road_, z1_};
        out_.roads.push_back(avenue);
        for (int j = 0; j <= nz; ++j) {
            float zs = streetZ(j), zn = zs + road_;
            if (zn + 3.6f < z1_)
                out_.crossings.push_back({{avenue.x0, zn + 0.6f, avenue.x1, zn + 3.6f}, false});
            if (zs - 3.6f > z0_)
                out_.crossings.push_back({{avenue.x0, zs - 3.6f, avenue.x1, zs - 0.6f}, false});
        }
    }
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i < nx; ++i) {
            Rect street{avenueX(i) + road_, streetZ(j), avenueX(i + 1), streetZ(j) + road_};
            out_.roads.push_back(street);
            out_.crossings.push_back({{street.x0 + 0.6f, street.z0, street.x0 + 3.6f, street.z1}, true});
            out_.crossings.push_back({{street.x1 - 3.6f, street.z0, street.x1 - 0.6f, street.z1}, true});
        }
    for (const Rect& r : out_.roads) addPatch(out_, r, kAreaRoad);

    // Blocks with their sidewalk rings.
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            Block b;
            b.i = i, b.j = j;
            b.rect = {avenueX(i) + road_, streetZ(j) + road_, avenueX(i + 1), streetZ(j + 1)};
            b.lot = b.rect.inset(kSidewalk);
            blocks_.push_back(b);
            const Rect& r = b.rect;
            const float s = kSidewalk;
            for (const Rect& w :
                 {Rect{r.x0, r.z0, r.x1, r.z0 + s}, Rect{r.x0, r.z1 - s, r.x1, r.z1},
                  Rect{r.x0, r.z0 + s, r.x0 + s, r.z1 - s}, Rect{r.x1 - s, r.z0 + s, r.x1, r.z1 - s}}) {
                out_.sidewalks.push_back(w);
                addPatch(out_, w, kAreaSidewalk);
            }
        }
}

void CityPlanner::addWaypoints() {
    std::vector<Vec3> points;
    for (int j = 0; j <= p_.blocksZ; ++j)
        for (int i = 0; i <= p_.blocksX; ++i) points.push_back(roadPoint(i, j));
    rng_.shuffle(points);
    points.resize(std::min<size_t>(points.size(), 14));
    out_.vehicleWaypoints = points;
}

std::vector<Curb> CityPlanner::curbsOf(const Block& b) const {
    // Inset from the corners so that crossings and corners stay free for walkers.
    const Rect& r = b.rect;
    const float in = 1.2f, end = kSidewalk + 3.0f;
    return {
        {{r.x0 + end, 0, r.z0 + in}, {r.x1 - end, 0, r.z0 + in}, 180},  // south side faces -z
        {{r.x0 + end, 0, r.z1 - in}, {r.x1 - end, 0, r.z1 - in}, 0},    // north side faces +z
        {{r.x0 + in, 0, r.z0 + end}, {r.x0 + in, 0, r.z1 - end}, -90},  // west side faces -x
        {{r.x1 - in, 0, r.z0 + end}, {r.x1 - in, 0, r.z1 - end}, 90},   // east side faces +x
    };
}

}  // namespace game
