#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/ref.h"

namespace Marrowvale {

class Component;
class SceneObject;
class Widget;
struct LocalText;

/// Picks out widgets by what they show, the way one player would tell another.
///
///     {"Buy", "购买"}
///     Label::Icon("items/wood")
///     Label("Buy", "购买").Beside({"Wood", "木材"}).In(*ShopPanel::Get())
class Label {
public:
    /// The whole text, in the language of the run.
    Label(std::string_view en, std::string_view zh);
    Label(const LocalText& text);
    /// A text that is the same in both languages, or already in the current one.
    static Label Exactly(std::string text);
    static Label Containing(std::string_view en, std::string_view zh);
    static Label Containing(std::string text);
    static Label Icon(std::string sprite);

    Label In(SceneObject& window) const;
    Label In(const Component& window) const;
    /// Those in the same row or card as `neighbour`.
    Label Beside(Label neighbour) const;
    /// Counted from 0 in drawing order.
    Label Nth(int index) const;

    /// The widgets that match now, in drawing order.
    std::vector<Widget*> Find() const;
    std::string Describe() const;

private:
    enum class Kind { WholeText, PartOfText, Sprite };

    Label(Kind kind, std::string content);

    std::vector<Widget*> FindWithin(const SceneObject* window) const;

    Kind kind;
    std::string content;
    std::optional<Ref<SceneObject>> within;
    std::shared_ptr<const Label> beside;
    std::optional<int> nth;
};

}  // namespace Marrowvale
