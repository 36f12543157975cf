#pragma once

#include "core/ui/refresh_timer.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Image;
class QuestData;
class Text;

/// One quest of the strip.
class QuestLine final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetQuest(const QuestData& quest);
    void Hide() { Object().SetActive(false); }

    Ref<Text> title;
    Ref<Text> description;
};

/// The strip of active quests, the most important first. With none, nothing of it shows.
class QuestUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void RefreshQuest();

    Ref<Text> title;
    Ref<Image> panel;
    std::vector<Ref<QuestLine>> quest_lines;

private:
    void OnStart() override { ShowQuests({}); }
    void OnUpdate() override;

    void ShowQuests(const std::vector<QuestData*>& quests);

    RefreshTimer refresh_timer;
};

}  // namespace Marrowvale
