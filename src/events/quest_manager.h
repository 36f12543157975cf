#pragma once

#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class QuestData;

/// The one place that moves a quest from one status to another. A move that is not allowed, or one without a
/// quest, changes nothing and raises nothing.
class QuestManager : public Component, public Singleton<QuestManager> {
public:
    /// Only a quest that was never started, or was cancelled.
    void StartQuest(QuestData* quest);
    // Only an active quest.
    void CompleteQuest(QuestData* quest);
    void FailQuest(QuestData* quest);
    void CancelQuest(QuestData* quest);
    int GetQuestStatus(const QuestData* quest) const;

    // Counters are independent of the status.
    void SetQuestProgress(const QuestData* quest, std::string_view progress, int value);
    void AddQuestProgress(const QuestData* quest, std::string_view progress, int value);
    int GetQuestProgress(const QuestData* quest, std::string_view progress) const;

    Signal<QuestData*> onQuestStart;
    Signal<QuestData*> onQuestComplete;
    Signal<QuestData*> onQuestFail;
    Signal<QuestData*> onQuestCancel;
};

}  // namespace Marrowvale
