/*
 * Turns a description of what a widget shows into the widgets that match it at this moment.
 * Narrowing a label returns a changed copy, so a label can be reused and refined without affecting
 * others. A search goes from the window to the text or sprite, then to the closest neighbours, and
 * takes the numbered match last, whatever order the label was narrowed in.
 */
#include "play/support/label.h"

#include "platform/base/language.h"
#include "platform/ui/ui_probe.h"
#include "platform/ui/widget.h"

namespace Marrowvale {
namespace {

/// How deep in the hierarchy the innermost object lies that holds both.
int Kinship(const SceneObject& one, const SceneObject& other) {
    // An icon and a text in the same row share the root, the window and the row, which makes 3. A
    // text in the next row shares only the first two, which makes 2.
    int depth = 0;
    for (const SceneObject* ancestor = &one; ancestor; ancestor = ancestor->Parent()) {
        if (other.IsWithin(*ancestor)) ++depth;
    }
    return depth;
}

std::vector<Widget*> ClosestTo(const std::vector<Widget*>& neighbours,
                               const std::vector<Widget*>& candidates) {
    std::vector<Widget*> closest;
    // Starting at 1 shuts out candidates that share no ancestor with a neighbour, so without
    // neighbours the result is empty.
    int best = 1;
    for (Widget* candidate : candidates) {
        int kinship = 0;
        for (const Widget* neighbour : neighbours) {
            kinship = std::max(kinship, Kinship(candidate->Object(), neighbour->Object()));
        }
        // A closer candidate throws out those before it, while equals stay in order: kinships of
        // 2, 3, 3 and 2 leave the two in the middle.
        if (kinship > best) closest.clear();
        if (kinship >= best) closest.push_back(candidate);
        best = std::max(best, kinship);
    }
    return closest;
}

}  // namespace

Label::Label(Kind kind, std::string content) : kind(kind), content(std::move(content)) {}
Label::Label(std::string_view en, std::string_view zh) : Label(Kind::WholeText, Localize(en, zh)) {}
Label::Label(const LocalText& text) : Label(Kind::WholeText, text.Get()) {}

Label Label::Exactly(std::string text) {
    return {Kind::WholeText, std::move(text)};
}
Label Label::Containing(std::string_view en, std::string_view zh) {
    return Containing(Localize(en, zh));
}
Label Label::Containing(std::string text) {
    return {Kind::PartOfText, std::move(text)};
}
Label Label::Icon(std::string sprite) {
    return {Kind::Sprite, std::move(sprite)};
}

Label Label::In(SceneObject& window) const {
    Label narrowed = *this;
    narrowed.within.emplace(&window);
    return narrowed;
}

Label Label::In(const Component& window) const {
    return In(window.Object());
}

Label Label::Beside(Label neighbour) const {
    Label narrowed = *this;
    // Held by pointer because a label can't contain another by value. Copies share the neighbour,
    // which is const and so can't change under them.
    narrowed.beside = std::make_shared<Label>(std::move(neighbour));
    return narrowed;
}

Label Label::Nth(int index) const {
    Label narrowed = *this;
    narrowed.nth = index;
    return narrowed;
}

std::vector<Widget*> Label::Find() const {
    return FindWithin(nullptr);
}

std::vector<Widget*> Label::FindWithin(const SceneObject* window) const {
    // A label's own window takes precedence over the one passed in. If that window is gone,
    // nothing matches, rather than the search spreading to the whole screen.
    if (within && !(window = within->Get())) return {};

    using UiProbe::Match;
    std::vector<Widget*> found =
        kind == Kind::Sprite
            ? UiProbe::FindSprite(content, window)
            : UiProbe::FindText(content, kind == Kind::WholeText ? Match::Whole : Match::Part, window);
    // The neighbour is sought in the same window, unless it names one of its own.
    if (beside) found = ClosestTo(beside->FindWithin(window), found);
    if (!nth) return found;
    // Too high a number gives an empty result, so a caller can go on waiting until enough widgets
    // have appeared.
    if (*nth >= std::ssize(found)) return {};
    return {found[static_cast<std::size_t>(*nth)]};
}

std::string Label::Describe() const {
    std::string words = (kind == Kind::Sprite ? "the icon \"" : "\"") + content + "\"";
    if (nth) words += " number " + std::to_string(*nth);
    if (beside) words += " beside " + beside->Describe();
    // Checks that the window still exists, as a label may be described after it has closed.
    if (within && *within) words += " in " + (*within)->Path();
    return words;
}

}  // namespace Marrowvale
