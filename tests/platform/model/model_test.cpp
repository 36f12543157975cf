/*
 * Composes small models from inline content and checks the meshes they produce: volume, triangle
 * counts, colours, bones and bounds. Compose registers a model under a fresh name, and GetMesh
 * builds the geometry, which is also when most mistakes in a part are reported. Triangle counts
 * serve as the measure of which faces were dropped. A name with a suffix such as @40 asks for the
 * model at a stage of its construction.
 */
#include "platform/model/model.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/math/color.h"
#include "platform/resource/resources.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

/// Positive only if the triangles enclose it and face outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Measured from a point off every axis, so that each missing or reversed face shows.
        const auto corner = [&](std::size_t k) {
            return mesh.vertices[mesh.indices[i + k]].position - Vector3{3, 5, 7};
        };
        // Each triangle and the chosen point span a tetrahedron with a signed volume of a sixth of
        // this product. Over a closed surface the parts outside the shape cancel; a face turned
        // inward gets the wrong sign and spoils the sum.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

std::size_t Triangles(const Model& model, MeshDetail detail = MeshDetail::Fine) {
    return model.GetMesh(detail).indices.size() / 3;
}

class ModelTest : public SceneFixture {
protected:
    /// `entry` is the inside of a model's map. Models outlive a test, so each gets a name of its own.
    static Model& Compose(const std::string& entry) {
        static int count = 0;
        const std::string name = "test_" + std::to_string(++count);
        Resources::Provide("models/" + name + ".yaml", name + ": {" + entry + "}");
        return Model::Get(name);
    }
};

TEST_F(ModelTest, ClosedShapesEncloseTheirVolumeHoweverTheyArePlaced) {
    // The volumes can be worked out by hand. The scaled box is 6 * 2 = 12, and its negative factor
    // must not turn the faces inward. With four sides and radius 1 a cylinder has a square base of
    // area 2, so 2 * 2 = 4, and the cone is 2 * 3 / 3 = 2.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [1, 2, 3], turn: [20, 30, 40], scale: [-1, 1, 2]", 12},
        {"box: 1, at: [2, 0, 2], mirror: xz", 4},
        {"box: 1, row: [2, 2], around: [9, 9]", 8},
        {"wedge: [2, 1, 3], ridge: 0.5", 3},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"sphere: 1, sides: 4, rings: 2", 4.0f / 3},
        {"tube: [[0, 0, 0], [3, 0, 0]], radius: 1", 6},
        {"stairs: [1, 2, 2], steps: 2", 3},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", 3},
        {"arcade: [3, 3, 1], pier: 0.5, top: 1, style: round", 5.495f},
    };
    for (const auto& [part, volume] : cases) {
        // A floating model keeps its underside; without that the shape would be open and its
        // volume meaningless.
        const float found = VolumeOf(Compose("floating: true, parts: [{" + part + "}]").GetMesh());
        EXPECT_NEAR(found, volume, 0.01f) << part;
    }
}

TEST_F(ModelTest, OnlyFacesThatCannotBeSeenAreDropped) {
    // A box has 12 triangles, and the two that lie on the ground are left out.
    EXPECT_EQ(Triangles(Compose("parts: [{box: 2}]")), 10u);
    // The small box stands on the large one and loses its underside, so 10 + 10; the top that it
    // covers in part stays.
    EXPECT_EQ(Triangles(Compose("parts: [{box: 2}, {box: 1, at: [0, 2, 0]}]")), 20u);
    // Here the small box lies wholly inside the large one and adds nothing.
    EXPECT_EQ(Triangles(Compose("parts: [{box: 2}, {box: 1, at: [0, 0.5, 0]}]")), 10u);
    // The same inner box on a bone of its own may move out into view, so it keeps its 12
    // triangles: 10 + 12.
    EXPECT_EQ(Triangles(Compose(
                  "bones: {lid: {at: [0, 0, 0]}}, parts: [{box: 2}, {box: 1, at: [0, 0.5, 0], bone: lid}]")),
              22u);
}

TEST_F(ModelTest, AUsersColoursWinOverAModelsOwn) {
    const std::string tile =
        Compose("colors: {glaze: '#FF0000'}, parts: [{mat: [1, 1], color: glaze, mottle: 0}]").AssetName();
    // The first use takes the green of the model around it, and the second takes its own `colors`,
    // which win over both. Vertices follow the order of the parts, so front and back belong to
    // these two uses.
    const Mesh& mesh = Compose("colors: {glaze: '#00FF00'}, parts: [{use: " + tile + "}, {use: " + tile +
                               ", colors: {glaze: dye*0.5}}]")
                           .GetMesh();
    EXPECT_EQ(Model::Get(tile).GetMesh().vertices[0].color, Color::Red().Packed());
    EXPECT_EQ(mesh.vertices.front().color, Color::Hex(0x00FF00).Packed());
    EXPECT_EQ(mesh.vertices.front().dye, 0);
    EXPECT_EQ(mesh.vertices.back().color, Color::Hex(0x808080).Packed());
    EXPECT_EQ(mesh.vertices.back().dye, 255);
}

TEST_F(ModelTest, MirroredAndDrapedPartsFindTheBoneOfTheirSide) {
    const Model& model = Compose(
        "scale: 2, bones: {leg_r: {at: [1, 1, 0]}}, parts: ["
        "{box: 0.5, at: [1, 0, 0], bone: leg_r, mirror: x}, {cylinder: [0.4, 1.5], drape: {leg: 1}}]");
    ASSERT_EQ(model.Bones().size(), 3u);
    // The scale applies to the bones as well: (1, 1, 0) becomes (2, 2, 0), and the left leg, which
    // is not written out, is its mirror image.
    EXPECT_EQ(model.Bones()[model.FindBone("leg_l")].pivot, (Vector3{-2, 2, 0}));
    for (const MeshVertex& vertex : model.GetMesh().vertices) {
        // The cylinder is 3 high after scaling. What lies above the pivots at 2 stays with the
        // root, and the rest goes to the leg on its side.
        const char* bone = vertex.position.y > 2 ? "root" : vertex.position.x > 0 ? "leg_r" : "leg_l";
        ASSERT_EQ(vertex.bone, model.FindBone(bone));
    }
}

TEST_F(ModelTest, TheCoarseMeshLosesTrinketsButNotAFieldOfThem) {
    const Model& hall = Compose(
        "parts: [{box: 5, bevel: 0.2}, {box: 0.2, at: [3, 0, 0]}, {box: 0.2, at: [-3, 0, 0], keep: true}]");
    // The large box without its bevel and the small one marked `keep` have 10 triangles each; the
    // other small box is dropped.
    EXPECT_EQ(Triangles(hall, MeshDetail::Coarse), 20u);
    // A hundred boxes of 10 triangles make 1000, and most must remain, though a single one of this
    // size would count as a trinket.
    EXPECT_GT(Triangles(Compose("parts: [{box: 0.1, grid: [10, 10, 1, 1]}]"), MeshDetail::Coarse), 850u);
}

TEST_F(ModelTest, AStageIsAnOpenShellWithoutWhatStandsHigher) {
    const std::string name =
        Compose("parts: [{box: [6, 8, 6], color: dye}, {dome: 2, at: [0, 8, 0], color: dye}]").AssetName();
    std::set<int> levels;  // in tenths; the scaffolding is not dyed
    for (const MeshVertex& vertex : Model::Get(name + "@40").GetMesh().vertices) {
        if (vertex.dye && vertex.normal.y > 0.9f) levels.insert(RoundToInt(vertex.position.y * 10));
    }
    // The whole is 8 + 2 = 10 high, so stage 40 cuts the walls at 4.0, which is 40 tenths. The
    // other level, at 0.1, is the floor seen through the open top, and the dome that starts at 8
    // is absent.
    EXPECT_EQ(levels, (std::set{1, 40}));
    // A stage has to be a whole number from 1 to 99, so both ends and the malformed suffixes find
    // no model.
    for (const char* wrong : {"@", "@0", "@100", "@4x", "x"})
        EXPECT_EQ(Model::Find(name + wrong), nullptr) << wrong;
}

TEST_F(ModelTest, ADuePartAppearsWholeAtItsStage) {
    const std::string name = Compose("parts: [{box: [6, 1, 6]}, {cone: [1, 9], due: 35}]").AssetName();
    EXPECT_LT(Model::Get(name + "@34").GetBounds().max.y, 3);
    // The cone has its full height of 9 at once; it is not cut at 35 hundredths like the walls of
    // a part without `due`.
    EXPECT_FLOAT_EQ(Model::Get(name + "@35").GetBounds().max.y, 9);
}

TEST_F(ModelTest, FrontTurnsAModelButNotItsUseInAnother) {
    const Model& turned = Compose("front: 180, parts: [{box: 1, at: [0, 0, 3]}]");
    EXPECT_NEAR(turned.GetBounds().Center().z, -3, 1e-4);
    // The part is back at 3, so the half turn belongs to the finished model and is not passed on
    // to a user.
    EXPECT_NEAR(Compose("parts: [{use: " + turned.AssetName() + "}]").GetBounds().Center().z, 3, 1e-4);
}

TEST_F(ModelTest, MistakesSayWhereAndWhat) {
    const std::pair<std::string, std::string> cases[] = {
        {"{blob: 1}", "begins with a shape"},
        {"{box: 1, sides: 4}", "no option `sides`"},
        {"{cylinder: [1, 2, 3]}", "2 numbers"},
        {"{cone: [1, 2], sides: 2}", "a count from 3"},
        {"{box: 0}", "some surface"},
        {"{box: 1, color: puce}", "a colour of the palette"},
        {"{dome: 1, style: flat}", "round, pointed, onion"},
        {"{box: 1, bone: tail}", "no bone `tail`"},
        {"{use: nothing}", "the name of a model"},
        {"{use: _test_loop}", "uses itself"},
    };
    Resources::Provide("models/loop.yaml", "_test_loop: {parts: [{use: _test_loop}]}");
    for (const auto& [part, message] : cases) {
        const Model& model = Compose("parts: [" + part + "]");
        EXPECT_THAT([&] { model.GetMesh(); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(".yaml:1"), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace Marrowvale
