#pragma once
// Appends vertices and faces to a model object. Faces are given with the side
// that must be seen, so each shape states what it means instead of getting
// the winding right by hand.
#include <initializer_list>

#include "models/mqo_model.h"

namespace assets::mqo {

class MeshBuilder {
public:
    explicit MeshBuilder(Object& object) : object_(object) {}

    int Vertex(Vec3 position);

    // A triangle or quad (corners around its edge in either direction) whose
    // front faces toward `front`.
    void Face(std::initializer_list<int> corners, int material, Vec3 front);

    Vec3 At(int vertex) const { return object_.vertices[vertex]; }

private:
    Object& object_;
};

}  // namespace assets::mqo
