/*
 * Looks models up by name in the content and composes their meshes when they are first asked for.
 * SourceOf splits a name into an entry and a building stage, and Find caches a Model under the
 * name with its suffix. GetMesh composes, cuts, thins and bakes the pieces, then keeps the result
 * for that detail. The bones and the controller are by-products of the fine mesh, so their
 * accessors call GetMesh first.
 */
#include "platform/model/model.h"

#include <charconv>

#include "platform/model/building_stage.h"
#include "platform/model/mesh_baking.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

struct Source {
    const Node* entry = nullptr;
    int percent = kFinishedPercent;
};

// Gives an empty Source for an unknown entry or a bad suffix: "house@40" yields 40, while
// "house@4x" and "house@0" yield no entry.
Source SourceOf(std::string_view name) {
    const std::size_t mark = name.find('@');
    Source source{Composer::FindEntry(name.substr(0, mark))};
    if (mark == name.npos) return source;
    const char* const end = name.data() + name.size();
    // For a bare "house@" nothing is parsed and this 0 stays, which the range check below refuses.
    source.percent = 0;
    const bool whole = std::from_chars(name.data() + mark + 1, end, source.percent).ptr == end;
    return whole && source.percent > 0 && source.percent < kFinishedPercent ? source : Source{};
}

}  // namespace

Model* Model::Find(std::string_view name) {
    static AssetCache<Model> cache;
    if (!SourceOf(name).entry) return nullptr;
    return cache.Find(name, [&] { return std::make_unique<Model>(std::string(name)); });
}

Model& Model::Get(std::string_view name) {
    Model* model = Find(name);
    if (!model) throw ContentError("no model is called \"" + std::string(name) + "\"");
    return *model;
}

std::vector<std::string> Model::Names() {
    std::vector<std::string> names;
    for (const Node& entry : Resources::Library("models").AsMap()) {
        if (!entry.Key().starts_with('_')) names.push_back(entry.Key());
    }
    return names;
}

const Mesh& Model::GetMesh(MeshDetail detail) const {
    std::optional<Mesh>& mesh = meshes[static_cast<std::size_t>(detail)];
    if (mesh) return *mesh;
    const auto [entry, percent] = SourceOf(AssetName());
    if (!entry) throw ContentError("the model \"" + AssetName() + "\" is no longer in the content");
    const Node* floating = entry->Find("floating");
    const bool grounded = !floating || !floating->AsBool();

    Composer composer(detail);
    composer.Add(*entry, PartFrame::Of({.rotation = Quaternion::Yaw(FrontYaw())}));
    if (composer.pieces.empty()) entry->Expected("a model with at least one part");
    // Cutting precedes the hidden-face pass, so that a piece cut away no longer hides the faces
    // behind it.
    if (percent < kFinishedPercent) CutToStage(composer, percent);
    if (detail == MeshDetail::Coarse) MeshBaking::DropSmallPieces(composer.pieces);
    MeshBaking::DropHiddenFaces(composer.pieces, grounded);
    // A coarse request leaves the bones and the controller unset.
    if (detail == MeshDetail::Fine) {
        bones = std::move(composer.bones);
        if (const Node* written = entry->Find("controller")) controller = written->AsString();
    }
    return mesh.emplace(MeshBaking::Bake(composer.pieces, grounded));
}

const std::vector<Bone>& Model::Bones() const {
    GetMesh();
    return bones;
}

int Model::FindBone(std::string_view name) const {
    const auto found =
        std::find_if(Bones().begin(), Bones().end(), [&](const Bone& b) { return b.name == name; });
    // Bones() above has already filled this same vector, so the iterators belong together.
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const std::string& Model::ControllerName() const {
    GetMesh();
    return controller;
}

float Model::FrontYaw() const {
    const Node* entry = SourceOf(AssetName()).entry;
    const Node* front = entry ? entry->Find("front") : nullptr;
    return front ? front->AsFloat() : 0;
}

void Model::Preload() {
    GetMesh(MeshDetail::Fine);
    GetMesh(MeshDetail::Coarse);
}

}  // namespace Marrowvale
