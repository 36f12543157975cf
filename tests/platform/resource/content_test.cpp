#include <fmt/core.h>
#include <gmock/gmock.h>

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

enum class Glaze { Plain = 0, Lustre = 25 };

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

struct FineClay : Clay {};

struct Pot : Component {
    void Describe(Fields& fields) override {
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
        Template::AddShorthand("pot_size", "Pot", "size");
        Define(R"(
Clay:
  _heavy: {weight: 9}
  red: {extends: _heavy, mixed_with: "FineClay:white"}
  white: {mixed_with: red}
FineClay:
  white: {weight: 2}
)");
    }

    static Pot& PotAt(const SceneObject& root, std::string_view path) {
        return *root.FindChild(path)->GetComponent<Pot>();
    }
};

TEST_F(ContentTest, DefinitionsInheritAndReferToEachOther) {
    const std::vector<Clay*> clays = Resources::LoadAll<Clay>();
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
    EXPECT_EQ(big.size, 7);
    EXPECT_EQ(big.glaze, Glaze::Lustre);
    EXPECT_EQ(big.label.en, "A vat");
    EXPECT_EQ(big.lid->size, 3);
    EXPECT_EQ(big.lid->color, Color::Red().WithAlpha(128 / 255.0f));
    EXPECT_EQ(shelf.FindChild("Handle"), nullptr);
    ASSERT_EQ(shelf.GetComponent<Pot>()->nested.size(), 3u);
    EXPECT_EQ(shelf.GetComponent<Pot>()->nested[2]->size, 2);
}

TEST_F(ContentTest, SignalsAreWiredToComponentsObjectsAndDefinitions) {
    const SceneObject& root = Spawn(R"yaml(
children:
  Other: {Pot: {}}
  Tap: {Pot: {onFill: [Pot.Grow(10), "Other:Pot.Grow", "red:Clay.Weigh", "Other:SceneObject.SetActive(false)"]}}
)yaml");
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
    EXPECT_TRUE(copy.IsActive());
    EXPECT_EQ(copy.GetComponent<Pot>()->lid, &PotAt(copy, "Lid"));
    EXPECT_EQ(copy.GetComponent<Pot>()->nested[0], &PotAt(list, "Title"));
}

TEST_F(ContentTest, MistakesAreReportedWithFileLineAndExpectation) {
    Resources::Provide("templates/loop.yaml", "\nchildren: {Again: {extends: loop}}");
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
        EXPECT_EQ(jars.Require("flask").Require("handles").AsInt(), 2);
        EXPECT_EQ(jars.Require("flask").Require("neck").AsString(), "short");
        EXPECT_EQ(Resources::Document("jars/amphora.yaml").Require("amphora").Require("handles").AsInt(), 2);
    }
    {
        const Resources::ReadingAhead reading({"lamps"});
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
        Define(yaml);
        EXPECT_THAT([] { Resources::Definitions(); },
                    ThrowsMessage<ContentError>(HasSubstr("does not extend this entry")));
    }
}

TEST_F(ContentTest, TheInheritanceOfAnUnusedTemplateIsChecked) {
    Resources::Provide("templates/pots/odd.yaml", "extends: pots/even\nPot: {size: $size}");
    Resources::Provide("templates/pots/even.yaml", "extends: pots/odd");
    Resources::Provide("templates/pots/part.yaml", "Pot: {size: $size}");
    EXPECT_THAT([] { Template::Get("pots/odd").CheckInheritance(); },
                ThrowsMessage<ContentError>(HasSubstr("does not contain or extend this one")));
    // A base that is not complete by itself is no mistake.
    Template::Get("pots/part").CheckInheritance();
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
    std::string yaml = "Clay:\n  first: {extends: _clay0}\n";
    for (int index = 0; index < length; ++index)
        yaml += fmt::format("  _clay{}: {{extends: _clay{}}}\n", index, index + 1);
    return yaml + fmt::format("  _clay{}: {}\n", length, closed ? "{extends: _clay0}" : "{weight: 7}");
}

TEST_F(ContentTest, ALongChainOfBasesIsReadInTimeToItsLength) {
    constexpr int kLong = 50'000;
    Define(ChainOfClays(kLong, true));
    EXPECT_THAT([] { Resources::Definitions(); },
                ThrowsMessage<ContentError>(HasSubstr("does not extend this entry")));
    Define(ChainOfClays(kLong, false));
    EXPECT_EQ(dynamic_cast<Clay&>(*Resources::DefinitionsNamed("first").at(0)).weight, 7);
}

TEST_F(ContentTest, AMistakeStandsUntilTheContentChanges) {
    Define("Clay: {a: {weight: heavy}}");
    for (int ask = 0; ask < 2; ++ask) {
        EXPECT_THAT([] { Resources::DefinitionsNamed("a"); },
                    ThrowsMessage<ContentError>(HasSubstr("defined.yaml:1: weight: expected")));
    }
    Define("Clay: {a: {weight: 3}}");
    EXPECT_EQ(dynamic_cast<Clay&>(*Resources::DefinitionsNamed("a").at(0)).weight, 3);
}

TEST_F(ContentTest, ARequestToEndStopsTheReading) {
    Define(ManyClays(100));
    Resources::Provide("jars/amphora.yaml", "amphora: {handles: 2}");
    StopRequest::Raise();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THROW(Resources::Definitions(), Stopped);
    {
        const Resources::ReadingAhead reading({"jars"});
        EXPECT_THROW(Resources::Library("jars"), Stopped);
    }
}

}  // namespace
}  // namespace Marrowvale
