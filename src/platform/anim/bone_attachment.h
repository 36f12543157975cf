#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Marrowvale {

class Animator;
class Model;
class ModelRenderer;

/// Makes its object follow a bone of the model on the parent object: a tool, a load, a rider.
///
/// The object follows only while it is drawn, so the game's rules must not depend on where it is; `Locate`
/// gives the same answer with or without a window.
class BoneAttachment final : public Component {
public:
    /// Moves every attachment to its bone, if `is_seen` takes the position of the object that carries it.
    /// The renderer calls this once a frame, before it gathers what to draw.
    static void PlaceAll(const std::function<bool(Vector3)>& is_seen);

    BoneAttachment() = default;
    explicit BoneAttachment(std::string bone) : bone(std::move(bone)) {}

    void Describe(Fields& fields) override;

    void SetBone(std::string name);
    /// Where the object belongs in the world at this moment.
    Transform Locate();

    /// From the bone's pivot; it starts as the local transform that the object was written with.
    Transform offset;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool ShowsAnything() const;
    Transform LocalPlace();

    std::string bone;
    Ref<SceneObject> carrier;  // the parent that the rest was looked up for
    Ref<ModelRenderer> renderer;
    Ref<Animator> animator;
    const Model* model = nullptr;
    int bone_index = -1;
    int slot = -1;
};

}  // namespace Marrowvale
