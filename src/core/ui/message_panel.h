#pragma once

#include <deque>

#include "core/ui/message_channels.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Image;
class Sprite;
class Text;

enum class MessageType {
    None = 0,
    TechComplete = 11,
    ConstructionComplete = 12,
    AttributeLow = 13,
    ColonistDying = 14,
    GroupSumLow = 15,
    Diplomacy = 50,
};

/// One line of the message log.
class MessageLine final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Words the news about a definition in the current language.
    void SetMessageLine(const Definition* data, Sprite* typeIcon);
    void SetMessageLine(std::string_view words, Sprite* typeIcon);
    void Hide() { Object().SetActive(false); }

    Ref<Image> icon;
    Ref<Text> message;
};

/// The last few notices to the player, newest first. It is not saved.
class MessagePanel final : public UIPanel, public Singleton<MessagePanel> {
public:
    void Describe(Fields& fields) override;

    void SetMessageData(std::string message, MessageType messageType);
    void PrintMessage(std::string message, MessageType messageType) {
        SetMessageData(std::move(message), messageType);
    }
    /// The class of the definition says what the news is.
    void SetMessageData(const Definition* data);

    Ref<SceneObject> grid;
    Ref<SceneObject> message_line;  // the model of a line
    int message_lists_max = 10;
    TechDataEventSO* techCompleteEvent = nullptr;
    ConstructionDataEventSO* constructionCompleteEvent = nullptr;
    AttributeDataEventSO* attributeLowEvent = nullptr;
    ColonistDataEventSO* colonistDyingEvent = nullptr;
    GroupDataEventSO* groupSumLowEvent = nullptr;
    Sprite* DefaultIcon = nullptr;  // also for every type that has none of its own
    Sprite* TechCompleteIcon = nullptr;
    Sprite* ConstructionCompleteIcon = nullptr;
    Sprite* AttributeLowIcon = nullptr;
    Sprite* ColonistDyingIcon = nullptr;
    Sprite* GroupSumLowIcon = nullptr;
    Sprite* DiplomacyIcon = nullptr;

private:
    struct Entry {
        const Definition* data = nullptr;  // or else the text
        std::string text;
        MessageType type = MessageType::None;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Add(Entry entry);
    Sprite* IconOf(MessageType type) const;

    std::deque<Entry> entries;  // newest first
    std::vector<Ref<MessageLine>> message_lines;
    std::string drawn_language;  // empty while the lines are out of date
};

}  // namespace Marrowvale
