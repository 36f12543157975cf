/*
 * Keeps objects on the bones of the model that their parent draws. Enabled attachments stand in
 * one shared list, which `PlaceAll` walks to write local transforms, while `Locate` computes a
 * world transform and moves nothing. Both rely on `LocalPlace`, which searches for the bone again
 * only when the model or the bone's name has changed.
 */
#include "platform/anim/bone_attachment.h"

#include <fmt/core.h>

#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

std::vector<BoneAttachment*> enabled_attachments;

}  // namespace

void BoneAttachment::PlaceAll(const std::function<bool(Vector3)>& is_seen) {
    for (BoneAttachment* attachment : enabled_attachments) {
        SceneObject& object = attachment->Object();
        if (attachment->ShowsAnything() && object.Parent() && is_seen(object.Parent()->Position())) {
            object.SetLocal(attachment->LocalPlace());
        }
    }
}

void BoneAttachment::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("bone", bone);
}

void BoneAttachment::SetBone(std::string name) {
    bone = std::move(name);
    // Forgetting the model makes the next `LocalPlace` see a change and search for the new name.
    model = nullptr;
    bone_index = -1;
}

Transform BoneAttachment::Locate() {
    const SceneObject* parent = Object().Parent();
    if (!parent) return Object().World();
    auto* above = parent->GetComponent<BoneAttachment>();
    // A parent that is itself attached may not have been moved lately, so its place is worked out
    // too, up the chain.
    return (above ? above->Locate() : parent->World()) * LocalPlace();
}

void BoneAttachment::OnCreate() {
    offset = Object().Local();
}

void BoneAttachment::OnEnable() {
    slot = static_cast<int>(enabled_attachments.size());
    enabled_attachments.push_back(this);
}

// The last entry takes over this slot, so removal needs no search but changes the order of the
// list. If this is the last entry, the first two lines change nothing.
void BoneAttachment::OnDisable() {
    enabled_attachments.back()->slot = slot;
    enabled_attachments[static_cast<std::size_t>(slot)] = enabled_attachments.back();
    enabled_attachments.pop_back();
}

bool BoneAttachment::ShowsAnything() const {
    return Object().ChildCount() > 0 || Object().Components().size() > 1;
}

// Needs a parent; both callers check for one first.
Transform BoneAttachment::LocalPlace() {
    SceneObject* parent = Object().Parent();
    if (carrier != parent) {
        carrier = parent;
        renderer = parent->GetComponent<ModelRenderer>();
        animator = parent->GetComponent<Animator>();
    }
    const Model* shown = renderer ? renderer->GetModel() : nullptr;
    // A missing bone is logged once for each change of model, not each frame, and `offset` alone
    // then places the object.
    if (shown != model) {
        model = shown;
        bone_index = model ? model->FindBone(bone) : -1;
        if (model && bone_index < 0) {
            Log::Error(
                fmt::format("{}: the model {} has no bone {}", Object().Path(), model->AssetName(), bone));
        }
    }
    if (bone_index < 0) return offset;
    const auto index = static_cast<std::size_t>(bone_index);
    const Transform at_rest = Transform{model->Bones()[index].pivot} * offset;
    return animator ? animator->Pose(*model)[index] * at_rest : at_rest;
}

}  // namespace Marrowvale
