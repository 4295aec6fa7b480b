// The CPU side of model drawing. Faces whose back is turned to the eye are
// left out; a face is seen from the side its corners run clockwise from.
#include "model_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>

#include "model.h"

namespace plat {

namespace {

// The light's own ambient share, reaching only as far as the light does.
constexpr float kLightAmbient = 0.33f;
// Projected corners stay within this many pixels of the centre: the clipped
// pieces of huge near triangles keep coordinates every renderer takes.
constexpr float kGuardBand = 4000.0f;

struct V3 {
    float x, y, z;
};

V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Of(Vec3f v) { return {v.x, v.y, v.z}; }

// False for a vector too short to have a direction, which then stays as it was. The test is
// negated so that a NaN length fails too.
bool Normalize(V3& v) {
    const float length = std::sqrt(Dot(v, v));
    if (!(length > 1e-12f)) return false;
    v = {v.x / length, v.y / length, v.z / length};
    return true;
}

// Rows of the view rotation: right, up and forward seen from the eye.
struct Camera {
    V3 eye, right, up, forward;
};

// Forward (0, 0, 1) with up (0, 1, 0) gives right = up × forward = (1, 0, 0). False when the
// target lies on the eye or up is parallel to the view direction, since neither leaves a basis.
bool MakeCamera(const View3D& view, Camera& camera) {
    camera.eye = Of(view.eye);
    camera.forward = Sub(Of(view.target), camera.eye);
    if (!Normalize(camera.forward)) return false;
    camera.right = Cross(Of(view.up), camera.forward);
    if (!Normalize(camera.right)) return false;
    // Two perpendicular unit vectors give a unit vector, so no normalizing is needed. view.up
    // itself may lean towards forward.
    camera.up = Cross(camera.forward, camera.right);
    return true;
}

// Rotation about x, then y, then z.
struct Rotation {
    float m[3][3];
    V3 Apply(V3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
};

// The product Rz · Ry · Rx written out. Angles (0, 0, π/2) take (1, 0, 0) to (0, 1, 0).
Rotation MakeRotation(const float (&angles)[3]) {
    const float cx = std::cos(angles[0]), sx = std::sin(angles[0]);
    const float cy = std::cos(angles[1]), sy = std::sin(angles[1]);
    const float cz = std::cos(angles[2]), sz = std::sin(angles[2]);
    return {{{cz * cy, cz * sy * sx - sz * cx, cz * sy * cx + sz * sx},
             {sz * cy, sz * sy * sx + cz * cx, sz * sy * cx - cz * sx},
             {-sy, cy * sx, cy * cx}}};
}

// A corner on its way to the screen: view-space position and final colour.
struct ClipVertex {
    // These values are interpolated before the division by z, so Mix can cut an edge linearly in
    // view space.
    float x, y, z;
    float r, g, b, a;
    float u, v;
};

ClipVertex Mix(const ClipVertex& p, const ClipVertex& q, float t) {
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    return {lerp(p.x, q.x), lerp(p.y, q.y), lerp(p.z, q.z), lerp(p.r, q.r), lerp(p.g, q.g),
            lerp(p.b, q.b), lerp(p.a, q.a), lerp(p.u, q.u), lerp(p.v, q.v)};
}

// Kept where a·x + b·y + c·z + d >= 0.
struct Plane {
    float a, b, c, d;
    // Not a true length for the side planes, whose normals are not unit vectors. Clipping needs
    // only its sign and the ratio of two such values.
    float Distance(const ClipVertex& p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// One plane adds at most one corner to a convex polygon, hence 3 + 6 = 9.
constexpr int kMaxPolygon = 9;  // a triangle cut by six planes

// Walks the edges p to q in order, keeping corners on the inside and adding a point where an edge
// crosses the plane, so the winding survives. Returns 0 when nothing is inside. `out` must not be
// `in`, which is still being read.
int ClipPolygon(const ClipVertex* in, int count, const Plane& plane, ClipVertex* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& p = in[i];
        const ClipVertex& q = in[(i + 1) % count];
        const float dp = plane.Distance(p), dq = plane.Distance(q);
        if (dp >= 0) out[n++] = p;
        // The sides differ, so dp - dq cannot be zero: dp = 3 and dq = -1 give t = 3 / 4, three
        // quarters of the way to q.
        if ((dp >= 0) != (dq >= 0)) out[n++] = Mix(p, q, dp / (dp - dq));
    }
    return n;
}

// Screen y grows downwards, hence the minus. Needs z > 0, which clipping at a positive near plane
// provides.
ScreenVertex Project(const ClipVertex& p) {
    return {kViewCentreX + kFocalLength * p.x / p.z, kViewCentreY - kFocalLength * p.y / p.z, p.r, p.g, p.b, p.a,
            p.u, p.v};
}

struct Lighting {
    V3 position;
    float range;
    float atten[3];
};

float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// The corner's colour: glow, then the point light on the side `normal`
// faces, then the fog over it all.
void Shade(ClipVertex& out, V3 world, V3 normal, const MqoMaterial* material, const Lighting& light,
           const View3D& view, float opacity) {
    // Stands in for faces without a material, with MqoMaterial's default values.
    static const MqoMaterial kPlain;
    const MqoMaterial& m = material ? *material : kPlain;
    float strength = m.emissive;
    const V3 toLight = Sub(light.position, world);
    const float distance = std::sqrt(Dot(toLight, toLight));
    if (distance <= light.range) {
        const float denominator = light.atten[0] + light.atten[1] * distance + light.atten[2] * distance * distance;
        // The three factors weigh 1, distance and distance squared: {0, 0.01, 0} at distance 200
        // gives 2, so half the light. A sum near zero or below gets a huge falloff instead of a
        // division by zero.
        const float falloff = denominator > 1e-6f ? 1.0f / denominator : 1e6f;
        // toLight is not normalized, so dividing by distance turns the dot product into a cosine.
        // A light exactly on the corner has no direction and counts as facing it fully.
        const float facing = distance > 0 ? std::max(0.0f, Dot(normal, toLight) / distance) : 1.0f;
        strength += falloff * (m.ambient * kLightAmbient + m.diffuse * facing);
    }
    // The share of the lit colour that remains. With fogStart 1000 and fogEnd 5000, depth 2000
    // keeps (5000 - 2000) / 4000 = 0.75. An empty or reversed range becomes a hard step at fogEnd.
    // out.z must already hold the view depth.
    float fog = 1;
    if (view.fogOn) {
        if (view.fogEnd > view.fogStart)
            fog = Clamp01((view.fogEnd - out.z) / (view.fogEnd - view.fogStart));
        else
            fog = out.z < view.fogEnd ? 1.0f : 0.0f;
    }
    // Clamped before the fog is mixed in; otherwise an overbright corner would shine through fog
    // that should dim it.
    const float lit[3] = {Clamp01(m.color[0] * strength), Clamp01(m.color[1] * strength),
                          Clamp01(m.color[2] * strength)};
    out.r = lit[0] * fog + view.fogColor[0] * (1 - fog);
    out.g = lit[1] * fog + view.fogColor[1] * (1 - fog);
    out.b = lit[2] * fog + view.fogColor[2] * (1 - fog);
    out.a = Clamp01(m.color[3] * opacity);
}

// Kept between calls so that the vectors reuse their memory. All calls share the one instance, so
// two builds must not overlap.
struct Scratch {
    std::vector<V3> world, eyeSpace;
    std::vector<ScreenTriangle> triangles;
    std::vector<std::uint64_t> order;  // distance key above, triangle index below
};

Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

// Larger keys are farther; a float's bits order like the float when it is not negative.
std::uint64_t SortKey(float squaredDistance, std::uint32_t index) {
    // One integer comparison orders by distance and then by index: 1.0f has the bits 0x3F800000,
    // so with index 5 the key is 0x3F80000000000005.
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(squaredDistance)) << 32) | index;
}

}  // namespace

// The outputs are written only on success. The point may still land outside the screen, as only
// depth is tested.
bool ProjectPoint(Vec3f world, float* x, float* y, float* depth) {
    const View3D& view = CurrentView3D();
    Camera camera;
    if (!MakeCamera(view, camera)) return false;
    const V3 rel = Sub(Of(world), camera.eye);
    const float z = Dot(rel, camera.forward);
    if (!(z >= view.nearZ && z <= view.farZ)) return false;
    *x = kViewCentreX + kFocalLength * Dot(rel, camera.right) / z;
    *y = kViewCentreY - kFocalLength * Dot(rel, camera.up) / z;
    *depth = z;
    return true;
}

// Transforms each visible object's vertices once, then takes its triangles one by one through
// rejection, lighting, clipping and projection into the scratch buffers. The sorted keys finally
// decide the order in which they are copied to `out`.
void BuildModelGeometry(int handle, std::vector<ScreenTriangle>& out) {
    // Cleared before the checks, so each early return leaves an empty result.
    out.clear();
    const ModelInstance* model = FindModel(handle);
    const View3D& view = CurrentView3D();
    Camera camera;
    if (!model || !model->mesh || model->opacity <= 0 || !MakeCamera(view, camera)) return;
    // A positive near plane keeps Project from dividing by zero or a negative depth.
    if (!(view.nearZ > 0) || !(view.farZ > view.nearZ)) return;

    const Rotation rotation = MakeRotation(model->rotation);
    const V3 offset{model->position[0], model->position[1], model->position[2]};
    const Lighting light{Of(view.lightPos), view.lightRange, {view.atten[0], view.atten[1], view.atten[2]}};
    const float g = kGuardBand;
    const float f = kFocalLength;
    // Near, far, then the guard band: g·z - f·x >= 0 is the same as f·x / z <= g, a projected x at
    // most 4000 pixels right of the centre. The other three mirror it.
    const Plane planes[6] = {{0, 0, 1, -view.nearZ}, {0, 0, -1, view.farZ}, {-f, 0, g, 0},
                             {f, 0, g, 0},           {0, -f, g, 0},         {0, f, g, 0}};
    const std::vector<MqoMaterial>& materials = model->mesh->materials;

    Scratch& s = Buffers();
    // Cleared per model, not per object, so that the sort mixes the triangles of all visible
    // objects.
    s.triangles.clear();
    s.order.clear();
    for (const MqoObject& object : model->mesh->objects) {
        if (!object.visible) continue;
        // Triangle corners index the vertices of their own object, so both arrays are refilled for
        // each one.
        s.world.resize(object.vertices.size());
        s.eyeSpace.resize(object.vertices.size());
        for (size_t i = 0; i < object.vertices.size(); ++i) {
            const MqoVertex& v = object.vertices[i];
            const V3 rotated = rotation.Apply({v.x, v.y, v.z});
            const V3 world{rotated.x + offset.x, rotated.y + offset.y, rotated.z + offset.z};
            const V3 rel = Sub(world, camera.eye);
            s.world[i] = world;
            s.eyeSpace[i] = {Dot(rel, camera.right), Dot(rel, camera.up), Dot(rel, camera.forward)};
        }
        for (const MqoTriangle& triangle : object.triangles) {
            const V3* w = s.world.data();
            const V3* e = s.eyeSpace.data();
            const int i0 = triangle.vertex[0], i1 = triangle.vertex[1], i2 = triangle.vertex[2];
            // Outside one plane with all three corners: nothing of it shows.
            bool hidden = false;
            // Bit p is set when plane p has at least one corner outside.
            unsigned cut = 0;
            ClipVertex corners[3];
            for (int k = 0; k < 3; ++k) {
                const V3 p = e[triangle.vertex[k]];
                // The colours stay zero until Shade, which runs only for triangles that pass both
                // rejections.
                corners[k] = {p.x, p.y, p.z, 0, 0, 0, 0, triangle.uv[k][0], triangle.uv[k][1]};
            }
            for (int p = 0; p < 6 && !hidden; ++p) {
                unsigned outside = 0;
                for (int k = 0; k < 3; ++k)
                    if (planes[p].Distance(corners[k]) < 0) outside |= 1u << k;
                // Bits 0 to 2 stand for the corners, so 7 means that all three are outside this
                // plane.
                hidden = outside == 7;
                if (outside) cut |= 1u << p;
            }
            if (hidden) continue;
            // The corners run clockwise seen from the front, so the cross
            // product of the edges points to the back.
            const V3 back = Cross(Sub(w[i1], w[i0]), Sub(w[i2], w[i0]));
            // Zero is rejected too, which drops faces seen edge-on and triangles without area,
            // whose cross product is zero.
            if (Dot(Sub(camera.eye, w[i0]), back) >= 0) continue;
            // Faces parsed without M carry -1 and get nullptr here, which Shade replaces by its
            // plain material.
            const MqoMaterial* material =
                triangle.material >= 0 && triangle.material < static_cast<int>(materials.size())
                    ? &materials[triangle.material]
                    : nullptr;
            for (int k = 0; k < 3; ++k) {
                const float* n = triangle.normal[k];
                // Moving the model does not turn its normals and a rotation keeps their length, so
                // they need neither the offset nor normalizing.
                const V3 normal = rotation.Apply({n[0], n[1], n[2]});
                Shade(corners[k], w[triangle.vertex[k]], normal, material, light, view, model->opacity);
            }

            const float cx = (corners[0].x + corners[1].x + corners[2].x) / 3;
            const float cy = (corners[0].y + corners[1].y + corners[2].y) / 3;
            const float cz = (corners[0].z + corners[1].z + corners[2].z) / 3;
            // Squared distance from the eye, the origin of view space, to the centre of the
            // unclipped triangle. Its clipped pieces share this value and so stay together after
            // sorting.
            const float distance = cx * cx + cy * cy + cz * cz;
            auto emit = [&](const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
                // The size before the push is the index the new triangle is about to get.
                s.order.push_back(SortKey(distance, static_cast<std::uint32_t>(s.triangles.size())));
                s.triangles.push_back({{Project(a), Project(b), Project(c)}, triangle.material});
            };
            if (!cut) {
                emit(corners[0], corners[1], corners[2]);
                continue;
            }
            ClipVertex polygon[kMaxPolygon], next[kMaxPolygon];
            int count = 3;
            std::copy(corners, corners + 3, polygon);
            for (int p = 0; p < 6 && count >= 3; ++p) {
                // Clipping only makes points between existing corners, so a plane with no original
                // corner outside cannot cut a later piece either.
                if (!(cut >> p & 1u)) continue;
                count = ClipPolygon(polygon, count, planes[p], next);
                std::copy(next, next + count, polygon);
            }
            // A fan around corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer
            // than three give nothing.
            for (int k = 1; k + 1 < count; ++k) emit(polygon[0], polygon[k], polygon[k + 1]);
        }
    }
    // Descending keys put the farthest first. Without the depth test the triangles keep the order
    // of the model's objects and faces.
    if (view.depthTest) std::sort(s.order.begin(), s.order.end(), std::greater<>());
    out.reserve(s.order.size());
    // The cast drops the distance and leaves the index in the low 32 bits.
    for (std::uint64_t key : s.order) out.push_back(s.triangles[static_cast<std::uint32_t>(key)]);
}

}  // namespace plat
