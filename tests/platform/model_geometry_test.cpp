/*
 * Models are written as text, loaded, and turned into screen triangles, whose positions, order,
 * winding and colours are compared with values worked out by hand; billboards are checked through
 * the headless draw log. Camera, clip planes, fog and light are shared state of the platform
 * layer, so SetUp puts them in a known state and a test changes just what it is about. Load keeps
 * its handles for TearDown to delete. Draw uses whatever state is set when it is called, so
 * settings must come before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/platform/headless/headless.h"
#include "app/platform/image.h"
#include "app/png_fixture.h"
#include "app/platform/model.h"
#include "app/platform/model_geometry.h"
#include "common/temp_folder.h"

namespace {

using plat::ScreenTriangle;

// Quads in the planes z = `depths`, their fronts toward −z. Seen from the
// front, the corners run clockwise in the right-handed sense the models are written in.
const char* const kWhiteMaterial = "Material 1 {\n\"white\" col(1 1 1 1) dif(0.8) amb(0.6) emi(0) spc(0) power(5)\n}\n";
// With no ambient part, the unlit colour is col times emi: red 0.5, green 0.25. Green stays half
// of red under a white light too, which the colour test uses.
const char* const kGlowMaterial = "Material 1 {\n\"glow\" col(1 0.5 0.25 1) dif(0.5) amb(0) emi(0.5) spc(0) power(5)\n}\n";

// Puts one quad per depth into a single object, in the order given. The face lists its corners as
// 0 3 2 1, the reverse of the vertex order, to turn the front toward −z. Indices count across the
// whole object, so the second quad uses 4 7 6 5.
std::string Quads(const std::vector<float>& depths, const char* materials = kWhiteMaterial) {
    std::string vertices, faces;
    int base = 0;
    for (float z : depths) {
        const std::string d = std::to_string(z);
        vertices += "-10 -10 " + d + "\n-10 10 " + d + "\n10 10 " + d + "\n10 -10 " + d + "\n";
        faces += "4 V(" + std::to_string(base) + " " + std::to_string(base + 3) + " " + std::to_string(base + 2) +
                 " " + std::to_string(base + 1) + ") M(0)\n";
        base += 4;
    }
    return std::string("Metasequoia Document\nFormat Text Ver 1.0\n") + materials + "Object \"q\" {\nvertex " +
           std::to_string(depths.size() * 4) + " {\n" + vertices + "}\nface " + std::to_string(depths.size()) +
           " {\n" + faces + "}\n}\nEof\n";
}

class ModelGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::Reset();
        // Looking along +z from the origin; no fog, no light unless a test sets them.
        plat::SetCameraPositionAndTargetAndUp({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
        plat::SetCameraNearFar(1, 1000);
        plat::SetFogEnabled(false);
        // A range of 0 keeps the light from reaching anything.
        plat::SetPointLight({0, 0, 0}, 0, 1, 0, 0);
    }
    void TearDown() override {
        for (int handle : handles_) plat::DeleteModel(handle);
    }

    // Each call overwrites the same file, which is closed before LoadModel opens it. The check is
    // an EXPECT because ASSERT cannot be used in a function that returns a value.
    int Load(const std::string& text) {
        const std::filesystem::path file = folder_.Path() / "m.mqo";
        std::ofstream(file, std::ios::binary) << text;
        const int handle = plat::LoadModel(file.string().c_str());
        EXPECT_GT(handle, 0);
        handles_.push_back(handle);
        return handle;
    }

    std::vector<ScreenTriangle> Draw(int handle) {
        std::vector<ScreenTriangle> out;
        plat::BuildModelGeometry(handle, out);
        return out;
    }

    // Twice the signed screen area; every face seen from the front has the same sign.
    static float Winding(const ScreenTriangle& t) {
        const auto& a = t.corner[0];
        const auto& b = t.corner[1];
        const auto& c = t.corner[2];
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    TempFolder folder_{"zeltavo_geometry_", false};
    std::vector<int> handles_;
};

TEST_F(ModelGeometry, ProjectsThroughTheScreenCentreAndCullsBackFaces) {
    const int quad = Load(Quads({100}));
    const std::vector<ScreenTriangle> front = Draw(quad);
    ASSERT_EQ(front.size(), 2u);
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const ScreenTriangle& t : front) {
        for (const auto& v : t.corner) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    }
    // By similar triangles, an edge 10 units off the axis and 100 units away lands kFocalLength *
    // 10 / 100 from the view centre.
    const float half = plat::kFocalLength * 10 / 100;
    EXPECT_NEAR(minX, plat::kViewCentreX - half, 1e-3);
    EXPECT_NEAR(maxX, plat::kViewCentreX + half, 1e-3);
    EXPECT_NEAR(minY, plat::kViewCentreY - half, 1e-3);
    EXPECT_NEAR(maxY, plat::kViewCentreY + half, 1e-3);

    // From the other side the same quad shows its back.
    plat::SetCameraPositionAndTargetAndUp({0, 0, 200}, {0, 0, 0}, {0, 1, 0});
    // The eye is again 100 units away and looks straight at the quad, so culling is the only
    // reason for an empty result.
    EXPECT_TRUE(Draw(quad).empty());
}

TEST_F(ModelGeometry, ModelTransformPlacesAndTurnsTheCopy) {
    const int quad = Load(Quads({0}));
    // The quad is written at z = 0, in the plane of the eye, and becomes visible only through the
    // model's position.
    plat::SetModelPosition(quad, 0, 0, 100);
    EXPECT_EQ(Draw(quad).size(), 2u);
    plat::SetModelRotation(quad, 0, 3.14159265f, 0);  // half a turn about y: its back to the eye
    EXPECT_TRUE(Draw(quad).empty());
    // The turn is undone first, so that it plays no part in the next check.
    plat::SetModelRotation(quad, 0, 0, 0);
    plat::SetModelPosition(quad, 0, 0, -100);  // behind the eye
    EXPECT_TRUE(Draw(quad).empty());
}

TEST_F(ModelGeometry, NearAndFarPlanesCutWithoutFlipping) {
    // A floor from behind the eye to beyond the far plane, seen from above.
    const std::string floor =
        "Metasequoia Document\nFormat Text Ver 1.0\nObject \"f\" {\nvertex 4 {\n-50 -10 -500\n-50 -10 2000\n"
        "50 -10 2000\n50 -10 -500\n}\nface 1 {\n4 V(0 3 2 1) UV(0 0 1 0 1 1 0 1)\n}\n}\nEof\n";
    const int handle = Load(floor);
    // The cuts fall at z = 5 and z = 1000. Without the near cut, corners behind the eye would be
    // divided by a negative depth and land mirrored on the screen, which the winding check would
    // catch.
    plat::SetCameraNearFar(5, 1000);
    const std::vector<ScreenTriangle> triangles = Draw(handle);
    ASSERT_FALSE(triangles.empty());
    // The first triangle sets the reference sign; the product below is positive only if the others
    // turn the same way.
    const float sign = Winding(triangles[0]);
    // Both start at the opposite end of the range, so the first corners seen replace them.
    float nearestV = 1, farthestV = 0;  // v runs from 0 at z = −500 to 1 at z = 2000
    for (const ScreenTriangle& t : triangles) {
        EXPECT_GT(Winding(t) * sign, 0);
        for (const auto& v : t.corner) {
            nearestV = std::min(nearestV, v.v);
            farthestV = std::max(farthestV, v.v);
        }
        for (const auto& v : t.corner) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
            // Below the horizon and no lower than the near plane lets it reach.
            EXPECT_GE(v.y, plat::kViewCentreY - 1e-3);
            // Screen y grows downward. The floor lies 10 below the eye, so its lowest visible
            // point is at the near plane, kFocalLength * 10 / 5 under the centre.
            EXPECT_LE(v.y, plat::kViewCentreY + plat::kFocalLength * 10 / 5 + 1e-2);
        }
    }
    // v is (z + 500) / 2500, so the cuts at 5 and 1000 give 0.202 and 0.6. New corners must
    // therefore get texture coordinates that match where the edge was cut.
    EXPECT_NEAR(nearestV, 505.0f / 2500, 1e-4);
    EXPECT_NEAR(farthestV, 1500.0f / 2500, 1e-4);
}

TEST_F(ModelGeometry, FarthestFirstUnlessTheDepthTestIsOff) {
    // The depths are out of order on purpose: sorted, they draw as 300, 100, 50; unsorted, as 50,
    // 300, 100.
    const int handle = Load(Quads({50, 300, 100}));
    auto depthOrder = [&] {
        std::vector<float> sizes;  // a nearer quad is larger on screen
        for (const ScreenTriangle& t : Draw(handle)) sizes.push_back(std::fabs(Winding(t)));
        return sizes;
    };
    const std::vector<float> sorted = depthOrder();
    ASSERT_EQ(sorted.size(), 6u);
    // A quad gives two triangles of equal size, so a step of 2 compares one quad with the next.
    // Area falls with the square of depth: the quad at 100 covers nine times that at 300.
    for (size_t i = 2; i < sorted.size(); i += 2) EXPECT_LT(sorted[i - 2], sorted[i]);
    plat::SetUseDepthBuffer(false);
    const std::vector<float> fileOrder = depthOrder();
    // In file order the sizes go large, smallest, middle.
    EXPECT_GT(fileOrder[0], fileOrder[2]);
    EXPECT_LT(fileOrder[2], fileOrder[4]);
}

TEST_F(ModelGeometry, LightFogAndOpacityColourTheCorners) {
    const int handle = Load(Quads({100}, kGlowMaterial));
    struct Case {
        const char* what;
        float range, atten0, fogStart, fogEnd, opacity;
        float red, alpha;  // of every corner
    };
    // Glow alone 0.5; the light straight on adds dif / atten0 only while in range;
    // fog from 0 at its start to all fog colour (0) at its end.
    const Case cases[] = {
        {"glow only", 0, 1, 0, 0, 1, 0.5f, 1},
        {"out of range", 50, 1, 0, 0, 1, 0.5f, 1},
        {"lit", 1000, 2, 0, 0, 1, 0.5f + 0.25f * 100 / 100.5f, 1},
        {"beyond the fog", 1000, 2, 10, 50, 1, 0, 1},
        {"halfway into the fog", 0, 1, 50, 150, 0.5f, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::SetPointLight({0, 0, 0}, c.range, c.atten0, 0, 0);
        // A fogEnd of 0 in the table means no fog for that case.
        plat::SetFogEnabled(c.fogEnd > 0);
        plat::SetFogColor(0, 0, 0);
        // Halfway: at depth 100 with fog from 50 to 150, (150 − 100) / 100 leaves half of the
        // glow, 0.5 * 0.5 = 0.25. Opacity goes into alpha and does not darken the colour.
        plat::SetFogStartEnd(c.fogStart, c.fogEnd);
        plat::SetModelOpacity(handle, c.opacity);
        const std::vector<ScreenTriangle> triangles = Draw(handle);
        ASSERT_EQ(triangles.size(), 2u);
        for (const auto& v : triangles[0].corner) {
            // Lit: 0.5 / 2 adds 0.25, reduced a little because light meets the corners at a slant.
            // The table uses a rounded slant factor, hence the wide tolerance.
            EXPECT_NEAR(v.r, c.red, 0.02f);
            EXPECT_NEAR(v.g, c.red / 2, 0.02f);
            EXPECT_NEAR(v.a, c.alpha, 1e-5f);
        }
    }
    // Fully transparent models give no triangles at all, not triangles with alpha 0.
    plat::SetModelOpacity(handle, 0);
    EXPECT_TRUE(Draw(handle).empty());
}

TEST_F(ModelGeometry, ACameraThatLooksNowhereDrawsNothing) {
    const int handle = Load(Quads({100}));
    // An up vector of zero, or one along the view direction, leaves no sideways axis to build the
    // view from.
    for (plat::Vec3f up : {plat::Vec3f{0, 0, 0}, plat::Vec3f{0, 0, 1}}) {
        plat::SetCameraPositionAndTargetAndUp({0, 0, 0}, {0, 0, 1}, up);
        EXPECT_TRUE(Draw(handle).empty());
    }
    // With eye and target in the same place there is no view direction.
    plat::SetCameraPositionAndTargetAndUp({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(Draw(handle).empty());
    EXPECT_TRUE(Draw(-1).empty());
}

TEST_F(ModelGeometry, BillboardsShrinkWithDistanceAndStopAtThePlanes) {
    const std::filesystem::path png = folder_.Path() / "b.png";
    WritePngHeader(png.string(), 32, 16);
    const int picture = plat::LoadImage(png.string().c_str());
    ASSERT_GT(picture, 0);
    struct Case {
        float z;
        bool drawn;
    };
    // The planes from SetUp are 1 and 1000, so 0.5 is too near and 1500 too far.
    for (const Case c : {Case{100, true}, Case{400, true}, Case{0.5f, false}, Case{1500, false}}) {
        SCOPED_TRACE(c.z);
        // Without this, the count below would include draws from earlier cases.
        plat::headless::ClearDrawLog();
        plat::DrawBillboard3D({10, 0, c.z}, 0.5f, 0.5f, 64, 0.25f, picture, true);
        const auto& log = plat::headless::DrawLog();
        ASSERT_EQ(log.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        // The offset of 10 units shrinks with depth: at z = 400 it is a quarter of that at z =
        // 100.
        EXPECT_NEAR(log[0].x, plat::kViewCentreX + plat::kFocalLength * 10 / c.z, 1e-3);
        EXPECT_NEAR(log[0].y, plat::kViewCentreY, 1e-3);
        EXPECT_NEAR(log[0].scale * 32, 64 * plat::kFocalLength / c.z, 1e-3);  // 64 units wide
        // The pivot is logged in picture pixels: half of 32 and half of 16.
        EXPECT_DOUBLE_EQ(log[0].x2, 16);
        EXPECT_DOUBLE_EQ(log[0].y2, 8);
        EXPECT_DOUBLE_EQ(log[0].angle, 0.25f);
    }
}

}  // namespace
