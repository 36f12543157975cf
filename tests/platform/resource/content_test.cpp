/*
 * Checks how YAML becomes definitions, templates and scene objects: inheritance, merging,
 * references, the wiring of signals, and the errors for mistakes. Small classes made for the
 * tests, Clay and Pot, list their fields in Describe, and the fixture registers them and defines a
 * few clays. Tests add content as text through Define and Resources::Provide, then load it or
 * spawn it. The later ones cover reading ahead, stopping half way, mistakes that are remembered,
 * and content that is very long or would grow out of proportion.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "platform/base/stop_request.h"
#include "platform/input/screen.h"
#include "platform/resource/classes.h"
#include "platform/resource/fields.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have a gap, so an enum read by its position in the list instead of by name would come
// out wrong.
enum class Glaze { Plain = 0, Lustre = 25 };

// A definition that can point to another, which lets the tests build references in a circle. Weigh
// is offered as an operation so that a signal can reach a definition as well as a component.
struct Clay : Definition {
    void Describe(Fields& fields) override {
        fields("weight", weight);
        fields("mixed_with", mixed_with);
        fields.Operation("Weigh", this, &Clay::Weigh);
    }
    void Weigh(int value) { weight = value; }

    int weight = 1;
    Clay* mixed_with = nullptr;
};

// Adds nothing but a class of its own: it is loaded along with the clays, yet may hold a name that
// Clay uses too.
struct FineClay : Clay {};

// Has a field of each kind the tests need: number, enum, colour, text in several languages,
// definition, template, references to objects in the scene, and a signal.
struct Pot : Component {
    void Describe(Fields& fields) override {
        // The base goes first, and the error messages show that order: 'enabled' is listed before
        // 'size', and SetEnabled before Grow.
        Component::Describe(fields);
        fields("size", size);
        fields("glaze", glaze);
        fields("color", color);
        fields("label", label);
        fields("clay", clay);
        fields("shards", shards);
        fields("lid", lid);
        fields("nested", nested);
        fields("onFill", onFill);
        // Must come after `size` has been read, as it judges the value now in the member.
        fields.Check(size >= 0, "size", "a size of 0 or more");
        fields.Operation("Grow", this, &Pot::Grow);
    }
    void Grow(int amount) { size += amount; }

    int size = 0;
    Glaze glaze = Glaze::Plain;
    Color color;
    LocalText label;
    Clay* clay = nullptr;
    Template* shards = nullptr;
    Ref<Pot> lid;
    std::vector<Ref<Pot>> nested;
    Signal<int> onFill;
};

class ContentTest : public SceneFixture {
protected:
    ContentTest() {
        Classes::Register<Clay>();
        Classes::Register<FineClay>();
        Classes::Register<Pot>();
        // Lets templates write pot_size directly in an object in place of a Pot with a size.
        Template::AddShorthand("pot_size", "Pot", "size");
        // The leading underscore marks a base that is not loaded by itself. There are two entries
        // named white, one in each class, so a reference to white needs its class, while red can
        // stand alone.
        Define(R"(
Clay:
  _heavy: {weight: 9}
  red: {extends: _heavy, mixed_with: "FineClay:white"}
  white: {mixed_with: red}
FineClay:
  white: {weight: 2}
)");
    }

    // The result is dereferenced unchecked, so the path has to lead to an object that has a Pot.
    static Pot& PotAt(const SceneObject& root, std::string_view path) {
        return *root.FindChild(path)->GetComponent<Pot>();
    }
};

TEST_F(ContentTest, DefinitionsInheritAndReferToEachOther) {
    const std::vector<Clay*> clays = Resources::LoadAll<Clay>();
    // Red, white and the fine white: the base _heavy is not among them, though red takes its
    // weight of 9 from it. Red and white also refer to each other, so a reference must work before
    // its target is complete.
    ASSERT_EQ(clays.size(), 3u);
    EXPECT_EQ(clays[0]->weight, 9);
    EXPECT_EQ(clays[0]->mixed_with, clays[2]);
    EXPECT_EQ(clays[1]->mixed_with, clays[0]);
}

TEST_F(ContentTest, TemplatesMergeWithTheirBases) {
    Resources::Provide("templates/jar.yaml", R"(
with: {size: 1, word: jar}
Pot: {size: $size, glaze: Lustre, lid: Lid, label: {en: "A ${word}", zh: 罐}}
children: {Lid: {Pot: {size: 2, color: "#FF000080"}}, Handle: {}}
)");
    const SceneObject& shelf = Spawn(R"(
with: {size: 7}
Pot: {nested: Row/*}
children:
  Big: {extends: jar, with: {size: $size, word: vat}, children: {Lid: {pot_size: 3}, Handle: none}}
  Row: {children: {Cup: {count: 3, pot_size: $index}}}
)");
    const Pot& big = PotAt(shelf, "Big");
    // The shelf's 7 is handed to Big through its own `with` and replaces the jar's default of 1.
    // In the same way `word` becomes vat inside the inherited label.
    EXPECT_EQ(big.size, 7);
    EXPECT_EQ(big.glaze, Glaze::Lustre);
    EXPECT_EQ(big.label.en, "A vat");
    // The child sets just the size, so the colour still comes from the jar's lid. Its last two
    // digits, 80, are 128 of 255.
    EXPECT_EQ(big.lid->size, 3);
    EXPECT_EQ(big.lid->color, Color::Red().WithAlpha(128 / 255.0f));
    // Writing none for an inherited child takes it out.
    EXPECT_EQ(shelf.FindChild("Handle"), nullptr);
    ASSERT_EQ(shelf.GetComponent<Pot>()->nested.size(), 3u);
    // The index of copies starts at 0, so the third cup has size 2.
    EXPECT_EQ(shelf.GetComponent<Pot>()->nested[2]->size, 2);
}

TEST_F(ContentTest, SignalsAreWiredToComponentsObjectsAndDefinitions) {
    // The raw string needs its own delimiter, because the text contains a closing bracket followed
    // by a quote, which would end a plain one.
    const SceneObject& root = Spawn(R"yaml(
children:
  Other: {Pot: {}}
  Tap: {Pot: {onFill: [Pot.Grow(10), "Other:Pot.Grow", "red:Clay.Weigh", "Other:SceneObject.SetActive(false)"]}}
)yaml");
    // An argument in brackets is fixed and wins over the one emitted: Tap grows by 10, while Other
    // and the clay receive the 4.
    PotAt(root, "Tap").onFill.Emit(4);
    EXPECT_EQ(PotAt(root, "Tap").size, 10);
    EXPECT_EQ(PotAt(root, "Other").size, 4);
    EXPECT_EQ(Resources::LoadAll<Clay>()[0]->weight, 4);
    EXPECT_FALSE(root.FindChild("Other")->IsActive());
}

TEST_F(ContentTest, ADuplicateHasItsOwnPartsAndSharesItsSurroundings) {
    SceneObject& list = Spawn(
        "children: {Title: {Pot: {}}, Line: {active: false, Pot: {lid: Lid, nested: [Title]}, children: "
        "{Lid: {Pot: {}}}}}");
    const SceneObject& copy = Scene::Duplicate(*list.FindChild("Line"), list);
    // The line serves as an inactive pattern, and its copy is active from the start.
    EXPECT_TRUE(copy.IsActive());
    // The lid lies within what is copied, so the copy refers to its own. The title lies outside,
    // so both lines refer to the same one.
    EXPECT_EQ(copy.GetComponent<Pot>()->lid, &PotAt(copy, "Lid"));
    EXPECT_EQ(copy.GetComponent<Pot>()->nested[0], &PotAt(list, "Title"));
}

TEST_F(ContentTest, MistakesAreReportedWithFileLineAndExpectation) {
    Resources::Provide("templates/loop.yaml", "\nchildren: {Again: {extends: loop}}");
    // For the copies, 100 times 11 would make 1100 objects. The bound of 10 leaves 1000 in all, so
    // nested counts are limited by their product and not one by one.
    const std::pair<std::string, const char*> cases[] = {
        {"Pott: {}", "expected a class of components"},
        {"Pot: {sise: 1}", "unknown field 'sise'; expected one of: enabled, size"},
        {"positon: [0, 0, 0]", "unknown field 'positon'"},
        {"Pot: {size: 1.5}", "size: expected a whole number"},
        {"Pot: {size: -1}", "size: expected a size of 0 or more"},
        {"Pot: {size: 1, size: 2}", "'size' is written twice"},
        {"Pot: {size: }", "expected a value for 'size'"},
        {"Pot: {size: $missing}", "expected a 'with' that gives 'missing'"},
        {"Pot: {glaze: Gold}", "glaze: expected one of Plain, Lustre"},
        {"Pot: {color: '#12345G'}", "color: expected a colour"},
        {"Pot: {label: {en: Jar}}", "expected an entry 'zh'"},
        {"Pot: {clay: _heavy}", "clay: expected the name of a definition of class Clay"},
        {"Pot: {clay: white}", "clay: expected 'Class:name'"},
        {"Pot: {shards: nowhere}", "shards: expected the name of an existing Template"},
        {"Pot: {lid: Lid}", "lid: expected the name of an object"},
        {"Pot: {onFill: Pot.Shrink}", "onFill: expected one of the operations SetEnabled, Grow"},
        {"Pot: {onFill: Pot.SetEnabled}", "onFill: expected an argument in brackets"},
        {"children: {A: {count: 100, children: {B: {count: 11}}}}", "count: expected 0 to 10 copies"},
        {"Pot: {size: 1]", "illegal flow end"},
        {"extends: loop", "extends: expected a template that does not contain or extend this one"},
    };
    for (const auto& [yaml, complaint] : cases) {
        const std::string text = "name: broken\n" + yaml;
        EXPECT_THAT([&] { Spawn(text); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string(".yaml:2: ") + complaint)));
    }
    // A spawn that fails part of the way must not leave objects in the scene.
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ContentTest, FilesReadAheadAreGivenOutOnceAndTheirMistakesOnThisThread) {
    Resources::Provide("jars/amphora.yaml", "amphora: {handles: 2}");
    Resources::Provide("jars/flask.yaml", "flask: {extends: amphora, neck: long}");
    Resources::Provide("lamps/oil.yaml", "oil: {wick: 1");
    {
        const Resources::ReadingAhead reading({"jars"});
        // Newer than what is being read.
        Resources::Provide("jars/flask.yaml", "flask: {extends: amphora, neck: short}");
        const Node& jars = Resources::Library("jars");
        // The flask takes its handles from a definition in another file of the same folder.
        EXPECT_EQ(jars.Require("flask").Require("handles").AsInt(), 2);
        EXPECT_EQ(jars.Require("flask").Require("neck").AsString(), "short");
        EXPECT_EQ(Resources::Document("jars/amphora.yaml").Require("amphora").Require("handles").AsInt(), 2);
    }
    {
        const Resources::ReadingAhead reading({"lamps"});
        // The file asked for is sound; the mistake belongs to the one read ahead. It comes out at
        // the next request, on the thread that asks.
        EXPECT_THAT([] { Resources::Document("jars/flask.yaml"); },
                    ThrowsMessage<ContentError>(HasSubstr("data/lamps/oil.yaml:1")));
    }
    // Nobody asks for this one before the reset, which drops it with its mistake.
    const Resources::ReadingAhead unasked({"lamps"});
}

TEST_F(ContentTest, DefinitionsThatExtendEachOtherAreRefused) {
    // Also mere bases that nothing uses.
    for (const char* yaml :
         {"Clay: {a: {extends: b}, b: {extends: a}}", "Clay: {_a: {extends: _b}, _b: {extends: _a}}"}) {
        // In the second text both entries are bases, which are not loaded by themselves, so their
        // circle has to be looked for on purpose.
        Define(yaml);
        EXPECT_THAT([] { Resources::Definitions(); },
                    ThrowsMessage<ContentError>(HasSubstr("does not extend this entry")));
    }
}

TEST_F(ContentTest, TheInheritanceOfAnUnusedTemplateIsChecked) {
    // The two templates extend each other, and nothing spawns either of them.
    Resources::Provide("templates/pots/odd.yaml", "extends: pots/even\nPot: {size: $size}");
    Resources::Provide("templates/pots/even.yaml", "extends: pots/odd");
    Resources::Provide("templates/pots/part.yaml", "Pot: {size: $size}");
    EXPECT_THAT([] { Template::Get("pots/odd").CheckInheritance(); },
                ThrowsMessage<ContentError>(HasSubstr("does not contain or extend this one")));
    // A base that is not complete by itself is no mistake.
    Template::Get("pots/part").CheckInheritance();
    // The full blueprint does need a value for $size, so what passes as a base fails when it is
    // asked for by itself.
    EXPECT_THROW(Template::Get("pots/part").Blueprint(), ContentError);
}

/// Many keys in one map: each is found, and a repeat of any, however far back, is refused.
std::string ManyClays(int count) {
    std::string yaml = "Clay:\n";
    for (int index = 0; index < count; ++index)
        yaml += fmt::format("  clay{}: {{weight: {}}}\n", index, index);
    return yaml;
}

TEST_F(ContentTest, AFileOfManyDefinitionsIsReadWhole) {
    constexpr int kMany = 5000;
    Define(ManyClays(kMany));
    const std::vector<Definition*> all = Resources::Definitions();
    // Adding 0u makes both sides unsigned, which avoids a warning about comparing different signs.
    ASSERT_EQ(all.size(), kMany + 0u);
    EXPECT_EQ(all.back()->AssetName(), fmt::format("clay{}", kMany - 1));
    EXPECT_EQ(dynamic_cast<Clay&>(*Resources::DefinitionsNamed("clay4321").at(0)).weight, 4321);

    for (const int repeated : {0, 20, kMany - 2}) {
        const std::string yaml = ManyClays(kMany) + fmt::format("  clay{}: {{}}\n", repeated);
        EXPECT_THAT([&] { Node::Parse(yaml, "many.yaml"); },
                    ThrowsMessage<ContentError>(HasSubstr(
                        fmt::format("many.yaml:{}: 'clay{}' is written twice", kMany + 2, repeated))));
    }
}

/// Each base extends the next, so that the first needs all that follow; a closed chain leads back to its
/// start.
std::string ChainOfClays(int length, bool closed) {
    // With a length of 2 the chain runs first, _clay0, _clay1, _clay2, and the last either gives
    // the weight or goes back to _clay0.
    std::string yaml = "Clay:\n  first: {extends: _clay0}\n";
    for (int index = 0; index < length; ++index)
        yaml += fmt::format("  _clay{}: {{extends: _clay{}}}\n", index, index + 1);
    return yaml + fmt::format("  _clay{}: {}\n", length, closed ? "{extends: _clay0}" : "{weight: 7}");
}

TEST_F(ContentTest, ALongChainOfBasesIsReadInTimeToItsLength) {
    // Long enough that work growing with the square of the length, or one nested call for each
    // base, would make itself felt.
    constexpr int kLong = 50'000;
    Define(ChainOfClays(kLong, true));
    EXPECT_THAT([] { Resources::Definitions(); },
                ThrowsMessage<ContentError>(HasSubstr("does not extend this entry")));
    Define(ChainOfClays(kLong, false));
    // The weight is written in the last base alone, so the value 7 has passed down the whole
    // chain.
    EXPECT_EQ(dynamic_cast<Clay&>(*Resources::DefinitionsNamed("first").at(0)).weight, 7);
}

TEST_F(ContentTest, ALongChainOfTemplatesIsReadWithoutRunningOutOfStack) {
    constexpr int kLong = 30'000;
    for (int index = 0; index < kLong; ++index) {
        // The templates are separate files, each extending the next; the last one, at index 29999,
        // holds the Pot.
        Resources::Provide(
            fmt::format("templates/chain/{}.yaml", index),
            index + 1 < kLong ? fmt::format("extends: chain/{}", index + 1) : "Pot: {size: 4}");
    }
    Resources::Provide("templates/broken.yaml", "extends: chain/0\nchildren: {A: {extends: nowhere}}");
    EXPECT_EQ(Template::Get("chain/0").Blueprint().Require("Pot").Require("size").AsInt(), 4);
    EXPECT_THAT(
        [] { Template::Get("broken").Blueprint(); },
        ThrowsMessage<ContentError>(HasSubstr("broken.yaml:2: extends: expected the name of a template")));
}

TEST_F(ContentTest, AMistakeStandsUntilTheContentChanges) {
    Define("Clay: {a: {weight: heavy}}");
    // The second request must fail like the first: a failed load must not count as done and give
    // back an empty or partial result.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_THAT([] { Resources::DefinitionsNamed("a"); },
                    ThrowsMessage<ContentError>(HasSubstr("defined.yaml:1: weight: expected")));
    }
    Define("Clay: {a: {weight: 3}}");
    EXPECT_EQ(dynamic_cast<Clay&>(*Resources::DefinitionsNamed("a").at(0)).weight, 3);
}

/// The mistake that `read` throws, or null.
std::exception_ptr MistakeOf(const std::function<void()>& read) {
    try {
        // Other kinds of exception pass through and fail the test that called.
        read();
    } catch (const ContentError&) {
        return std::current_exception();
    }
    return nullptr;
}

// However often a file with a mistake is asked for, by itself or with its folder, it is parsed once: each
// asker is given the one mistake, until the file changes.
TEST_F(ContentTest, AFileWithAMistakeIsParsedOnceUntilItChanges) {
    Resources::Provide("jars/amphora.yaml", "amphora: {handles: 2}");
    Resources::Provide("jars/cracked.yaml", "cracked: {handles: 2");
    const std::exception_ptr mistake = MistakeOf([] { Resources::Document("jars/cracked.yaml"); });
    ASSERT_TRUE(mistake);
    // Equal pointers refer to the same exception object. A second parse would have thrown a new
    // one, even with the same text.
    EXPECT_EQ(MistakeOf([] { Resources::Library("jars"); }), mistake);
    EXPECT_EQ(MistakeOf([] { Resources::Document("jars/cracked.yaml"); }), mistake);

    // New text for the file discards the remembered mistake, and the folder can be read again.
    Resources::Provide("jars/cracked.yaml", "cracked: {handles: 3}");
    EXPECT_EQ(Resources::Library("jars").Require("cracked").Require("handles").AsInt(), 3);
}

TEST_F(ContentTest, ARequestToEndStopsTheReading) {
    Define(ManyClays(100));
    Resources::Provide("jars/amphora.yaml", "amphora: {handles: 2}");
    Resources::Provide("templates/vase.yaml", "extends: jar");
    Resources::Provide("templates/jar.yaml", "Pot: {size: 2}");
    // Raised before anything is read, so the requests below meet it while they still have work to
    // do.
    StopRequest::Raise();
    EXPECT_TRUE(Application::IsQuitting());
    // What was given up half way is not taken for done when asked again.
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_THROW(Resources::Definitions(), Stopped);
        EXPECT_THROW(Template::Get("vase").Blueprint(), Stopped);
    }
    {
        const Resources::ReadingAhead reading({"jars"});
        EXPECT_THROW(Resources::Library("jars"), Stopped);
    }
}

/// `levels` values, each written ten times in the next: as a text, or as a list.
std::string ValuesOfValues(int levels, bool as_text) {
    std::string yaml = "with:\n  a0: xxxxxxxxxx\n";
    for (int level = 1; level <= levels; ++level) {
        std::string uses;
        for (int use = 0; use < 10; ++use) {
            // In braces the value is put into a longer text; as a bare $ it is an item of the
            // list, and so needs commas between.
            uses += as_text ? fmt::format("${{a{}}}", level - 1)
                            : fmt::format("{}$a{}", use ? ", " : "", level - 1);
        }
        yaml +=
            as_text ? fmt::format("  a{}: \"{}\"\n", level, uses) : fmt::format("  a{}: [{}]\n", level, uses);
    }
    return yaml + fmt::format("Pot: {{label: {{en: \"${{a{}}}\", zh: $a{}}}}}\n", levels, levels);
}

/// Bases that each add to the one before, so that together they would hold the square of what is written.
std::string GrowingChain(std::string_view block, int length) {
    std::string yaml = fmt::format("{}\n", block);
    for (int index = 0; index < length; ++index) {
        // Link n inherits the n keys before it and adds one. Merged in full, 2000 links would hold
        // 2000 * 2001 / 2, about two million keys, from 2000 short lines. With an empty block the
        // links themselves are the top level of the file.
        yaml += fmt::format("  _link{}: {{{}mixed: {{key{}: 1}}}}\n", index,
                            index ? fmt::format("extends: _link{}, ", index - 1) : "", index);
    }
    return yaml;
}

TEST_F(ContentTest, ContentThatWouldGrowFarBeyondWhatIsWrittenIsRefusedShortly) {
    Define(GrowingChain("Clay:", 2000));
    Resources::Provide("jars/chain.yaml", GrowingChain("", 2000));
    Resources::Provide("templates/words.yaml", ValuesOfValues(6, true));
    Resources::Provide("templates/lists.yaml", ValuesOfValues(6, false));
    // Ten thousand digits make a short file but a long value, which the message may quote only in
    // part.
    Resources::Provide("templates/long.yaml", fmt::format("Pot: {{size: {}}}", std::string(10'000, '9')));
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Resources::Definitions(); }, "defined.yaml:"},
        {[] { Resources::Library("jars"); }, "jars/chain.yaml:"},
        {[] { Template::Get("words").Blueprint(); }, "words.yaml:6: expected a text of at most 65536 bytes"},
        {[] { Template::Get("lists").Blueprint(); },
         "lists.yaml:3: expected values and copies that make less"},
        {[] { Template::Get("long").Preload(); }, "long.yaml:1: size: expected a whole number, found '999"},
    };
    for (const auto& [load, complaint] : cases) {
        try {
            load();
            // Reached if the load returns normally; without it, content that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << "nothing refused where " << complaint;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
            // The limit also covers the part that quotes the content, so a huge value cannot make
            // a huge message.
            EXPECT_LT(std::string_view(error.what()).size(), 200u);
        }
    }
}

TEST_F(ContentTest, AWideMapMergesKeyByKeyInTheOrderWritten) {
    std::string base = "base: {";
    std::string heir = "heir: {extends: base";
    for (int index = 0; index < 40; ++index) base += fmt::format("a{}: {}, ", index, index);
    // Replaces the odd keys from 39 down to 11, in reverse, so the order of the heir differs from
    // that of the base.
    for (int index = 39; index >= 10; index -= 2) heir += fmt::format(", a{}: heir", index);
    Resources::Provide("jars/wide.yaml", base + "b: {c: 1}}\n" + heir + ", b: {d: 2}, z: last}");
    const std::vector<Node>& merged = Resources::Library("jars").Require("heir").AsMap();
    // 40 numbered keys and b come from the base, and z is new. Replaced keys stay where the base
    // had them, and new ones go to the end.
    ASSERT_EQ(merged.size(), 42u);
    for (int index = 0; index < 40; ++index) {
        EXPECT_EQ(merged[index].Key(), fmt::format("a{}", index));
        EXPECT_EQ(merged[index].AsString(), index >= 10 && index % 2 ? "heir" : std::to_string(index));
    }
    // Both entries named b are maps, so they are merged too: c from the base and d from the heir.
    EXPECT_EQ(merged[40].AsMap().size(), 2u);
    EXPECT_EQ(merged[41].Key(), "z");
}

}  // namespace
}  // namespace Marrowvale
