#pragma once
// A Metasequoia model in memory, as much of it as the scenery needs, and its
// text form (.mqo). Coordinates are the game's world units: y up, the
// scenery runs toward -z.
#include <filesystem>
#include <string>
#include <vector>

namespace assets::mqo {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct Colour {
    double r = 1, g = 1, b = 1, a = 1;
};

// The lighting factors scale `colour`; the game has no textures on scenery.
struct Material {
    std::string name;
    Colour colour;
    double diffuse = 0.8;
    double ambient = 0.6;
    double emissive = 0.0;
    double shine = 0.0;  // spc: strength of the highlight, `power` its sharpness
    double power = 5.0;
};

struct Face {
    std::vector<int> corners;  // 3 or 4 vertex indices, clockwise seen from the front
    int material = 0;
};

struct Object {
    std::string name;
    bool smooth = true;          // Gouraud shading across edges flatter than `facetDegrees`
    double facetDegrees = 59.5;
    std::vector<Vec3> vertices{};
    std::vector<Face> faces{};
};

struct Model {
    std::vector<Material> materials;
    std::vector<Object> objects;
};

std::string FormatModel(const Model& model);

// Logs the reason and answers false when the file cannot be written.
bool WriteModel(const std::filesystem::path& file, const Model& model);

}  // namespace assets::mqo
