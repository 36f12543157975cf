// Loads and validates everything in the data folder, and lists each mistake with its file and line.

#include <fmt/core.h>

#include <functional>
#include <set>
#include <vector>

#include "app/content_proofs.h"
#include "app/registration.h"
#include "platform/anim/animation_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/model/model.h"
#include "platform/resource/preload_queue.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/ui/ui_check.h"

namespace Marrowvale {
namespace {

std::set<std::string> mistakes;

/// Notes a mistake and goes on, so that one run shows as many as it can.
void Check(const std::function<void()>& check) {
    try {
        check();
    } catch (const ContentError& error) {
        mistakes.insert(error.what());
    }
}

void CheckTemplates() {
    // A base is checked through its heirs, and only reading them all tells which are bases.
    std::vector<Template*> unfinished;
    for (Template* source : Template::All()) {
        try {
            source->Blueprint();
        } catch (const ContentError&) {
            unfinished.push_back(source);
        }
    }
    // Yet even a base that nothing uses must name bases that exist and that never lead back to it.
    for (Template* source : unfinished) Check([=] { source->CheckInheritance(); });
    for (Template* source : Template::All()) {
        const bool is_part = source->IsBase() || source->AssetName().starts_with("ui/kit/");
        if (!is_part) PreloadQueue::Add(*source);
    }
    while (PreloadQueue::Size() > 0) Check(PreloadQueue::RunNext);
}

void CheckModels() {
    for (const std::string& name : AnimationController::Names())
        Check([&] { AnimationController::Find(name); });
    for (const std::string& name : Model::Names()) {
        Check([&] { Model::Get(name).Preload(); });
        const Node* controller = Resources::LibraryEntry("models", name)->Find("controller");
        Check([&] {
            if (controller && !AnimationController::Find(controller->AsString())) {
                controller->Expected("the name of an animation controller");
            }
        });
    }
}

void Prove() {
    using namespace ContentProofs;
    for (const auto proof : {MissingNames, MissingScenes, OutOfReach}) {
        Check([=] {
            for (const std::string& line : proof()) mistakes.insert(line);
        });
    }
}

void CheckAll() {
    Check([] { Resources::Definitions(); });
    Check(CheckModels);
    CheckTemplates();
    for (const std::string& problem : UiCheck::AllProblems()) mistakes.insert(problem);
    for (AudioClip* clip : AudioClip::All()) Check([=] { clip->Preload(); });
    Prove();
}

}  // namespace
}  // namespace Marrowvale

int main() {
    using namespace Marrowvale;
    RegisterClasses();
    CheckAll();
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    if (mistakes.empty()) fmt::print("The content is sound.\n");
    return mistakes.empty() ? 0 : 1;
}
