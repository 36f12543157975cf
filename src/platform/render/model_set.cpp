/*
 * Keeps the enabled renderers in one packed array, with a sphere around each. Changes only mark an
 * entry as stale, and `Refreshed` measures the marked ones, so many moves between two calls cost
 * one measuring. A renderer's `slot` must equal its index here, which adding and removing keep
 * true.
 */
#include "platform/render/model_set.h"

#include "platform/anim/animator.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr double kSettleSeconds = 2;
constexpr float kPoseAllowance = 1.8f;  // a figure that lies down or strikes leaves its resting bounds

std::vector<ModelSet::Entry> entries;
std::uint64_t last_version = 0;

void Measure(ModelSet::Entry& entry) {
    const ModelRenderer& renderer = *entry.renderer;
    // The first measuring dates the move 2 seconds before time 0, so a new entry without an
    // animator counts as still at once. A later change at 10 holds it back until 12.
    entry.moved_at = entry.version == 0 ? -kSettleSeconds : Time::Now();
    entry.version = ++last_version;
    entry.stale = false;
    entry.radius = 0;
    if (!entry.animator) entry.animator = renderer.GetComponent<Animator>();
    if (const Model* model = renderer.GetModel()) {
        const Transform& place = renderer.Object().World();
        entry.center = place.TransformPoint(model->GetBounds().Center());
        entry.radius = Scale(model->GetBounds().Extents(), place.scale).Length();
        if (entry.animator) entry.radius *= kPoseAllowance;
    }
}

}  // namespace

bool ModelSet::Entry::IsStill(double now) const {
    return now - moved_at >= kSettleSeconds && !animator;
}

const std::vector<ModelSet::Entry>& ModelSet::Refreshed() {
    for (Entry& entry : entries) {
        if (entry.stale) Measure(entry);
    }
    return entries;
}

void ModelSet::Add(ModelRenderer& renderer) {
    renderer.slot = static_cast<int>(entries.size());
    entries.push_back({.renderer = &renderer});
}

void ModelSet::Remove(ModelRenderer& renderer) {
    // The last entry fills the gap, so its renderer gets the new slot. When the last one is itself
    // removed, the -1 must be written after this.
    entries.back().renderer->slot = renderer.slot;
    std::swap(entries[static_cast<std::size_t>(renderer.slot)], entries.back());
    entries.pop_back();
    renderer.slot = -1;
}

void ModelSet::NoteChange(const ModelRenderer& renderer) {
    if (renderer.slot >= 0) entries[static_cast<std::size_t>(renderer.slot)].stale = true;
}

}  // namespace Marrowvale
