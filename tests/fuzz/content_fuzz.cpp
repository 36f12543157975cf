/*
 * Feeds arbitrary text to the content loader and lets it either build a scene or refuse the text
 * with a proper message. The initializer registers two classes that cover the kinds of field; each
 * input is then cut into two templates and a file of definitions. Definitions are loaded first,
 * then template "a" is instantiated, its first child is duplicated and the preload queue is run
 * empty. The scene and the global state are cleared at the end, because all inputs share one
 * process.
 */
#include <cstdlib>

#include "platform/base/reset.h"
#include "platform/resource/classes.h"
#include "platform/resource/fields.h"
#include "platform/resource/preload_queue.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kSeparator = "\n===\n";
// The pieces of an input go to these files in this order.
constexpr const char* kFiles[] = {"templates/a.yaml", "templates/b.yaml", "Data_en/wares.yaml"};

// Between them, these classes have every kind of field.

enum class Glaze { Plain, Lustre = 5 };

struct Ware : Definition {
    void Describe(Fields& fields) override {
        fields.Text("title", title, translations);
        fields("price", price);
        // Comes after the price has been read, as it judges the value just loaded.
        fields.Check(price >= 0, "price", "no less than 0");
        // Wares may name each other or themselves, so an input can form circles of references.
        fields("made_of", made_of);
        fields("shown_as", shown_as);
        fields.Operation("Reprice", this, &Ware::Reprice);
    }
    void Reprice(int value) { price = value; }

    std::string title;
    std::vector<std::string> translations;
    int price = 0;
    std::vector<Ware*> made_of;
    Template* shown_as = nullptr;
};

struct Band {
    void Describe(Fields& fields) {
        fields.Required("color", color);
        fields("size", size);
        fields("within", within);
    }

    Color color;
    std::optional<Vector2> size;
    // Bands hold bands, which lets an input nest lists to any depth.
    std::vector<Band> within;
};

struct Jar : Component {
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("level", level);
        fields("spout", spout);
        fields("label", label);
        fields("glaze", glaze);
        fields("stands_on", stands_on);
        fields("bands", bands);
        fields("ware", ware);
        fields("shards", shards);
        fields("lid", lid);
        fields("set", set);
        fields("onFill", onFill);
        fields.Operation("Fill", this, &Jar::Fill);
        fields.Operation("Drain", this, &Jar::Drain);
    }
    void Fill(float value) { level = value; }
    void Drain() { level = 0; }

    float level = 0;
    Vector3 spout;
    LocalText label;
    Glaze glaze = Glaze::Plain;
    LayerMask stands_on;
    std::vector<Band> bands;
    Ware* ware = nullptr;
    Template* shards = nullptr;
    Ref<SceneObject> lid;
    std::vector<Ref<Jar>> set;
    Signal<float> onFill;
};

void ProvideFiles(std::string_view text) {
    for (const char* file : kFiles) {
        // Without a separator, find gives npos and the piece takes all that is left. "x\n===\ny"
        // gives "x" to the first file, "y" to the second and an empty text to the third.
        const std::size_t end = std::min(text.find(kSeparator), text.size());
        Resources::Provide(file, std::string(text.substr(0, end)));
        // The last piece has no separator after it, so the length is capped; remove_prefix beyond
        // the end is undefined.
        text.remove_prefix(std::min(end + kSeparator.size(), text.size()));
    }
}

template <class Load>
void LoadOrRefuse(Load load) {
    // Only ContentError counts as a refusal. Any other exception passes through and ends the run
    // as a failure.
    try {
        load();
    } catch (const ContentError& error) {
        // A refusal must begin with the path of a content file; one that does not say where the
        // mistake is counts as a failure too.
        if (!std::string_view(error.what()).starts_with("data/")) std::abort();
    }
}

}  // namespace
}  // namespace Marrowvale

using namespace Marrowvale;

// libFuzzer calls this once, before the first input, so the registrations serve the whole process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Classes::Register<Ware>();
    Classes::Register<Jar>();
    Template::AddShorthand("level", "Jar", "level");
    return 0;
}

/// Any two templates and a file of definitions, parted by lines of "===", either build or are refused with
/// the place of the mistake.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Resources::HideShippedDefinitions();
    ProvideFiles({reinterpret_cast<const char*>(bytes), size});
    LoadOrRefuse([] { Resources::Definitions(); });
    // Loaded apart from the definitions, so a mistake in those does not keep the templates from
    // being tried.
    LoadOrRefuse([] {
        SceneObject& built = Scene::Instantiate(Template::Get("a"));
        if (built.ChildCount() > 0) Scene::Duplicate(built.Child(0), built);
        while (PreloadQueue::RunNext()) continue;
    });
    Scene::Clear();
    ResetHook::RunAll();
    return 0;
}
