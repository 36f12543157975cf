#pragma once

#include "platform/math/shapes.h"
#include "platform/render/material.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Animator;
class Model;

/// Shows a model at its object, in the pose of the `Animator` there if it has one. Disable it to hide the
/// model. Content may write `model: bakery` for `ModelRenderer: {model: bakery}`.
class ModelRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    Model* GetModel() const { return model; }
    void SetModel(Model* value);
    /// Around the model at rest; a point when there is no model.
    Bounds WorldBounds() const;

    Material material;
    Color dye;  // colours the dyed parts: a team's banner, a robe
    bool cast_shadows = true;
    bool outlined = false;

private:
    friend class ModelSet;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Model* model = nullptr;
    int slot = -1;  // in the `ModelSet`, while enabled
};

/// While enabled, draws a bright line around the models of its object's parent. It belongs on a child object
/// that the game switches on and off.
class Outline : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ModelRenderer>> marked;
};

}  // namespace Marrowvale
