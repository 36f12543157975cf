/*
 * Translates short written phrases into the field maps that describe triggers, conditions and
 * effects. Each public function passes its own table of forms to Parse, which finds the form that
 * fits word by word, writes its type and fixed fields, and then fills one field for each blank.
 * Fill converts or checks a word according to its blank, with the names of the story at hand.
 * Input that fits nothing ends in a call to Expected on the node concerned, with a text of what
 * was wanted.
 */
#include "events/story/phrases.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <span>

namespace Marrowvale::Phrases {

namespace {

/// One way to say something. Its words in capitals are blanks for the writer to fill.
struct Form {
    // Split at spaces and compared word by word, so a blank stands for exactly one word of the
    // phrase.
    std::string_view words;
    // Stored under the field name that the caller gives to Parse.
    std::string_view type;
    std::string_view fixed = {};  // further fields, as pairs of words
};

// "every 6 hours" gives trigger_type Interval and trigger_value 6, while "start" has no blanks and
// gives the type alone.
constexpr Form kTriggers[] = {
    {"start", "AtStart"},
    {"ready", "AutoTrigger"},
    {"every HOURS hours", "Interval"},
    {"after WATCHED", "AfterEvent"},
    {"following", "IntervalEventTriggered"},
    {"entering AREA", "EnterRegion"},
    {"leaving AREA", "LeaveRegion"},
};

// Forms with the same opening are told apart by their length or their plain words. "count a > 3"
// has four words and compares with a number; "count a > count b" has five, and adds target_type
// Target and other_target_id b. A new blank also needs an entry in kBlanks, and two blanks of one
// form must not share a field.
constexpr Form kConditions[] = {
    {"day OP N", "Day"},
    {"weekday OP N", "WeekDay"},
    {"hour OP X", "DayTime"},
    {"mode MODE", "GamePatternType"},
    {"item ITEM OP N", "HasItem"},
    {"items GROUP OP N", "HasItemGroup"},
    {"building BUILDING OP N", "HasConstruction"},
    {"buildings GROUP OP N", "HasConstructionGroup"},
    {"tech TECH", "HasTech"},
    {"techs GROUP OP N", "HasTechGroup"},
    {"colonists OP N", "CountColonists"},
    {"soldiers OP N", "CountSoldiers"},
    {"creatures OP N", "CountEnemies"},
    {"tagged TAG OP N", "CountSceneObjects"},
    {"average NEED OP X", "AverageAttribute"},
    {"need NEED of KIND OP X", "ColonistAttribute"},
    {"quest QUEST started", "QuestStarted"},
    {"quest QUEST active", "QuestActive"},
    {"quest QUEST completed", "QuestCompleted"},
    {"quest QUEST failed", "QuestFailed"},
    {"progress QUEST NAME OP N", "QuestProgress"},
    {"ran EVENT", "EventTriggered"},
    {"chance PERCENT", "Probability", "oper Less"},
    {"roll NAME OP X", "RandomValue"},
    {"count NAME OP N", "CustomInt"},
    {"count NAME OP count OTHER", "CustomInt", "target_type Target"},
    {"amount NAME OP X", "CustomFloat"},
    {"amount NAME OP amount OTHER", "CustomFloat", "target_type Target"},
    {"word NAME OP WORD", "CustomString"},
    {"word NAME OP word OTHER", "CustomString", "target_type Target"},
    {"prop PROP shown", "IsVisible"},
    {"prop PROP inside REGION", "InsideRegion"},
    {"custom CUSTOM", "CustomCondition"},
};

// Here += and = are plain words of the form, not an OP blank. "count a += 2" leaves oper unset,
// and "count a = 2" fits the next form, which adds oper Set.
constexpr Form kEffects[] = {
    {"gain N ITEM", "GainItem"},
    {"pay N ITEM", "PayItem"},
    {"pay N of GROUP", "PayItemGroup"},
    {"learn TECH", "GainTech"},
    {"need NEED of all GROUP += X", "AddColonistAttribute"},
    {"need NEED of all GROUP = X", "SetColonistAttribute"},
    {"need NEED of KIND += X", "AddColonistAttribute"},
    {"need NEED of KIND = X", "SetColonistAttribute"},
    {"colony NEED += X", "AddGlobalAttribute"},
    {"colony NEED = X", "SetGlobalAttribute"},
    {"create N THING at TARGET", "Create"},
    {"spawn N TEMPLATE at TARGET", "Spawn"},
    {"destroy TARGET", "Destroy"},
    {"show TARGET", "Show"},
    {"hide TARGET", "Hide"},
    {"send TARGET to GOAL", "CharacterMoveTo"},
    {"order TARGET to ACTION GOAL", "CharacterOrder"},
    {"name TARGET as NAME", "SetCustomTarget"},
    {"choose GROUP as NAME", "SelectRandomTarget"},
    {"start quest QUEST", "StartQuest"},
    {"complete quest QUEST", "CompleteQuest"},
    {"fail quest QUEST", "FailQuest"},
    {"cancel quest QUEST", "CancelQuest"},
    {"progress QUEST NAME += N", "QuestProgress"},
    {"progress QUEST NAME = N", "QuestProgress", "oper Set"},
    {"go to EVENT", "StartEvent"},
    {"queue EVENT", "StartEventIfMet"},
    {"queue one of EVENTS", "StartRandomEvent"},
    {"roll NAME up to X", "SelectRandomValue"},
    {"count NAME += N", "SetCustomInt"},
    {"count NAME = N", "SetCustomInt", "oper Set"},
    {"amount NAME += X", "SetCustomFloat"},
    {"amount NAME = X", "SetCustomFloat", "oper Set"},
    {"word NAME = WORD", "SetCustomString"},
    {"sound CLIP", "PlaySFX", "value_string story value_float 0.8"},
    {"music CLIP on CHANNEL", "PlayMusic", "value_float 0.4"},
    {"silence CHANNEL", "StopMusic"},
    {"wait X", "Wait"},
    {"custom CUSTOM", "CustomEffect"},
    {"call CALL", "CallFunction"},
};

using Table = std::span<const std::pair<std::string_view, std::string_view>>;

/// The field that each blank fills.
constexpr std::pair<std::string_view, std::string_view> kBlanks[] = {
    {"ITEM", "value_data"},       {"BUILDING", "value_data"},     {"TECH", "value_data"},
    {"KIND", "value_data"},       {"QUEST", "value_data"},        {"THING", "value_data"},
    {"ACTION", "value_data"},     {"GROUP", "value_group"},       {"NEED", "value_attr"},
    {"N", "value_int"},           {"X", "value_float"},           {"PERCENT", "value_float"},
    {"WORD", "value_string"},     {"CHANNEL", "value_string"},    {"OP", "oper"},
    {"NAME", "target_id"},        {"TAG", "target_id"},           {"REGION", "target_id"},
    {"OTHER", "other_target_id"}, {"EVENT", "value_object"},      {"EVENTS", "value_object"},
    {"PROP", "value_object"},     {"TEMPLATE", "value_template"}, {"CLIP", "value_audio"},
    {"MODE", "game_pattern"},     {"CUSTOM", "value_custom"},     {"CALL", "callfunc_evt"},
    {"TARGET", "value_target"},   {"GOAL", "value_target2"},      {"HOURS", "trigger_value"},
    {"AREA", "trigger_region"},   {"WATCHED", "trigger_target"},
};

// Keys are compared whole, so ">" cannot be taken for the start of ">=". Their order here is the
// order in which an error lists them.
constexpr std::pair<std::string_view, std::string_view> kOperators[] = {
    {"==", "Equal"},     {"!=", "NotEqual"}, {">=", "GreaterEqual"},
    {"<=", "LessEqual"}, {">", "Greater"},   {"<", "Less"},
};

constexpr std::pair<std::string_view, std::string_view> kModes[] = {
    {"free", "FreePattern"},
    {"tower_defense", "TowerDefensePattern"},
    {"civilization", "CivilizationAchievementPattern"},
    {"trade_tycoon", "TradeTycoonPattern"},
};

constexpr std::pair<std::string_view, std::string_view> kNeeds[] = {
    {"health", "Health"}, {"energy", "Energy"}, {"happiness", "Happiness"},
    {"hunger", "Hunger"}, {"thirst", "Thirst"}, {"heat", "Heat"},
};

/// Empty when the table lacks the key.
std::string_view LookUp(Table table, std::string_view key) {
    const auto found = std::ranges::find(table, key, &Table::value_type::first);
    return found == table.end() ? std::string_view() : found->second;
}

// Swaps the writer's word for the stored name, as ">=" for GreaterEqual. For an unknown word the
// error lists the keys of the table, as in "one of free, tower_defense, civilization,
// trade_tycoon". No return follows Expected, so the function relies on that call not coming back.
Node Translate(const Node& word, Table table) {
    const std::string_view value = LookUp(table, word.AsString());
    if (!value.empty()) return word.MakeScalar(std::string(value));
    std::string keys;
    for (const auto& entry : table) keys.append(keys.empty() ? "one of " : ", ").append(entry.first);
    word.Expected(keys);
}

// The views point into the given text, which must outlive them. Only the space separates words.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        // Two spaces in a row give an empty word, which is dropped; IsBlank relies on this when it
        // reads the first letter.
        if (!word.empty()) words.push_back(word);
        // The last word has no space after it, so its size plus one would run past the end of the
        // text.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return words;
}

/// "25%" as 0.25.
Node ReadShare(const Node& word) {
    const std::string& text = word.AsString();
    // A text without the percent sign counts as 0, so that the range check below rejects it too:
    // "0.25" fails, where "25%" passes.
    const float percent =
        text.ends_with('%') ? word.MakeScalar(text.substr(0, text.size() - 1)).AsFloat() : 0;
    if (percent <= 0 || percent > 100) word.Expected("a share above 0% and up to 100%");
    return word.MakeScalar(fmt::format("{:f}", percent / 100));
}

Node ReadTarget(const Node& word, const StoryNames& names) {
    const std::string& text = word.AsString();
    const std::size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    // Without a colon, npos + 1 wraps round to 0, and both kind and name hold the whole text; the
    // region branch relies on that. "prop:well" splits into prop and well, and only the first
    // colon counts.
    const Node name = word.MakeScalar(text.substr(colon + 1));

    Node target = word.MakeMap();
    const auto is = [&](const char* type) { target.Set("type", word.MakeScalar(type)); };
    // The two fixed words are tested before the regions, so a region called "last" or "triggerer"
    // cannot be reached by its name.
    if (text == "last") {
        is("LastCreated");
    } else if (text == "triggerer") {
        is("EventTriggerer");
    } else if (colon == std::string::npos) {
        RequireKnown(name, names.regions, "a region");
        is("Region");
        target.Set("target_id", name);
        target.Set("target_bool", word.MakeScalar("true"));
    } else if (kind == "named") {
        // The name is not looked up here, since the "name TARGET as NAME" and "choose GROUP as
        // NAME" effects give such names while the story runs.
        is("CustomTarget");
        target.Set("target_id", name);
    } else if (kind == "prop") {
        RequireKnown(name, names.props, "a prop");
        is("SceneObject");
        target.Set("target_object", name);
    } else if (kind == "any") {
        is("RandomInGroup");
        target.Set("target_group", name);
    } else if (kind.ends_with('%')) {
        is("PercentageInGroup");
        // The kind still carries its percent sign, which ReadShare requires. "25%:guards" gives a
        // target_percent of 0.250000 and the group guards.
        target.Set("target_percent", ReadShare(word.MakeScalar(kind)));
        target.Set("target_group", name);
    } else {
        word.Expected("a region, last, triggerer, named:NAME, prop:PROP, any:GROUP or 25%:GROUP");
    }
    return target;
}

// Turns one word into the value of its field. The first blanks are converted, the next are only
// checked against the names of the story, and the rest pass through unchanged.
Node Fill(std::string_view blank, const Node& word, const StoryNames& names) {
    if (blank == "OP") return Translate(word, kOperators);
    if (blank == "MODE") return Translate(word, kModes);
    if (blank == "NEED") return Translate(word, kNeeds);
    if (blank == "PERCENT") return ReadShare(word);
    // The result is a map with fields of its own, where the other blanks give a single value.
    if (blank == "TARGET" || blank == "GOAL") return ReadTarget(word, names);
    if (blank == "EVENT" || blank == "WATCHED") RequireKnown(word, names.events, "an event");
    if (blank == "EVENTS") RequireKnown(word, names.groups, "a group of events");
    if (blank == "REGION" || blank == "AREA") RequireKnown(word, names.regions, "a region");
    if (blank == "PROP") RequireKnown(word, names.props, "a prop");
    return word;
}

bool IsBlank(std::string_view word) {
    // The first letter alone decides. The cast is needed because isupper is undefined for negative
    // values, which a plain char may hold.
    return std::isupper(static_cast<unsigned char>(word.front()));
}

// Returns the first form with the same number of words in which each plain word is equal; a blank
// accepts whatever stands in its place. The reference stays valid because the forms lie in
// constant tables.
const Form& FindForm(const Node& phrase, std::span<const Form> forms) {
    const std::vector<std::string_view> words = Split(phrase.AsString());
    std::string akin;
    for (const Form& form : forms) {
        const std::vector<std::string_view> wanted = Split(form.words);
        const auto fits = [](std::string_view want, std::string_view word) {
            return IsBlank(want) || want == word;
        };
        if (std::ranges::equal(wanted, words, fits)) return form;
        // Collects the forms that open with the same word, to make the error useful: "count a" is
        // answered with 'count NAME OP N' or 'count NAME OP count OTHER'. An empty phrase has no
        // first word, and gets the general text.
        if (!words.empty() && wanted.front() == words.front())
            akin += fmt::format("{}'{}'", akin.empty() ? "" : " or ", form.words);
    }
    phrase.Expected(akin.empty() ? "one of the phrases of docs/content/events.md" : akin);
}

// "item wood >= 5" fits "item ITEM OP N" and gives type HasItem, value_data wood, oper
// GreaterEqual and value_int 5.
Node Parse(const Node& phrase, std::span<const Form> forms, const char* type_field, const StoryNames& names) {
    const Form& form = FindForm(phrase, forms);
    const auto scalar = [&](std::string_view text) { return phrase.MakeScalar(std::string(text)); };
    Node fields = phrase.MakeMap();
    fields.Set(type_field, scalar(form.type));

    // Names and values alternate, so the text must hold an even number of words, and no value may
    // contain a space.
    const std::vector<std::string_view> fixed = Split(form.fixed);
    for (std::size_t at = 0; at < fixed.size(); at += 2)
        fields.Set(std::string(fixed[at]), scalar(fixed[at + 1]));

    // FindForm has matched the two lists, so they are equally long and one index serves both.
    const std::vector<std::string_view> wanted = Split(form.words);
    const std::vector<std::string_view> words = Split(phrase.AsString());
    for (std::size_t at = 0; at < wanted.size(); ++at) {
        if (IsBlank(wanted[at]))
            fields.Set(std::string(LookUp(kBlanks, wanted[at])), Fill(wanted[at], scalar(words[at]), names));
    }
    return fields;
}

}  // namespace

// The type of a trigger goes into trigger_type, whereas conditions and effects keep theirs in
// "type".
Node Trigger(const Node& phrase, const StoryNames& names) {
    return Parse(phrase, kTriggers, "trigger_type", names);
}

// A leading "not " is cut off and the rest is read as an ordinary condition: "not quest Q active"
// gives type QuestActive with oper2 IsFalse.
Node Condition(const Node& phrase, const StoryNames& names) {
    constexpr std::string_view kNot = "not ";
    if (!phrase.AsString().starts_with(kNot)) return Parse(phrase, kConditions, "type", names);

    Node fields = Parse(phrase.MakeScalar(phrase.AsString().substr(kNot.size())), kConditions, "type", names);
    // Refuses "not" wherever the form sets an operator, typed or fixed. "not day > 3" has to be
    // written "day <= 3", and "chance" is refused too, because its fixed fields include oper Less.
    if (fields.Find("oper")) phrase.Expected("the opposite comparison instead of 'not'");
    fields.Set("oper2", phrase.MakeScalar("IsFalse"));
    return fields;
}

Node Effect(const Node& phrase, const StoryNames& names) {
    return Parse(phrase, kEffects, "type", names);
}

// Returns quietly for a known name. Otherwise the description is put into the error, so "a region"
// becomes "the name of a region".
void RequireKnown(const Node& name, const StoryNames::Set& known, std::string_view what) {
    if (!known.contains(name.AsString())) name.Expected(fmt::format("the name of {}", what));
}

}  // namespace Marrowvale::Phrases
