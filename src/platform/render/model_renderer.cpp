/*
 * Ties a model to its scene object and keeps the `ModelSet` informed: enabling adds the renderer,
 * disabling removes it, and a move or a different model marks its entry for measuring. An outline
 * flags the renderers under its parent for as long as it is enabled.
 */
#include "platform/render/model_renderer.h"

#include "platform/model/model.h"
#include "platform/render/model_set.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void ModelRenderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("model", model);
    fields("color", material.color);
    fields("dye", dye);
    fields("cast_shadows", cast_shadows);
    // Only a given colour with an alpha under 1 turns on blending; otherwise both factors stay as
    // they were.
    if (fields.Has("color") && material.color.a < 1) {
        material.source_blend = BlendFactor::SourceAlpha;
        material.destination_blend = BlendFactor::OneMinusSourceAlpha;
    }
}

void ModelRenderer::SetModel(Model* value) {
    if (std::exchange(model, value) != value) ModelSet::NoteChange(*this);
}

Bounds ModelRenderer::WorldBounds() const {
    return model ? model->GetBounds().Transformed(Object().World()) : Bounds{Position(), Position()};
}

void ModelRenderer::OnCreate() {
    WatchMoves();
}

void ModelRenderer::OnEnable() {
    ModelSet::Add(*this);
}

void ModelRenderer::OnDisable() {
    ModelSet::Remove(*this);
}

void ModelRenderer::OnMoved() {
    ModelSet::NoteChange(*this);
}

void Outline::OnEnable() {
    const SceneObject* parent = Object().Parent();
    if (!parent) return;
    // Inactive renderers are marked too, so that they have the line if they appear later.
    for (ModelRenderer* renderer : parent->GetComponentsInChildren<ModelRenderer>(Inactive::Include)) {
        renderer->outlined = true;
        marked.emplace_back(renderer);
    }
}

void Outline::OnDisable() {
    // A renderer may be gone by now, so each reference is tested before use.
    for (ModelRenderer* renderer : std::exchange(marked, {})) {
        if (renderer) renderer->outlined = false;
    }
}

}  // namespace Marrowvale
