#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Construction;
class Selectable;

/// Asks before a building is demolished or a site called off. It withdraws once the question is moot.
class DestroyPanel final : public UIPanel, public Singleton<DestroyPanel> {
public:
    void Describe(Fields& fields) override;

    // Both ignore none.
    void ShowDestroy(Construction* site);
    void ShowDestroy(Selectable* object);
    void ConfirmDestroy();

    // The two wordings.
    Ref<SceneObject> demolish_question;
    Ref<SceneObject> cancel_question;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Ask(Selectable* object, Construction* site);

    Ref<Selectable> target;  // at most one of these two is set
    Ref<Construction> ctarget;
};

}  // namespace Marrowvale
