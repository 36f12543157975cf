#pragma once

#include "core/data/catalogue.h"

namespace Marrowvale {

class Sprite;

/// A quest, and the way to ask how it stands in the current game.
class QuestData : public Catalogued<QuestData> {
public:
    static constexpr bool kSorted = true;

    static std::vector<QuestData*> GetAllActive();
    static std::vector<QuestData*> GetAllStarted();
    static std::vector<QuestData*> GetAllActiveOrCompleted();
    static std::vector<QuestData*> GetAllActiveOrFailed();

    void Describe(Fields& fields) override;
    const std::string& Key() const { return quest_id; }
    const std::string& GetTitle() const { return Localized(title, optionTitle); }
    const std::string& GetDesc() const { return desc; }

    // Each asks the scene's `QuestManager`, if there is one.
    void Start();
    void Complete();
    void Fail();
    void Cancel();
    void AddQuestProgress(std::string_view name, int value) const;
    void SetQuestProgress(std::string_view name, int value) const;

    int GetQuestStatus() const;
    bool IsStarted() const;
    bool IsActive() const;
    bool IsCompleted() const;
    bool IsFailed() const;
    int GetQuestProgress(std::string_view name) const;

    static inline std::vector<QuestData*>& quest_list = GetAll();

    std::string quest_id;
    Sprite* icon = nullptr;
    std::string title;
    std::vector<std::string> optionTitle;
    std::string desc;  // the same in every language
    int sort_order = 0;
};

}  // namespace Marrowvale
