/*
 * Model text is passed straight to ParseMqo as strings, so no files are involved. One sample model
 * must parse in full, and again with a byte order mark and Windows line ends. The malformed cases
 * are mostly made from that sample by Replaced, which alters one spot, so a refusal can be traced
 * to that change. A refusal must also leave a one-line error and an empty model. Changes to the
 * sample text can break the search strings used by the cases.
 */
#include "app/platform/mqo_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Everything the loader must read or step over: optional chunks with nested
// braces, a textured material, a quad, a triangle, a line and a hidden object.
const std::string kModel = R"(Metasequoia Document
Format Text Ver 1.0

Scene {
	pos 0.0000 0.0000 1500.0000
	lookat 0.0000 0.0000 0.0000
	dirlights 1 {
		light {
			dir 0.408 0.408 0.816
			color 1.000 1.000 1.000
		}
	}
}
BackImage {
	pers "back.png" 0.0 0.0 256.0 256.0
}
IncludeXchunk "extra.mqx"
Material 2 {
	"cloud" shader(3) col(0.900 0.800 0.700 0.500) dif(0.750) amb(0.250) emi(0.100) spc(0.050) power(7.00) tex("kumo.png")
	"plain" col(0.100 0.200 0.300 1.000)
}
Object "sheet" {
	depth 0
	folding 0
	scale 1.000000 1.000000 1.000000
	visible 15
	color 0.898 0.498 0.698
	vertex 5 {
		-100.0000 0.0000 -100.0000
		100.0000 0.0000 -100.0000
		100.0000 0.0000 100.0000
		-100.0000 0.0000 100.0000
		0.0000 50.5000 0.0000
	}
	vertexattr {
		uid {
			1 2 3 4 5
		}
	}
	face 3 {
		4 V(0 1 2 3) M(0) UV(0.00000 0.00000 1.00000 0.00000 1.00000 1.00000 0.00000 1.00000)
		3 V(0 1 4) M(1)
		2 V(3 4)
	}
}
Object "hidden" {
	visible 0
	vertex 3 {
		0 0 0
		1 0 0
		0 1 0
	}
	face 1 {
		3 V(0 1 2)
	}
}
Eof
)";

TEST(MqoParser, ReadsObjectsFacesAndMaterials) {
    plat::MqoModel model;
    std::string error;
    ASSERT_TRUE(plat::ParseMqo(kModel, model, error)) << error;

    ASSERT_EQ(model.materials.size(), 2u);
    const plat::MqoMaterial& cloud = model.materials[0];
    EXPECT_FLOAT_EQ(cloud.color[0], 0.9f);
    EXPECT_FLOAT_EQ(cloud.color[2], 0.7f);
    EXPECT_FLOAT_EQ(cloud.color[3], 0.5f);
    EXPECT_FLOAT_EQ(cloud.diffuse, 0.75f);
    EXPECT_FLOAT_EQ(cloud.ambient, 0.25f);
    EXPECT_FLOAT_EQ(cloud.emissive, 0.1f);
    EXPECT_FLOAT_EQ(cloud.specular, 0.05f);
    EXPECT_FLOAT_EQ(cloud.power, 7.0f);
    EXPECT_EQ(cloud.texture, "kumo.png");
    // This material gives only a colour: the other attributes, tex included, may be left out.
    EXPECT_EQ(model.materials[1].texture, "");
    EXPECT_FLOAT_EQ(model.materials[1].color[3], 1.0f);

    ASSERT_EQ(model.objects.size(), 2u);
    const plat::MqoObject& sheet = model.objects[0];
    EXPECT_EQ(sheet.name, "sheet");
    // Any non-zero value, such as the 15 here, counts as visible.
    EXPECT_TRUE(sheet.visible);
    ASSERT_EQ(sheet.vertices.size(), 5u);
    EXPECT_FLOAT_EQ(sheet.vertices[4].y, 50.5f);
    EXPECT_FLOAT_EQ(sheet.vertices[3].x, -100.0f);

    // The quad becomes (0 1 2) and (0 2 3) with its UVs; the line draws nothing.
    ASSERT_EQ(sheet.triangles.size(), 3u);
    // Quads are split as a fan from their first corner. Three triangles come from three faces
    // because the quad gives two, the triangle one and the two-corner line none.
    const int expected[3][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 4}};
    const float quadUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(sheet.triangles[t].vertex[c], expected[t][c]) << t << " " << c;
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 3; ++c) {
            // The quad's corners are vertices 0 to 3 in order, so a vertex index also picks its UV
            // pair. Corner 1 of the second triangle is vertex 2, with UV (1, 1). The third
            // triangle has no UV and is left out of this loop.
            EXPECT_FLOAT_EQ(sheet.triangles[t].uv[c][0], quadUv[expected[t][c]][0]) << t << " " << c;
            EXPECT_FLOAT_EQ(sheet.triangles[t].uv[c][1], quadUv[expected[t][c]][1]) << t << " " << c;
        }
    EXPECT_EQ(sheet.triangles[0].material, 0);
    EXPECT_EQ(sheet.triangles[1].material, 0);
    EXPECT_EQ(sheet.triangles[2].material, 1);

    // Hidden objects are kept with their triangles and only flagged; the parser does not drop
    // them.
    EXPECT_FALSE(model.objects[1].visible);
    ASSERT_EQ(model.objects[1].triangles.size(), 1u);
    // A face without M gets −1, meaning no material.
    EXPECT_EQ(model.objects[1].triangles[0].material, -1);
}

TEST(MqoParser, ReadsWindowsLineEndsAndAByteOrderMark) {
    // These three bytes are the UTF-8 byte order mark; without skipping them the first line would
    // not match.
    std::string text = "\xEF\xBB\xBF";
    for (char c : kModel) {
        if (c == '\n') text += '\r';
        text += c;
    }
    plat::MqoModel model;
    std::string error;
    ASSERT_TRUE(plat::ParseMqo(text, model, error)) << error;
    ASSERT_EQ(model.objects.size(), 2u);
    EXPECT_EQ(model.objects[0].triangles.size(), 3u);
    EXPECT_EQ(model.materials[0].texture, "kumo.png");
}

// Changes the first match only, so the search text must be long enough to hit the intended place.
// If it is not found the test fails here, since the unchanged sample is valid; the second check
// avoids calling replace with npos, which would throw.
std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = kModel;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Covers damaged structure, counts that disagree with the contents, indices out of range and
// values that are not finite numbers. The limits come from the sample: with five vertices, index 4
// is the last valid one and 5 must fail; with two materials, M(1) is valid and M(2) is not, and −1
// is the lowest value allowed. Cutting the last UV pair leaves six numbers for four corners, which
// need eight.
TEST(MqoParser, RefusesMalformedFiles) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not a model", "PNG\n"},
        {"compressed format", Replaced("Format Text", "Format Compress")},
        {"no version", Replaced("Ver 1.0", "Ver")},
        {"no Eof", Replaced("Eof\n", "")},
        {"cut inside a vertex chunk", kModel.substr(0, kModel.find("100.0000 0.0000 100.0000"))},
        {"cut inside Scene", kModel.substr(0, kModel.find("color 1.000"))},
        {"unclosed brace in Scene", Replaced("\t\t}\n\t}\n}\nBackImage", "\t\t}\n\t}\nBackImage")},
        {"fewer vertices than counted", Replaced("vertex 5 {", "vertex 6 {")},
        {"more vertices than counted", Replaced("vertex 5 {", "vertex 4 {")},
        {"fewer faces than counted", Replaced("face 3 {", "face 4 {")},
        {"more faces than counted", Replaced("face 3 {", "face 2 {")},
        {"fewer materials than counted", Replaced("Material 2 {", "Material 3 {")},
        {"more materials than counted", Replaced("Material 2 {", "Material 1 {")},
        {"vertex index too large", Replaced("3 V(0 1 4)", "3 V(0 1 5)")},
        {"negative vertex index", Replaced("3 V(0 1 4)", "3 V(0 -1 4)")},
        {"material index too large", Replaced("M(1)", "M(2)")},
        {"material index below -1", Replaced("M(1)", "M(-2)")},
        {"V shorter than the corner count", Replaced("3 V(0 1 4)", "3 V(0 1)")},
        {"face without V", Replaced("3 V(0 1 4) M(1)", "3 M(1)")},
        {"UV of the wrong length", Replaced("0.00000 1.00000)", ")")},
        {"no corners", Replaced("3 V(0 1 4)", "0 V()")},
        {"far too many corners", Replaced("3 V(0 1 4)", "1000 V(0 1 4)")},
        {"absurd vertex count", Replaced("vertex 5 {", "vertex 99999999999999 {")},
        {"absurd face count", Replaced("face 3 {", "face 4000000000 {")},
        {"negative count", Replaced("vertex 5 {", "vertex -5 {")},
        {"fractional count", Replaced("vertex 5 {", "vertex 5.5 {")},
        {"word for a coordinate", Replaced("0.0000 50.5000", "0.0000 high")},
        {"not-a-number coordinate", Replaced("0.0000 50.5000", "0.0000 nan")},
        {"infinite coordinate", Replaced("0.0000 50.5000", "0.0000 1e999")},
        {"unterminated material name", Replaced("\"plain\"", "\"plain")},
        {"tex without a file name", Replaced("tex(\"kumo.png\")", "tex(3)")},
        {"attribute without (", Replaced("dif(0.750)", "dif 0.750")},
        {"attribute never closed", Replaced("power(7.00)", "power(7.00")},
        {"colour of three values", Replaced("col(0.100 0.200 0.300 1.000)", "col(0.100 0.200 0.300)")},
        {"faces before vertices", Replaced("Object \"hidden\" {\n\tvisible 0\n\tvertex 3 {\n\t\t0 0 0\n\t\t1 0 0\n\t\t0 1 0\n\t}\n\tface 1 {\n\t\t3 V(0 1 2)\n\t}",
                                           "Object \"hidden\" {\n\tface 1 {\n\t\t3 V(0 1 2)\n\t}\n\tvertex 3 {\n\t\t0 0 0\n\t\t1 0 0\n\t\t0 1 0\n\t}")},
        {"two vertex chunks", Replaced("\tvisible 0\n", "\tvisible 0\n\tvertex 1 {\n\t\t0 0 0\n\t}\n")},
        {"object without a name", Replaced("Object \"hidden\"", "Object")},
        {"stray bracket at the top", Replaced("IncludeXchunk", "} IncludeXchunk")},
    };
    for (const Case& c : cases) {
        plat::MqoModel model;
        std::string error;
        // The name is printed with each failure because all cases share these checks.
        EXPECT_FALSE(plat::ParseMqo(c.text, model, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // The error has to fit in a single log line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
        // Many of the faults come late in the text, after materials and a whole object have been
        // read. None of that may be handed to the caller.
        EXPECT_TRUE(model.objects.empty() && model.materials.empty()) << c.name;
    }
}

}  // namespace
