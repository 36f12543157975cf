#pragma once

#include "platform/resource/node.h"
#include "platform/scene/component.h"

namespace Marrowvale {

/// Turns a template's blueprint into objects that are not in the scene yet. The whole tree is made before any
/// field is read, so a reference may point anywhere within it. The blueprint must outlive the objects.
class ObjectBuilder {
public:
    static std::unique_ptr<SceneObject> Build(const Node& blueprint);
    /// The children alone, as the roots of a scene.
    static std::vector<std::unique_ptr<SceneObject>> BuildChildren(const Node& blueprint);
    /// Another of `model`, switched on, whose references may also reach what surrounds `parent`.
    static std::unique_ptr<SceneObject> Rebuild(const SceneObject& model, SceneObject& parent);

private:
    struct Unread {
        Component* component;
        const Node* node;
    };

    std::unique_ptr<SceneObject> BuildAndRead(const Node& blueprint, SceneObject* parent);
    std::unique_ptr<SceneObject> MakeTree(const Node& blueprint, SceneObject* parent);
    void AddComponents(SceneObject& object, const Node& entry);

    std::vector<Unread> unread;
};

}  // namespace Marrowvale
