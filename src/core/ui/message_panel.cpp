/*
 * Keeps a log of news, newest first and limited in length, and draws it as lines in a grid.
 * Entries arrive from the channels or by direct call, and hold either a record or finished words.
 * Adding one only marks the log as undrawn, and the next update rewrites the lines. A record is
 * put into words at that point, so a change of language rewords it, while finished words stay as
 * they came.
 */
#include "core/ui/message_panel.h"

#include "core/ui/line_list.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

struct News {
    MessageType type = MessageType::None;
    std::string words;
    Sprite* icon = nullptr;  // none: that of the type
};

// The record's class decides the kind of news. A class not listed here gives type `None` and no
// words, so its entry takes up a place in the log but its line stays hidden.
News NewsAbout(const Definition* data) {
    if (const auto* tech = dynamic_cast<const TechData*>(data)) {
        return {MessageType::TechComplete, tech->GetTitle() + Localize(" has been researched.", "研制成功！"),
                tech->icon};
    }
    if (const auto* building = dynamic_cast<const ConstructionData*>(data)) {
        return {MessageType::ConstructionComplete,
                building->GetTitle() + Localize(" has been built.", "建造完成！"), building->icon};
    }
    if (const auto* attribute = dynamic_cast<const AttributeData*>(data)) {
        // Attributes and colonists bring no icon of their own, so the line falls back on the one
        // for the type.
        return {MessageType::AttributeLow,
                attribute->GetTitle() + Localize(" has fallen to a critical level.", "降低至临界值。")};
    }
    if (const auto* colonist = dynamic_cast<const ColonistData*>(data))
        return {MessageType::ColonistDying,
                colonist->GetTitle() + Localize(" is about to die!", "要死亡了！")};
    if (const auto* group = dynamic_cast<const GroupData*>(data)) {
        return {MessageType::GroupSumLow, group->GetTitle() + Localize(" is almost depleted!", "缺乏！"),
                group->icon};
    }
    return {};
}

}  // namespace

void MessageLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("message", message);
}

void MessageLine::SetMessageLine(const Definition* data, Sprite* typeIcon) {
    const News news = NewsAbout(data);
    // The record's own icon goes first, then the type's, which `IconOf` has already replaced with
    // the default if it was empty.
    SetMessageLine(news.words, news.icon ? news.icon : typeIcon);
}

void MessageLine::SetMessageLine(std::string_view words, Sprite* typeIcon) {
    // Leaves the line exactly as it was, hidden or not, which is why `OnUpdate` hides it
    // beforehand.
    if (words.empty()) return;
    icon->SetSprite(typeIcon);
    message->SetText(words);
    Object().SetActive(true);
}

void MessagePanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("grid", grid);
    fields.Required("message_line", message_line);
    fields("message_lists_max", message_lists_max);
    fields.Check(message_lists_max > 0, "message_lists_max", "a number above 0");
    fields.Required("techCompleteEvent", techCompleteEvent);
    fields.Required("constructionCompleteEvent", constructionCompleteEvent);
    fields.Required("attributeLowEvent", attributeLowEvent);
    fields.Required("colonistDyingEvent", colonistDyingEvent);
    fields.Required("groupSumLowEvent", groupSumLowEvent);
    fields("DefaultIcon", DefaultIcon);
    fields("TechCompleteIcon", TechCompleteIcon);
    fields("ConstructionCompleteIcon", ConstructionCompleteIcon);
    fields("AttributeLowIcon", AttributeLowIcon);
    fields("ColonistDyingIcon", ColonistDyingIcon);
    fields("GroupSumLowIcon", GroupSumLowIcon);
    fields("DiplomacyIcon", DiplomacyIcon);
}

void MessagePanel::SetMessageData(std::string message, MessageType messageType) {
    Add({nullptr, std::move(message), messageType});
}

void MessagePanel::SetMessageData(const Definition* data) {
    // Only the type is kept from this first wording. The words are made again at each drawing.
    if (data) Add({data, "", NewsAbout(data).type});
}

void MessagePanel::OnStart() {
    // This is the model that `GrowList` copies, and no entry is written to it.
    message_line->SetActive(false);
}

void MessagePanel::OnUpdate() {
    UIPanel::OnUpdate();
    // Stands for two questions at once: whether the language has changed, and whether `Add` has
    // cleared the mark. The second relies on no language code being empty.
    if (drawn_language == Language::Code()) return;
    drawn_language = Language::Code();

    // `Add` does not shorten the log, so lines made earlier are all still in use and none is left
    // over to hide.
    GrowList(message_lines, entries.size(), *message_line, *grid);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        MessageLine& line = *message_lines[i];
        // A new entry moves the others down by one, so this line may still show its neighbour's
        // news. If the entry turns out to have no words, the line must not keep that on display.
        line.Hide();
        if (entry.data) {
            line.SetMessageLine(entry.data, IconOf(entry.type));
        } else {
            line.SetMessageLine(entry.text, IconOf(entry.type));
        }
    }
}

// For good, so that what happens while the interface is switched off can be read afterwards.
void MessagePanel::OnCreate() {
    UIPanel::OnCreate();
    // Generic because the five channels carry different record types. Each pointer converts to the
    // common base `Definition`, and `NewsAbout` recovers the class later.
    const auto tune = [this](auto* channel) {
        channel->OnEventRaised.Connect(this, [this](const Definition* data) { SetMessageData(data); });
    };
    tune(techCompleteEvent);
    tune(constructionCompleteEvent);
    tune(attributeLowEvent);
    tune(colonistDyingEvent);
    tune(groupSumLowEvent);
}

void MessagePanel::Add(Entry entry) {
    entries.push_front(std::move(entry));
    // One entry comes in, so dropping one is enough: with a maximum of 3, the fourth pushes out
    // the oldest. A maximum of 0 would drop the new entry itself, hence the check in `Describe`.
    if (std::ssize(entries) > message_lists_max) entries.pop_back();
    // Forces a redraw at the next update, and several entries added before it share that one
    // redraw.
    drawn_language.clear();
}

Sprite* MessagePanel::IconOf(MessageType type) const {
    const std::pair<MessageType, Sprite*> icons[] = {
        {MessageType::TechComplete, TechCompleteIcon},
        {MessageType::ConstructionComplete, ConstructionCompleteIcon},
        {MessageType::AttributeLow, AttributeLowIcon},
        {MessageType::ColonistDying, ColonistDyingIcon},
        {MessageType::GroupSumLow, GroupSumLowIcon},
        {MessageType::Diplomacy, DiplomacyIcon},
    };
    for (const auto& [kind, icon] : icons) {
        // A type whose icon was left empty in content is passed over here and gets the default, as
        // does `None`.
        if (kind == type && icon) return icon;
    }
    return DefaultIcon;
}

}  // namespace Marrowvale
