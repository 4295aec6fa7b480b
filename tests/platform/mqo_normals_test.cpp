/*
 * Parses small Metasequoia documents held as text and checks the corner normals that
 * plat::ParseMqo gives their triangles. Fold builds one geometry whose shading lines vary by case,
 * so only the object's settings decide whether the normals along the shared edge are blended. A
 * second document, with its three points in a line, covers a face that has no direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/platform/mqo_model.h"

namespace {

// Two triangles meeting at the edge x = 0, their fronts up: a flat one and
// one tilted up by `degrees` around that edge.
std::string Fold(const char* shading, float degrees) {
    // At 30 degrees the last vertex is about (0.866, 0.5, 0). The faces run along the shared edge
    // in opposite directions, which keeps both fronts on the same side.
    const float r = degrees * 3.14159265f / 180;
    const std::string far = std::to_string(std::cos(r)) + " " + std::to_string(std::sin(r));
    return "Metasequoia Document\nFormat Text Ver 1.0\nObject \"fold\" {\n" + std::string(shading) +
           "\tvertex 4 {\n\t\t0 0 0\n\t\t0 0 1\n\t\t-1 0 0\n\t\t" + far + " 0\n\t}\n"
           "\tface 2 {\n\t\t3 V(0 1 2)\n\t\t3 V(0 3 1)\n\t}\n}\nEof\n";
}

float Up(const plat::MqoTriangle& t, int corner) { return t.normal[corner][1]; }

TEST(MqoNormals, SmoothObjectsBlendEdgesFlatterThanTheFacetAngle) {
    struct Case {
        const char* what;
        const char* shading;
        float degrees;
        bool blended;
    };
    const Case cases[] = {
        {"flat object", "\tshading 0\n", 30, false},
        {"smooth, a gentle fold", "\tshading 1\n\tfacet 59.5\n", 30, true},
        {"smooth, a fold sharper than the facet", "\tshading 1\n\tfacet 20\n", 30, false},
        {"no shading line is flat", "", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::MqoModel model;
        std::string error;
        ASSERT_TRUE(plat::ParseMqo(Fold(c.shading, c.degrees), model, error)) << error;
        const plat::MqoObject& fold = model.objects[0];
        ASSERT_EQ(fold.triangles.size(), 2u);
        const plat::MqoTriangle& flat = fold.triangles[0];
        EXPECT_FLOAT_EQ(Up(flat, 2), 1);  // the corner away from the fold
        // Corner 0 lies on the fold. Blending an upright normal with one tilted 30 degrees gives a
        // tilt of 15, so y is about 0.966; unblended it stays 1.
        const float onEdge = Up(flat, 0);
        if (c.blended)
            EXPECT_NEAR(onEdge, std::cos(15 * 3.14159265f / 180), 1e-4);
        else
            EXPECT_FLOAT_EQ(onEdge, 1);
        for (const plat::MqoTriangle& t : fold.triangles)
            for (const auto& n : t.normal) EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1, 1e-5);
    }
}

TEST(MqoNormals, ADegenerateFaceHasNoNormal) {
    plat::MqoModel model;
    std::string error;
    ASSERT_TRUE(plat::ParseMqo("Metasequoia Document\nFormat Text Ver 1.0\nObject \"line\" {\n\tshading 1\n"
                               "\tvertex 3 {\n\t\t0 0 0\n\t\t1 0 0\n\t\t2 0 0\n\t}\n\tface 1 {\n\t\t3 V(0 1 2)\n\t}\n}\nEof\n",
                               model, error))
        << error;
    // The cross product of collinear edges is zero, and a NaN from normalising it would fail this
    // comparison too.
    for (const auto& n : model.objects[0].triangles[0].normal) EXPECT_EQ(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 0);
}

}  // namespace
