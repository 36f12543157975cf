/*
 * Collects mesh instances and draws them in batches, one instanced call for the rigid and one for
 * the posed instances of a mesh. Queue files an instance on its mesh's record; Flush uploads the
 * bone matrices, draws the waiting records and empties their lists. Matrices pile up through
 * AddPose until BeginFrame, and the vertex shader reads them from a float texture, so a pose index
 * holds good over several flushes. Geometry, programs and lamp lists are made at first use and
 * then kept.
 */
#include "platform/render/passes/model_painter.h"

#include <GLES3/gl3.h>

#include <string>

#include "platform/render/passes/mesh_analysis.h"

namespace Marrowvale {
namespace {

constexpr int kBonesPerRow = 256;  // as in the shader
constexpr int kTexelsPerBone = 3;

// Place gives a matrix whose columns are the rows of the transform, so points are multiplied from
// the left. With first_bone 300 and vertex bone 5 the bone is 305: row 1, column 49, texels 147 to
// 149. The 0.5 rounds, since the bone byte arrives as a fraction of 255. Swayed smooths a triangle
// wave into the range -0.5 to 0.5 and leaves the point alone where sway or wind is 0.
constexpr std::string_view kPlacingSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits;  // bone, dye, glow, sway
layout(location = 4) in vec4 place_x;
layout(location = 5) in vec4 place_y;
layout(location = 6) in vec4 place_z;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 dye;
layout(location = 9) in float first_bone;
uniform sampler2D bones;

mat3x4 Place() {
#ifdef POSED
    int bone = int(first_bone + traits.x * 255.0 + 0.5);
    ivec2 at = ivec2((bone & 255) * 3, bone >> 8);
    return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0),
                  texelFetch(bones, at + ivec2(2, 0), 0));
#else
    return mat3x4(place_x, place_y, place_z);
#endif
}

vec3 Swayed(vec3 point) {
    vec2 phase = clock * vec2(0.21, 0.37) + vec2(point.x + point.z, point.x - point.z) * vec2(0.02, 0.09);
    vec2 wave = abs(fract(phase) * 2.0 - 1.0);
    wave = wave * wave * (3.0 - 2.0 * wave) - 0.5;
    return point + vec3(wave.x + wave.y * 0.4, wave.y * 0.45, wave.x * 0.5) * (traits.w * wind * 0.26);
}
)";

// Sunlight travels apart from the rest of the colour because the shadow map may dim that part
// alone. A glowing vertex shows 0.2 of its glow at darkness 0 and all of it at darkness 1, and
// loses sunlight by the same share.
constexpr std::string_view kLitVertexSource = R"(
out vec4 shaded;
out vec3 sunlight;
out vec4 shadow_place;
invariant gl_Position;

void main() {
    mat3x4 place = Place();
    vec3 point = Swayed(vec4(position, 1.0) * place);
    vec3 facing = normalize(vec4(normal, 0.0) * place);
    vec3 paint = color.rgb * mix(vec3(1.0), dye.rgb, traits.y) * tint.rgb;
    vec3 seen = mix(NightSight(paint), paint, traits.y);  // teams stay apart in the dark

    float glow = traits.z * (0.2 + 0.8 * darkness);
    float clear = 1.0 - HazeAt(point);
    // Walls that face away from the sun still differ from each other.
    float toward = dot(facing, to_sun);
    vec3 ambient = Ambient(facing) * (1.0 + 0.1 * min(toward, 0.0));
    // A ghost keeps its colour, which tells whether it may be placed.
    vec3 color_in_shade = mix(seen * ambient, paint * 0.85, tint.a < 1.0 ? darkness * 0.6 : 0.0);
    vec3 lamp = mix(paint, vec3(1.0, 0.78, 0.38), 0.75 * darkness) * 1.1;

    shaded = vec4(mix(haze.rgb, mix(color_in_shade, lamp, glow), clear), color.a * tint.a);
    sunlight = seen * sun.rgb * (max(toward, 0.0) * (1.25 - 0.3 * toward) * clear * (1.0 - glow));
    shadow_place = ShadowPlace(point, facing);
    gl_Position = Project(point);
}
)";

constexpr std::string_view kLitFragmentSource = R"(
in vec4 shaded;
in vec3 sunlight;
in vec4 shadow_place;

void main() {
    result = vec4(shaded.rgb + sunlight * Sunlit(shadow_place), shaded.a);
}
)";

// Sway is left out, so a shadow map that is kept over several frames does not depend on the clock.
constexpr std::string_view kShadowVertexSource = R"(
void main() {
    gl_Position = Project(vec4(position, 1.0) * Place());
}
)";

// Swollen by the same share of the screen at any distance, and brought forward to clear the ground.
constexpr std::string_view kOutlineVertexSource = R"(
void main() {
    mat3x4 place = Place();
    vec3 point = Swayed(vec4(position, 1.0) * place);
    gl_Position = Project(point + normalize(eye - point) * 0.4);
    vec2 outward = (vec4(vec4(normal, 0.0) * place, 0.0) * projection).xy / pixel;
    outward *= inversesqrt(dot(outward, outward) + 1e-6);
    gl_Position.xy += outward * vec2(pixel.x / pixel.y, 1.0) * (0.008 * gl_Position.w);
}
)";

constexpr std::string_view kFlatFragmentSource = R"(
void main() {
    result = vec4(0.45, 1.0, 0.94, 1.0);
}
)";

}  // namespace

ModelPainter::Geometry::Geometry(const Mesh& mesh, const Gl::Buffer& instances)
    : index_count(mesh.indices.size()) {
    using enum Gl::Attribute::Type;
    vertices.Upload(mesh.vertices);
    // The numbers are the locations in the shader. Location 3 reads four bytes starting at bone,
    // so bone, dye, glow and sway must stay next to each other in MeshVertex.
    array.Attach(vertices, sizeof(MeshVertex),
                 {{0, 3, Floats, offsetof(MeshVertex, position)},
                  {1, 3, Floats, offsetof(MeshVertex, normal)},
                  {2, 4, UnitBytes, offsetof(MeshVertex, color)},
                  {3, 4, UnitBytes, offsetof(MeshVertex, bone)}});
    // These point into the painter's one instance buffer, which Draw refills before it draws, so
    // the layout here must follow MeshInstance.
    array.Attach(instances, sizeof(MeshInstance),
                 {{4, 4, Floats, 0},
                  {5, 4, Floats, sizeof(MatrixRow)},
                  {6, 4, Floats, 2 * sizeof(MatrixRow)},
                  {7, 4, UnitBytes, offsetof(MeshInstance, color)},
                  {8, 4, UnitBytes, offsetof(MeshInstance, dye)},
                  {9, 1, Floats, offsetof(MeshInstance, first_bone)}},
                 Gl::VertexArray::Step::PerInstance);
    indices.Upload(mesh.indices);
}

void ModelPainter::BeginFrame() {
    poses.clear();
    uploaded_poses = 0;
}

// Place is multiplied into the bones here, which is why a posed instance needs no place of its
// own. The index returned counts matrices, not poses, and is void after the next BeginFrame.
float ModelPainter::AddPose(const Transform& place, std::span<const Transform> bones) {
    const auto first = static_cast<float>(poses.size());
    for (const Transform& bone : bones) poses.push_back(RowsOf(place * bone));
    return first;
}

void ModelPainter::Queue(const Mesh& mesh, const MeshInstance& instance) {
    Record& record = records[&mesh];
    record.mesh = &mesh;
    // Tested before the push, so a mesh enters the waiting list once per flush however many
    // instances it gets. The pointer stays good because map nodes do not move.
    if (record.rigid.empty() && record.posed.empty()) waiting.push_back(&record);
    (instance.first_bone < 0 ? record.rigid : record.posed).push_back(instance);
}

void ModelPainter::Flush(Style style) {
    UploadPoses();
    for (Record* record : waiting) Draw(*record, record->posed, style);
    for (Record* record : waiting) Draw(*record, record->rigid, style);
    waiting.clear();
}

const std::vector<Vector3>& ModelPainter::LampsOf(const Mesh& mesh) {
    // This may create a record whose mesh is still null; Queue sets it before the record can reach
    // Draw.
    auto& lamps = records[&mesh].lamps;
    if (!lamps) lamps = FindLamps(mesh);
    return *lamps;
}

void ModelPainter::UploadPoses() {
    if (poses.size() != uploaded_poses) {
        // Rounded up to whole rows, as the texture is uploaded as a full rectangle: 300 matrices
        // take 2 rows and grow to 512. A pose added later in the frame then starts at 512, and
        // earlier indices still hold.
        const int rows = (static_cast<int>(poses.size()) + kBonesPerRow - 1) / kBonesPerRow;
        poses.resize(static_cast<std::size_t>(rows * kBonesPerRow));
        uploaded_poses = poses.size();
        // A new texture, so that no driver has to wait for draws that still read the old one.
        pose_texture.emplace(kBonesPerRow * kTexelsPerBone, rows, Gl::Texture::Format::RgbaFloat,
                             poses.data());
    }
    if (pose_texture) BindTexture(*pose_texture, TextureUnit::Bones);
}

void ModelPainter::Draw(Record& record, std::vector<MeshInstance>& queued, Style style) {
    if (queued.empty()) return;
    std::optional<Geometry>& geometry = style == Style::Lit ? record.faceted : record.welded;
    // Shadows and outlines share the welded mesh. A temporary will do, since the constructor
    // uploads the data and keeps just the index count.
    if (!geometry) geometry.emplace(style == Style::Lit ? *record.mesh : Welded(*record.mesh), instances);

    ProgramFor(style, &queued == &record.posed).Use();
    instances.Upload(queued);
    geometry->array.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(geometry->index_count), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(queued.size()));
    stage.CountDraw(geometry->index_count / 3 * queued.size());
    queued.clear();
}

const Gl::Program& ModelPainter::ProgramFor(Style style, bool posed) {
    // Two slots to a style, rigid then posed: a posed Outline is 2 * 2 + 1 = 5, the last of the
    // six.
    std::optional<Gl::Program>& program = programs[static_cast<std::size_t>(style) * 2 + posed];
    if (!program) {
        const std::string_view main = style == Style::Lit      ? kLitVertexSource
                                      : style == Style::Shadow ? kShadowVertexSource
                                                               : kOutlineVertexSource;
        program = Stage::MakeProgram(std::string(kPlacingSource).append(main),
                                     style == Style::Lit ? kLitFragmentSource : kFlatFragmentSource,
                                     posed ? "#define POSED\n" : "");
    }
    return *program;
}

}  // namespace Marrowvale
