/*
 * Turns flat-shaded triangles into an indexed vertex buffer whose corners share vertices by
 * position. weldForFlatShading filters the triangles, gives all three corners the face's look and
 * hands them to Welder, which chooses the provoking corner. A vertex starts unclaimed, free to
 * take a look, or claimed, with its look fixed from then on.
 */
#include "engine/render/mesh_weld.h"

#include <cstring>
#include <unordered_map>

namespace rexo {
namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(mathf::clamp01(v) * 255.0f + 0.5f);
}

bool sameLook(const GpuVertex& a, const GpuVertex& b) {
    return std::memcmp(a.normal, b.normal, sizeof a.normal) == 0 && std::memcmp(a.color, b.color, 4) == 0;
}

class Welder {
  public:
    WeldedMesh out;

    void triangle(GpuVertex (&corner)[3]) {
        // Rotating the corners keeps the winding; the one that can provoke goes last.
        for (int r = 0; r < 3; ++r) {
            uint32_t last;
            // In a quad 0 1 2, 0 2 3, the first triangle claims only its vertex 2. The second
            // finds nothing at corner 3, then claims vertex 0 and is emitted as 2 3 0, so the quad
            // needs four vertices.
            if (provoking(corner[(r + 2) % 3], last)) {
                uint32_t a = anyAt(corner[r]), b = anyAt(corner[(r + 1) % 3]);
                out.indices.insert(out.indices.end(), {a, b, last});
                return;
            }
        }
        // Every corner is either new or held by claimed vertices of other looks, so the last one
        // gets its own vertex. The other two stay unclaimed if new, for later faces to take.
        uint32_t a = anyAt(corner[0]), b = anyAt(corner[1]);
        out.indices.insert(out.indices.end(), {a, b, add(corner[2], true)});
    }

  private:
    struct Key {
        float p[3];
        // Compares bits, as the hash does, so that equal keys hash alike; 0 and -0 therefore stay
        // separate positions.
        bool operator==(const Key& o) const { return std::memcmp(p, o.p, sizeof p) == 0; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint32_t h[3];
            std::memcpy(h, k.p, sizeof h);
            return h[0] * 73856093u ^ h[1] * 19349663u ^ h[2] * 83492791u;
        }
    };
    struct Slot {
        uint32_t vertex;
        bool claimed;  // its normal and colour are a face's
    };

    std::vector<Slot>& slots(const GpuVertex& v) {
        return at_[Key{{v.position[0], v.position[1], v.position[2]}}];
    }

    uint32_t add(const GpuVertex& v, bool claimed) {
        out.vertices.push_back(v);
        auto i = static_cast<uint32_t>(out.vertices.size() - 1);
        slots(v).push_back({i, claimed});
        return i;
    }
    // A vertex at this corner with the face's look: one that has it already, or an unclaimed one given it.
    bool provoking(const GpuVertex& face, uint32_t& index) {
        std::vector<Slot>& list = slots(face);
        // Matching vertices are sought first, so that an unclaimed one is not used up needlessly.
        for (Slot& s : list)
            if (s.claimed && sameLook(out.vertices[s.vertex], face)) return index = s.vertex, true;
        for (Slot& s : list)
            if (!s.claimed) {
                // Overwriting is harmless: an unclaimed vertex has served only as a non-provoking
                // corner, whose look is not read.
                GpuVertex& v = out.vertices[s.vertex];
                std::memcpy(v.normal, face.normal, sizeof v.normal);
                std::memcpy(v.color, face.color, 4);
                s.claimed = true;
                return index = s.vertex, true;
            }
        return false;
    }
    uint32_t anyAt(const GpuVertex& v) {
        std::vector<Slot>& list = slots(v);
        return list.empty() ? add(v, false) : list.front().vertex;
    }

    std::unordered_map<Key, std::vector<Slot>, KeyHash> at_;
};

}  // namespace

WeldedMesh weldForFlatShading(const MeshData& data) {
    auto vertexAt = [&](uint32_t i) {
        Vec3 p = data.positions[i];
        Vec3 n = i < data.normals.size() ? data.normals[i] : Vec3::up();
        Color c = i < data.colors.size() ? data.colors[i] : Color::white();
        return GpuVertex{
            {p.x, p.y, p.z}, {n.x, n.y, n.z}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}};
    };
    Welder w;
    const size_t known = data.positions.size();
    for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        const uint32_t* corner = &data.indices[t];
        if (corner[0] >= known || corner[1] >= known || corner[2] >= known) continue;
        GpuVertex face = vertexAt(data.indices[t]);
        GpuVertex corners[3] = {face, vertexAt(data.indices[t + 1]), vertexAt(data.indices[t + 2])};
        // Any corner may end up provoking, so each must carry the face's look.
        for (GpuVertex& c : corners) {
            std::memcpy(c.normal, face.normal, sizeof face.normal);
            std::memcpy(c.color, face.color, 4);
        }
        w.triangle(corners);
    }
    // A member is not moved implicitly on return; without std::move both vectors would be copied.
    return std::move(w.out);
}

}  // namespace rexo
