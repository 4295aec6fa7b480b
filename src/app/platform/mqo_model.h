#pragma once
// Metasequoia (.mqo, text) models: objects, vertices, faces and materials.
// Pure parsing, so both backends and the fuzzer share it.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct MqoMaterial {
    float color[4] = {1, 1, 1, 1};  // r, g, b, alpha, each 0..1
    float diffuse = 0.8f, ambient = 0.6f, emissive = 0, specular = 0, power = 5;
    std::string texture;  // file name as written, relative to the model's folder; empty = none
};

struct MqoVertex {
    float x = 0, y = 0, z = 0;
};

// Quads and larger polygons arrive split into triangles around their first corner.
struct MqoTriangle {
    int vertex[3] = {};        // into the object's vertices
    float uv[3][2] = {};
    int material = -1;         // into the model's materials; -1 = none
    // Unit normal on the front side at each corner: the face's own, or on a
    // smooth object the mean of the faces around the corner that meet it at
    // no more than the facet angle. Zero for a degenerate face.
    float normal[3][3] = {};
};

struct MqoObject {
    std::string name;
    bool visible = true;
    bool smooth = false;        // shaded smoothly across edges flatter than the facet angle
    float facetDegrees = 59.5f;
    std::vector<MqoVertex> vertices;
    std::vector<MqoTriangle> triangles;
};

struct MqoModel {
    std::vector<MqoMaterial> materials;
    std::vector<MqoObject> objects;
};

// False with a one-line reason (and the line it was found on) in `error` when
// the text is not a complete, consistent model.
// Fills the corner normals from the faces (ParseMqo does this for its objects).
bool ParseMqo(std::string_view text, MqoModel& model, std::string& error);
void ComputeCornerNormals(MqoObject& object);

}  // namespace plat
