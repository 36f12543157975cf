// Draws every model, pose and icon onto labelled contact sheets.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "contact_sheet.h"
#include "platform/anim/animation_controller.h"
#include "platform/anim/animator.h"
#include "platform/model/model.h"
#include "platform/render/renderer.h"
#include "platform/resource/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr int kIconCell = 120;
constexpr int kIconSize = 96;
constexpr Color kSampleDye = Color::Hex(0x3C78C8);

struct Options {
    std::string out;
    std::vector<std::string> only;
    int size = 320;
    int frames = 1;
    float yaw = Portrait{}.yaw;
    float pitch = Portrait{}.pitch;
    bool views = false;
    bool no_poses = false;
};

class Gallery {
public:
    // Poses get cells three fifths as wide as models, so at the default size of 320 they are 192
    // pixels, ten to a row rather than six.
    explicit Gallery(const Options& options)
        : options(options),
          models(options.out + "/models", options.size),
          poses(options.out + "/poses", options.size * 3 / 5),
          icons(options.out + "/icons", kIconCell) {}

    bool Draw() {
        for (const Node& entry : Resources::Library("models").AsMap()) {
            // An entry whose name starts with an underscore is drawn only when --only picks it by
            // its own name. Matching its file is not enough, so asking for a file gives its whole
            // models without their parts.
            const bool is_part = entry.Key().starts_with('_');
            if (!entry.Find("parts") || (is_part && options.only.empty())) continue;
            if (IsWanted(entry.Key()) || (!is_part && IsWanted(entry.Where())))
                AddModel(Model::Get(entry.Key()));
        }
        for (const std::string& name : Sprite::List()) {
            if (IsWanted("icons/" + name))
                icons.Add(Sprite::Find(name)->Rasterize(kIconSize, kIconSize), name);
        }
        if (!matched) fmt::print(stderr, "No model or icon matches.\n");
        // An array, so that all three sheets write their last page even if an earlier one has
        // failed; joining the calls with && would stop at the first failure.
        const bool written[] = {models.Finish(), poses.Finish(), icons.Finish()};
        return matched && std::ranges::count(written, false) == 0;
    }

private:
    // Also records in `matched` that something was picked, so ask only about entries that will be
    // drawn if the answer is true. With no --only texts every name is wanted.
    bool IsWanted(std::string_view name) {
        const auto within = [&](const std::string& text) { return name.find(text) != name.npos; };
        const bool wanted = options.only.empty() || std::ranges::any_of(options.only, within);
        matched |= wanted;
        return wanted;
    }

    void AddModel(Model& model) {
        const std::string& name = model.AssetName();
        Animator& animator = Scene::Create(name).AddComponent<Animator>();
        animator.SetController(AnimationController::Find(model.ControllerName()));
        const Portrait front{.yaw = options.yaw, .pitch = options.pitch, .bones = animator.Pose(model)};
        // Three indices make a triangle, so a mesh of 3600 indices is labelled 1200.
        Add(models, model, front,
            fmt::format("{}  {} / {}", name, model.GetMesh().indices.size() / 3,
                        model.GetMesh(MeshDetail::Coarse).indices.size() / 3));
        if (options.views) {
            const Vector3 size = model.GetBounds().Size();
            Add(models, model, {.yaw = options.yaw + 180, .bones = front.bones}, "from behind");
            Add(models, model, {.yaw = -20, .pitch = 50, .bones = front.bones},
                fmt::format("{:.1f} x {:.1f} x {:.1f}", size.x, size.y, size.z));
            Add(models, model, {.pitch = 50, .bones = front.bones, .coarse = true}, "coarse");
            // These suffixed models are drawn only where there is no controller, with the bones
            // and angles of the front view.
            for (const char* stage : {"@12", "@35", "@65"}) {
                if (!animator.Controller()) Add(models, Model::Get(name + stage), front, name + stage);
            }
        }
        if (animator.Controller() && !options.no_poses) AddPoses(model, animator);
    }

    void AddPoses(Model& model, Animator& animator) {
        for (const std::size_t layer : {AnimationController::kBody, AnimationController::kOverlay}) {
            for (const AnimationState& state : animator.Controller()->States(layer)) {
                for (int frame = 0; frame < options.frames; ++frame) {
                    // The shares stop short of 1: four frames show 0, 0.25, 0.5 and 0.75. A single
                    // frame would always show the start, so TellingMoment picks its place instead.
                    const float share = static_cast<float>(frame) / static_cast<float>(options.frames);
                    // One animator serves all the pictures of a model, so it is restarted before
                    // each state is played.
                    animator.Restart();
                    animator.Play(state.name, options.frames > 1 ? share : TellingMoment(state));
                    Add(poses, model, {.yaw = options.yaw + 25, .pitch = 12, .bones = animator.Pose(model)},
                        model.AssetName() + ": " + state.name);
                }
            }
        }
    }

    // A share of the state's length: the end for a state that holds, else its first event, or 0.45
    // if it has none. An event at 0.6 seconds in a state of 1.5 gives 0.4.
    static float TellingMoment(const AnimationState& state) {
        if (state.hold) return 1;
        return state.events.empty() ? 0.45f : state.events.front().time / state.length;
    }

    // Takes the portrait by value and sets its size and dye here, so that callers give only
    // angles, bones and detail. The picture is square and fills its cell.
    void Add(ContactSheet& sheet, Model& model, Portrait portrait, const std::string& label) {
        portrait.width = portrait.height = sheet.CellSize();
        portrait.dye = kSampleDye;
        sheet.Add(renderer.DrawPortrait(model, portrait), label);
    }

    const Options& options;
    // Members are built from top to bottom, so the window is open before the renderer is made and
    // closes after it is gone.
    std::unique_ptr<Window> window = Window::OpenOffscreen();
    Renderer renderer;
    ContactSheet models;
    ContactSheet poses;
    ContactSheet icons;
    bool matched = false;
};

}  // namespace
}  // namespace Marrowvale

int main(int argc, char** argv) {
    using namespace Marrowvale;
    Options options;
    CLI::App app("Draws the models and icons onto contact sheets. Labels give fine / coarse triangles.");
    app.add_option("--out", options.out, "The folder to write to")->required();
    app.add_option("--only", options.only, "Only those with one of these texts in their name or file");
    app.add_option("--size", options.size, "The size of a model's picture")->check(CLI::Range(64, 1200));
    app.add_option("--frames", options.frames, "Pictures of each animation state")->check(CLI::Range(1, 20));
    app.add_option("--yaw", options.yaw, "Degrees round from the front");
    app.add_option("--pitch", options.pitch, "Degrees looking down");
    app.add_flag("--views", options.views, "Also from behind and above, and under construction");
    app.add_flag("--no-poses", options.no_poses, "Leave out the animation states");
    CLI11_PARSE(app, argc, argv);
    try {
        std::filesystem::create_directories(options.out);
        const bool drawn = Gallery(options).Draw();
        Scene::Clear();
        return drawn ? 0 : 1;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
