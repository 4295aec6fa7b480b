// The Metasequoia text format, version 1.0: a Material chunk, then one chunk
// per object with its vertex and face lists. Numbers have a fixed number of
// decimals so that the files come out byte for byte the same on every build.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "models/mqo_model.h"

namespace assets::mqo {
namespace {

// With 4 decimals, -0.00003 prints as "-0.0000"; it holds nothing but '-', '0' and '.', so the
// sign is dropped. -0.5 holds a 5 and keeps its sign. Counts and indices are integers and go
// through std::to_string instead.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // "-0.0000" would differ from "0.0000" only by rounding noise.
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

// Materials are written in vector order without a number of their own. Faces refer to them by that
// position in M(), so the order here must stay the order of the model.
void AppendMaterials(std::string& out, const std::vector<Material>& materials) {
    out += "Material " + std::to_string(materials.size()) + " {\n";
    for (const Material& m : materials) {
        out += "\t\"" + m.name + "\" col(" + Fixed(m.colour.r, 3) + " " + Fixed(m.colour.g, 3) + " " +
               Fixed(m.colour.b, 3) + " " + Fixed(m.colour.a, 3) + ") dif(" + Fixed(m.diffuse, 3) +
               ") amb(" + Fixed(m.ambient, 3) + ") emi(" + Fixed(m.emissive, 3) + ") spc(" +
               Fixed(m.shine, 3) + ") power(" + Fixed(m.power, 2) + ")\n";
    }
    out += "}\n";
}

// UVs are a top-down projection over the object's extent: nothing is
// textured today, but a texture added later drapes over the scenery.
struct TopDownUv {
    // The spans of 1 keep the divisions in At defined for an object without vertices, where the
    // constructor returns early.
    double minX = 0, minZ = 0, spanX = 1, spanZ = 1;

    explicit TopDownUv(const std::vector<Vec3>& vertices) {
        if (vertices.empty()) return;
        auto [loX, hiX] = std::minmax_element(vertices.begin(), vertices.end(),
                                              [](Vec3 a, Vec3 b) { return a.x < b.x; });
        auto [loZ, hiZ] = std::minmax_element(vertices.begin(), vertices.end(),
                                              [](Vec3 a, Vec3 b) { return a.z < b.z; });
        minX = loX->x;
        minZ = loZ->z;
        // An object that is flat along an axis has an extent of 0 there. The tiny minimum avoids a
        // division by zero, and all its points then get the same coordinate.
        spanX = std::max(hiX->x - minX, 1e-9);
        spanZ = std::max(hiZ->z - minZ, 1e-9);
    }
    // V runs against z: with minZ -100 and spanZ 200, a point at z -50 gets 1 - 0.25 = 0.75, and
    // the smallest z gets 1.
    std::string At(Vec3 p) const {
        return Fixed((p.x - minX) / spanX, 5) + " " + Fixed(1.0 - (p.z - minZ) / spanZ, 5);
    }
};

void AppendObject(std::string& out, const Object& object, const std::vector<Material>& materials) {
    const Colour tint = materials.empty() ? Colour{} : materials.front().colour;
    out += "Object \"" + object.name + "\" {\n";
    out += "\tvisible 15\n\tlocking 0\n";
    out += std::string("\tshading ") + (object.smooth ? "1" : "0") + "\n";
    out += "\tfacet " + Fixed(object.facetDegrees, 1) + "\n";
    out += "\tcolor " + Fixed(tint.r, 3) + " " + Fixed(tint.g, 3) + " " + Fixed(tint.b, 3) + "\n";
    out += "\tcolor_type 0\n";
    out += "\tvertex " + std::to_string(object.vertices.size()) + " {\n";
    for (Vec3 v : object.vertices) out += "\t\t" + Fixed(v.x, 4) + " " + Fixed(v.y, 4) + " " + Fixed(v.z, 4) + "\n";
    out += "\t}\n";
    const TopDownUv uv(object.vertices);
    out += "\tface " + std::to_string(object.faces.size()) + " {\n";
    for (const Face& f : object.faces) {
        std::string corners, uvs;
        // Appended piece by piece: a separator put in front of a fresh string
        // makes GCC 12 warn about overlapping copies.
        for (int index : f.corners) {
            if (!corners.empty()) {
                corners += ' ';
                uvs += ' ';
            }
            corners += std::to_string(index);
            uvs += uv.At(object.vertices[index]);
        }
        out += "\t\t" + std::to_string(f.corners.size()) + " V(" + corners + ") M(" + std::to_string(f.material) +
               ") UV(" + uvs + ")\n";
    }
    out += "\t}\n}\n";
}

}  // namespace

std::string FormatModel(const Model& model) {
    std::string out = "Metasequoia Document\nFormat Text Ver 1.0\n\n";
    AppendMaterials(out, model.materials);
    for (const Object& object : model.objects) AppendObject(out, object, model.materials);
    out += "Eof\n";
    return out;
}

bool WriteModel(const std::filesystem::path& file, const Model& model) {
    // Binary mode stops Windows from turning each "\n" into "\r\n", which would break the
    // byte-for-byte promise.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << FormatModel(model);
    // Closing flushes what is still buffered, so the one check below catches a failed open, a
    // failed write and a disk that fills up at the end.
    stream.close();
    if (!stream) {
        std::fprintf(stderr, "assets: cannot write model %s\n", file.string().c_str());
        return false;
    }
    return true;
}

}  // namespace assets::mqo
