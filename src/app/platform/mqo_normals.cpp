// Corner normals for lighting. The corners of a face run clockwise seen
// from its front, so the cross product of its edges points to its back.
#include <cmath>
#include <vector>

#include "mqo_model.h"

namespace plat {

namespace {

struct N3 {
    float x = 0, y = 0, z = 0;
};

// A zero-length or non-finite vector comes back as zero, so a degenerate face carries a zero
// normal instead of NaNs that would spread into its neighbours' sums.
N3 Normalized(N3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(length > 0) || !std::isfinite(length)) return {};
    return {v.x / length, v.y / length, v.z / length};
}

// Takes both edges from the first corner and negates their cross product. With u = (0,1,0) and v =
// (1,0,0) the product is (0,0,-1), so the front is (0,0,1). The vertex indices are used unchecked
// and must be in range.
N3 FrontOf(const MqoObject& object, const MqoTriangle& t) {
    const MqoVertex& a = object.vertices[t.vertex[0]];
    const MqoVertex& b = object.vertices[t.vertex[1]];
    const MqoVertex& c = object.vertices[t.vertex[2]];
    const N3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return Normalized({-(u.y * v.z - u.z * v.y), -(u.z * v.x - u.x * v.z), -(u.x * v.y - u.y * v.x)});
}

void Store(MqoTriangle& t, int corner, N3 n) {
    t.normal[corner][0] = n.x;
    t.normal[corner][1] = n.y;
    t.normal[corner][2] = n.z;
}

}  // namespace

void ComputeCornerNormals(MqoObject& object) {
    const size_t faces = object.triangles.size();
    std::vector<N3> front(faces);
    for (size_t t = 0; t < faces; ++t) front[t] = FrontOf(object, object.triangles[t]);
    if (!object.smooth) {
        for (size_t t = 0; t < faces; ++t)
            for (int k = 0; k < 3; ++k) Store(object.triangles[t], k, front[t]);
        return;
    }
    // The faces around each vertex, as one list cut at `first`.
    const size_t vertices = object.vertices.size();
    // Counting sort: each corner is counted one slot late, so the running sum turns counts into
    // start positions. Counts 2, 1, 3 become first = 0, 2, 3, 6, and vertex v owns entries
    // first[v] up to first[v + 1].
    std::vector<int> first(vertices + 1, 0), around(faces * 3);
    for (const MqoTriangle& t : object.triangles)
        for (int v : t.vertex) ++first[v + 1];
    for (size_t v = 0; v < vertices; ++v) first[v + 1] += first[v];
    // A separate write position per vertex, because `first` must stay intact for the lookups
    // below.
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (size_t t = 0; t < faces; ++t)
        for (int v : object.triangles[t].vertex) around[fill[v]++] = static_cast<int>(t);

    // The dot product of unit normals is the cosine of their angle, so a flatter edge gives a
    // larger value: 59.5 degrees needs at least about 0.508.
    const float minCos = std::cos(object.facetDegrees * 3.14159265f / 180.0f);
    for (size_t t = 0; t < faces; ++t) {
        const N3 own = front[t];
        for (int k = 0; k < 3; ++k) {
            const int v = object.triangles[t].vertex[k];
            N3 sum;
            for (int i = first[v]; i < first[v + 1]; ++i) {
                const N3 other = front[around[i]];
                if (other.x * own.x + other.y * own.y + other.z * own.z < minCos) continue;
                sum = {sum.x + other.x, sum.y + other.y, sum.z + other.z};
            }
            const N3 mean = Normalized(sum);
            // At a facet angle of 0, rounding can reject even the face itself; the empty sum then
            // falls back to its own normal.
            Store(object.triangles[t], k, mean.x == 0 && mean.y == 0 && mean.z == 0 ? own : mean);
        }
    }
}

}  // namespace plat
