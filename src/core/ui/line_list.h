#pragma once

#include <span>
#include <vector>

#include "platform/scene/scene.h"

namespace Marrowvale {

/// Adds copies of `model` under `parent` until `list` holds the `Part` of at least `count`.
template <class Part>
void GrowList(std::vector<Ref<Part>>& list, std::size_t count, SceneObject& model, SceneObject& parent) {
    while (list.size() < count) list.emplace_back(Scene::Duplicate(model, parent).GetComponent<Part>());
}

/// The lines of an overview. Content gives at least one, and the list makes more like it as the colony grows,
/// so a small colony does not pay for the lines of a large one.
template <class Line>
class LineList {
public:
    void Collect(SceneObject& parent) {
        content = &parent;
        for (Line* line : parent.GetComponentsInChildren<Line>(Inactive::Include)) lines.emplace_back(line);
    }

    /// Gives each entry a line, in order, and hides the rest.
    template <class Entries>
    void Fill(const Entries& entries) {
        GrowList(lines, entries.size(), lines[0]->Object(), *content);
        used = 0;
        for (const auto& entry : entries) lines[used++]->SetLine(entry);
        for (std::size_t i = used; i < lines.size(); ++i) lines[i]->Hide();
    }

    /// Those filled last time.
    std::span<const Ref<Line>> Used() const { return {lines.data(), used}; }

private:
    Ref<SceneObject> content;
    std::vector<Ref<Line>> lines;
    std::size_t used = 0;
};

}  // namespace Marrowvale
