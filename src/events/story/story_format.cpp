/*
 * Turns the entries of a story folder into child objects that carry trigger, condition, effect and
 * dialogue components. A first pass gathers the names of events, groups, props and regions, so
 * that a phrase may refer to something written further down; a second pass builds the objects and
 * hands those names to the phrase parsers. The building nests: an event holds its lines as
 * children, a line holds its choices, and an answer written inside a choice becomes an event of
 * its own. Such answers gather in a separate map and join the result once the entries are done.
 */
#include "events/story/story_format.h"

#include <fmt/core.h>

#include "events/story/phrases.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"

namespace Marrowvale {

namespace {

constexpr std::size_t kMostChoices = 4;  // the buttons of the dialogue window
constexpr const char* kSpeechSound = "effects/dialogue";

bool IsSpeaker(const Node& entry) {
    return entry.Find("name");
}

/// Sets `field` to what `from` has under `key`, if anything.
void Carry(const Node& from, std::string_view key, Node& to, std::string field) {
    if (const Node* value = from.Find(key)) to.Set(std::move(field), *value);
}

/// The `en` and `zh` of a line or choice, as one text.
Node TextOf(const Node& entry) {
    Node text = entry.MakeMap();
    for (const char* language : {"en", "zh"}) text.Set(language, entry.Require(language));
    return text;
}

// One of these keys is enough to make a line speech. A line with only `who` or only `en` therefore
// goes on to `TextOf`, which requires both languages, instead of passing for a line of bare
// effects.
bool IsSpoken(const Node& line) {
    return line.Find("en") || line.Find("zh") || line.Find("who") || line.Find("choices");
}

// Settles whether an event pauses the game when it has no `pause` of its own. Lines that only
// carry effects do not count as speech.
bool HasSpeech(const Node& event) {
    const Node* lines = event.Find("lines");
    return lines && std::ranges::any_of(lines->AsList(), IsSpoken);
}

class StoryExpander {
public:
    // Names must be complete before `Expand` runs, since `Phrases` and `Choice` check against
    // them. `entries` is kept by reference and has to outlive the expander.
    StoryExpander(const Node& entries, const Node& regions) : entries(entries) {
        for (const Node& entry : entries.AsMap()) NoteName(entry);
        NoteRegions(regions);
    }

    Node Expand() {
        Node objects = entries.MakeMap();
        for (const Node& entry : entries.AsMap()) {
            // A speaker yields no object: it is only looked up by `Message`, for its title and
            // icon.
            if (IsSpeaker(entry)) {
                entry.AllowOnly({"name", "portrait"});
            } else if (const Node* prop = entry.Find("prop")) {
                entry.AllowOnly({"prop"});
                objects.Set(entry.Key(), *prop);
            } else {
                objects.Set(entry.Key(), entry.Find("events") ? Group(entry) : Event(entry));
            }
        }
        // `answers` fills up while the events above are built, so it can be merged only after the
        // loop. An answer thus ends up beside the top-level events and not under the line that
        // offers it.
        objects.Merge(answers);
        return objects;
    }

private:
    void NoteName(const Node& entry) {
        if (IsSpeaker(entry)) return;
        const Node* members = entry.Find("events");
        (members ? names.groups : entry.Find("prop") ? names.props : names.events).insert(entry.Key());
        if (!members) return;
        for (const Node& member : members->AsMap()) {
            // Members of groups share one set of names with the top-level events, because `go_to`
            // and the phrases name events without their group. The lookup in `entries` also
            // catches a clash with an entry that this pass has not reached yet, or with a speaker,
            // group or prop.
            if (entries.Find(member.Key()) || !names.events.insert(member.Key()).second)
                member.Fail(fmt::format("'{}' is already defined", member.Key()));
        }
    }

    void NoteRegions(const Node& object) {
        if (const Node* region = object.Find("Region"))
            names.regions.insert(region->Require("region_id").AsString());
        if (const Node* children = object.Find("children")) {
            for (const Node& child : children->AsMap()) NoteRegions(child);
        }
    }

    Node Group(const Node& group) {
        group.AllowOnly({"if", "events"});
        Node object = group.MakeMap();
        object.Set("EventGroup", group.MakeMap());
        AddConditions(group, object);
        Node members = group.MakeMap();
        for (const Node& member : group.Require("events").AsMap()) members.Set(member.Key(), Event(member));
        object.Set("children", std::move(members));
        return object;
    }

    Node Event(const Node& event) {
        event.AllowOnly({"when", "if", "times", "pause", "do", "lines"});
        const Node* when = event.Find("when");
        Node trigger = when ? Phrases::Trigger(*when, names) : event.MakeMap();
        // `times: any` is written as a limit of 0, the same value that `Choice` gives to answers.
        // Without `times` the field is left unset.
        if (const Node* times = event.Find("times"))
            trigger.Set("trigger_limit", times->AsString() == "any" ? times->MakeScalar("0") : *times);
        const Node* pause = event.Find("pause");
        return EventObject(event.Key(), event, std::move(trigger),
                           pause ? pause->AsBool() : HasSpeech(event));
    }

    /// What an event and an answer share: `if`, `do` and `lines`.
    Node EventObject(const std::string& id, const Node& body, Node trigger, bool pauses) {
        trigger.Set("id", body.MakeScalar(id));
        trigger.Set("pause_gameplay", body.MakeScalar(pauses ? "true" : "false"));
        Node object = body.MakeMap();
        object.Set("EventTrigger", std::move(trigger));
        AddConditions(body, object);
        AddEffects(body, object);
        if (const Node* lines = body.Find("lines")) {
            Node children = lines->MakeMap();
            for (const Node& line : lines->AsList()) {
                // Ids count from 1 within their parent: the second line of `intro` is `intro.2`,
                // its first choice `intro.2.1`, and the first line of the answer to that choice
                // `intro.2.1.1`. Moving a line changes the ids of those after it.
                const std::string line_id = fmt::format("{}.{}", id, children.AsMap().size() + 1);
                children.Set(line_id, Line(line_id, line, pauses));
            }
            object.Set("children", std::move(children));
        }
        return object;
    }

    Node Line(const std::string& id, const Node& line, bool pauses) {
        line.AllowOnly({"if", "do", "who", "en", "zh", "sound", "wait", "choices"});
        // A line without speech is held to a narrower set of keys, so a stray `sound` or `wait` is
        // refused, and it must have a `do`, without which it would achieve nothing.
        if (!IsSpoken(line)) {
            line.AllowOnly({"if", "do"});
            line.Require("do");
        }
        Node object = line.MakeMap();
        AddConditions(line, object);
        AddEffects(line, object);
        if (IsSpoken(line)) object.Set("DialogueMessage", Message(line));
        if (const Node* choices = line.Find("choices")) {
            if (choices->AsList().size() > kMostChoices)
                choices->Expected(fmt::format("at most {} choices", kMostChoices));
            Node list = choices->MakeList();
            for (const Node& choice : choices->AsList())
                list.Append(Choice(fmt::format("{}.{}", id, list.AsList().size() + 1), choice, pauses));
            object.Set("DialogueChoice", std::move(list));
        }
        return object;
    }

    Node Message(const Node& line) const {
        Node message = line.MakeMap();
        message.Set("text", TextOf(line));
        // The default goes in first, so that a `sound` of the line's own takes its place.
        message.Set("audio_clip", line.MakeScalar(kSpeechSound));
        Carry(line, "sound", message, "audio_clip");
        Carry(line, "wait", message, "pause");
        if (const Node* who = line.Find("who")) {
            // Finding an entry is not enough, since `who` could name an event or a prop; the entry
            // must be a speaker.
            const Node* speaker = entries.Find(who->AsString());
            if (!speaker || !IsSpeaker(*speaker)) who->Expected("the name of a speaker");
            Carry(*speaker, "name", message, "title");
            Carry(*speaker, "portrait", message, "icon");
        }
        return message;
    }

    /// A choice always leads to an event: one that it names, or else one made of its own `if`, `do` and
    /// `lines`.
    Node Choice(const std::string& id, const Node& choice, bool pauses) {
        Node fields = choice.MakeMap();
        fields.Set("text", TextOf(choice));
        if (const Node* go_to = choice.Find("go_to")) {
            choice.AllowOnly({"en", "zh", "go_to"});
            // Only events of the story can be named here. The ids made up for answers are never
            // added to `names.events`, so they cannot be the target of a written `go_to`.
            Phrases::RequireKnown(*go_to, names.events, "an event");
            fields.Set("go_to", *go_to);
            return fields;
        }
        choice.AllowOnly({"en", "zh", "if", "do", "lines"});
        Node trigger = choice.MakeMap();
        // The answer is stored under the choice's own id, which `go_to` then points at. It takes
        // over `pauses` from the event around it, whether or not it has speech of its own, and may
        // hold further choices, which come back through here.
        trigger.Set("trigger_limit", choice.MakeScalar("0"));
        answers.Set(id, EventObject(id, choice, std::move(trigger), pauses));
        fields.Set("go_to", choice.MakeScalar(id));
        return fields;
    }

    void AddConditions(const Node& body, Node& object) const {
        const Node* phrases = body.Find("if");
        if (!phrases) return;
        Node& list = object.Set("EventCondition", phrases->MakeList());
        for (const Node& phrase : OneOrMany(*phrases)) list.Append(Phrases::Condition(phrase, names));
    }

    void AddEffects(const Node& body, Node& object) const {
        const Node* phrases = body.Find("do");
        if (!phrases) return;
        Node& list = object.Set("EventEffect", phrases->MakeList());
        bool left = false;
        for (const Node& phrase : OneOrMany(*phrases)) {
            // `left` turns true once an effect comes out as `StartEvent`. A list of "gain 50 coin"
            // followed by a 'go to' passes, while the reverse order is refused at the "gain"
            // phrase.
            if (left) phrase.Expected("nothing after 'go to', which ends the event");
            left = list.Append(Phrases::Effect(phrase, names)).Require("type").AsString() == "StartEvent";
        }
    }

    const Node& entries;
    StoryNames names;
    Node answers;  // the events that were written within choices
};

}  // namespace

void ExpandStory(const Node& value, Node& object) {
    value.AllowOnly({"folder", "regions"});
    const Node& regions_name = value.Require("regions");
    Template* regions = Template::Find(regions_name.AsString());
    if (!regions) regions_name.Expected("the name of a template");

    const Node& entries = Resources::Library(value.Require("folder").AsString());
    object.Set("children", StoryExpander(entries, regions->Blueprint()).Expand());
}

}  // namespace Marrowvale
