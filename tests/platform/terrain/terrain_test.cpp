/*
 * Checks ground heights, ray hits, water and the painted picture of a terrain. The first test
 * hands a height field its corner heights directly, while the others go through Make, which spawns
 * an object from YAML fields in the fixture's scene and returns its Terrain component. Ray hits
 * are measured against the field's own HeightAt, not against stored results.
 */
#include "platform/terrain/terrain.h"

#include "platform/math/random.h"
#include "platform/resource/node.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

class TerrainTest : public SceneFixture {
protected:
    Terrain& Make(const std::string& fields) { return *Spawn("Terrain: " + fields).GetComponent<Terrain>(); }
};

TEST(HeightFieldTest, ACellIsTwoTrianglesAndTheEdgeGoesOnOutward) {
    // One cell of side 2 spans x 10 to 12 and z 20 to 22, with height 4 at (12, 20). The point
    // (11.5, 20.5) lies 0.75 and 0.25 of the way across, so its triangle gives 4 * (0.75 - 0.25) =
    // 2.
    const HeightField field({10, 20}, 1, 2, {0, 4, 0, 0});
    EXPECT_FLOAT_EQ(field.HeightAt(11.5f, 20.5f), 2);
    EXPECT_FLOAT_EQ(field.HeightAt(10.5f, 21.5f), 0);
    EXPECT_FLOAT_EQ(field.HeightAt(99, -99), 4);
    EXPECT_LT(Distance(field.NormalAt(11.5f, 20.5f), Vector3{-2, 1, 2} / 3), 1e-5f);
    // Heights go on past the edge but rays do not: x = 13 is outside the cell, so this one misses.
    EXPECT_FALSE(field.Raycast({{13, 9, 20}, Vector3::Down()}, 99));
}

TEST_F(TerrainTest, RaysStopAtTheFirstGroundOnTheirWay) {
    const HeightField& field =
        Make("{size: 40, margin: 60, dunes: {height: 5, length: 12}, rim: {mesas: 15}}").Heights();
    Random random(1);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // Even rays turn in steps of 45 degrees, along the axes and diagonals of the grid, where a
        // walk from cell to cell meets its ties.
        const Vector3 angles{random.Range(-5.0f, 60.0f),
                             i % 2 ? random.Range(0.0f, 360.0f) : 45.0f * float(i / 2), 0};
        const Ray ray{{random.Range(-15.0f, 15.0f), 8, 0}, Quaternion::Euler(angles) * Vector3::Forward()};
        const auto clearance = [&](float distance) {
            const Vector3 point = ray.At(distance);
            return point.y - field.HeightAt(point.x, point.z);
        };
        const std::optional<float> hit = field.Raycast(ray, 60);
        for (int step = 0; step < int(hit.value_or(60) * 5); ++step)
            ASSERT_GT(clearance(float(step) / 5), -0.01f);
        if (!hit) continue;
        ASSERT_NEAR(clearance(*hit), 0, 0.01f);
        ++hits;
    }
    EXPECT_GT(hits, 200);
}

TEST_F(TerrainTest, WaterLiesOnlyWhereItIsDugAndFlatsAreLevel) {
    const Terrain& terrain = Make(R"({center: [100, 0], margin: 0, dunes: {height: 6},
        flats: [{at: [100, -60], radius: 20}], rivers: [{width: 16, path: [[-20, 30], [220, 30]]}],
        fords: [{at: [60, 30], radius: 12}]})");
    EXPECT_GT(terrain.WaterDepthAt({140, 0, 30}), 1.2f);
    EXPECT_NEAR(terrain.WaterDepthAt({60, 0, 30}), 0.3f, 0.1f);
    // The river is 16 wide about z = 30, so its near bank is at 22 and z up to 17 must be dry.
    for (int z = -100; z < 18; ++z) EXPECT_EQ(terrain.WaterDepthAt({140, 0, float(z)}), 0) << z;
    for (int x = 82; x < 118; ++x) EXPECT_NEAR(terrain.HeightAt({float(x), 0, -60}), 0, 0.25f);

    const std::vector<std::uint32_t> picture = terrain.PaintGround(200);
    const auto is_green = [&](std::size_t x, std::size_t z) {
        // Column 0 is x = 0 and row 0 is z = -100, one texel to a unit, so (140, 42) reads entry
        // 142 * 200 + 140 = 28540.
        const std::uint32_t texel = picture[(z + 100) * 200 + x];
        return (texel >> 8 & 0xFF) > (texel & 0xFF);
    };
    EXPECT_TRUE(is_green(140, 42));
    EXPECT_FALSE(is_green(140, 90));
    EXPECT_EQ(picture, terrain.PaintGround(200));
}

TEST_F(TerrainTest, RefusesWhatCannotBeGenerated) {
    for (const char* fields : {"{rivers: [{path: [[0, 0]]}]}", "{ponds: [{at: [0, 0], radius: 0}]}",
                               "{water: {level: 1}}", "{size: 9000}", "{dunes: {length: 0}}"}) {
        EXPECT_THROW(Make(fields), ContentError) << fields;
    }
}

}  // namespace
}  // namespace Marrowvale
