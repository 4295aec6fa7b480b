#include "models/mesh_builder.h"

#include <algorithm>

namespace assets::mqo {

int MeshBuilder::Vertex(Vec3 position) {
    object_.vertices.push_back(position);
    return static_cast<int>(object_.vertices.size()) - 1;
}

void MeshBuilder::Face(std::initializer_list<int> corners, int material, Vec3 front) {
    mqo::Face face{std::vector<int>(corners), material};
    // Newell's normal of the corners in the given order; Metasequoia's front
    // side is the one from which the corners run clockwise.
    Vec3 counterClockwiseNormal;
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Vec3 a = At(face.corners[i]);
        const Vec3 b = At(face.corners[(i + 1) % face.corners.size()]);
        counterClockwiseNormal = counterClockwiseNormal + Cross(a, b);
    }
    if (Dot(counterClockwiseNormal, front) > 0) std::reverse(face.corners.begin(), face.corners.end());
    object_.faces.push_back(std::move(face));
}

}  // namespace assets::mqo
