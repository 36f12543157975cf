#include "platform/ui/ui_probe.h"

#include <fmt/core.h>

#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace Marrowvale::UiProbe {
namespace {

/// What is off by no more than this many pixels is rounding.
constexpr float kTolerance = 1.5f;

const Text* TextOf(const Widget& widget) {
    const auto* text = widget.GetComponent<Text>();
    return text && text->IsEnabled() && text->color.a > 0 && !text->GetText().empty() ? text : nullptr;
}

const Image* ImageOf(const Widget& widget) {
    const auto* image = widget.GetComponent<Image>();
    return image && image->IsEnabled() && image->color.a > 0 ? image : nullptr;
}

template <class Accept>
std::vector<Widget*> FindShown(const SceneObject* within, Accept accept) {
    std::vector<Widget*> found = Ui::ShownWidgets();
    std::erase_if(found, [&](const Widget* widget) {
        return (within && !widget->Object().IsWithin(*within)) || !accept(*widget);
    });
    return found;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The scrolling lists that clip a widget, innermost first.
std::vector<const ScrollView*> ListsAround(const Widget& widget) {
    std::vector<const ScrollView*> lists;
    for (SceneObject* object = &widget.Object(); object->Parent(); object = object->Parent()) {
        if (const auto* own = object->GetComponent<Widget>(); own && own->IsPopup()) break;
        if (const auto* list = object->Parent()->GetComponent<ScrollView>()) lists.push_back(list);
    }
    return lists;
}

std::optional<Reach> ScrollingNeeded(const Widget& widget, Vector2 point) {
    std::optional<Reach> reach;
    for (const ScrollView* list : ListsAround(widget)) {
        const Rect view = list->GetWidget().GetAppearance().rect;
        if (view.Contains(point) || list->Range() == 0) continue;
        const bool lies_ahead = list->IsHorizontal() ? point.x > view.Center().x : point.y < view.Center().y;
        reach = {Reach::Result::ScrolledAway, view.Center(), lies_ahead ? -1.0f : 1.0f,
                 "is scrolled out of " + list->Object().Path()};
        point = view.Center();  // an outer list has to show this one first
    }
    return reach;
}

/// Whether `inner` reaches out of `outer`, along the axes that count.
bool SticksOut(const Rect& inner, const Rect& outer, bool across = true, bool down = true) {
    return (across && (inner.min.x < outer.min.x - kTolerance || inner.max.x > outer.max.x + kTolerance)) ||
           (down && (inner.min.y < outer.min.y - kTolerance || inner.max.y > outer.max.y + kTolerance));
}

std::string Quote(const Text& text) {
    return fmt::format("\"{}\" ({})", text.PlainText(), text.Object().Path());
}

bool IsClipped(const Text& text) {
    const Widget& widget = text.GetWidget();
    bool across = true;
    bool down = true;
    for (const ScrollView* list : ListsAround(widget)) (list->IsHorizontal() ? across : down) = false;
    // Outside a list, what can be dragged into view is not lost either.
    if (across && down && widget.Object().GetComponentInParents<DragListener>()) across = down = false;
    const Rect ink = text.InkRect();
    return text.GetParagraph().SplitsAWord() || SticksOut(ink, widget.GetAppearance().rect) ||
           SticksOut(ink, widget.GetAppearance().clip, across, down);
}

void AuditText(const Text& text, std::vector<std::string>& problems) {
    if (IsClipped(text)) problems.push_back("clipped text " + Quote(text));
    for (const Paragraph::Character& character : text.GetParagraph().Characters()) {
        if (character.glyph && character.glyph->IsMissing())
            problems.push_back(
                fmt::format("missing glyph U+{:04X} in {}", std::uint32_t{character.code}, Quote(text)));
    }
}

/// A child in the flow that found no room, and so hangs out of its row, column or window.
bool Overflows(const Widget& widget) {
    const SceneObject* above = widget.Object().Parent();
    const Widget* parent = above ? above->GetComponent<Widget>() : nullptr;
    if (!parent || widget.Floats() || widget.GetComponent<Canvas>()) return false;
    if (widget.Offset() != Vector2{} || widget.Object().Local().scale.x != 1) return false;
    const auto* list = above->GetComponent<ScrollView>();
    return SticksOut(widget.GetAppearance().rect, parent->GetAppearance().rect,
                     !list || !list->IsHorizontal(), !list || list->IsHorizontal());
}

void AuditOverlaps(const std::vector<Widget*>& widgets, std::vector<std::string>& problems) {
    struct Ink {
        const Text* text;
        Rect rect;
        std::size_t order;
    };
    std::vector<Ink> inks;
    // Words on a window in front of other words are not in their way.
    const auto is_screened = [&](const Rect& overlap, std::size_t behind, std::size_t front) {
        for (std::size_t i = behind + 1; i <= front; ++i) {
            if (ImageOf(*widgets[i]) && widgets[i]->CatchesPointer() &&
                !SticksOut(overlap, widgets[i]->GetAppearance().rect))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Text* text = TextOf(*widgets[i]);
        if (!text) continue;
        const Rect rect = text->InkRect().Intersection(widgets[i]->GetAppearance().clip);
        for (const Ink& other : inks) {
            const Rect overlap = rect.Intersection(other.rect);
            if (std::min(overlap.Width(), overlap.Height()) > kTolerance &&
                !is_screened(overlap, other.order, i))
                problems.push_back(fmt::format("{} overlaps {}", Quote(*text), Quote(*other.text)));
        }
        inks.push_back({text, rect, i});
    }
}

}  // namespace

std::vector<Widget*> FindText(std::string_view text, Match match, const SceneObject* within) {
    return FindShown(within, [&](const Widget& widget) {
        const Text* label = TextOf(widget);
        if (!label) return false;
        const std::string plain = label->PlainText();
        return match == Match::Part ? plain.find(text) != plain.npos
                                    : plain == text || Trimmed(plain) == text;
    });
}

std::vector<Widget*> FindSprite(std::string_view name, const SceneObject* within) {
    const Sprite* sprite = Sprite::Find(name);
    if (!sprite) return {};
    return FindShown(within, [&](const Widget& widget) {
        if (const Image* image = ImageOf(widget); image && image->GetSprite() == sprite) return true;
        const Text* label = TextOf(widget);
        if (!label) return false;
        const auto& characters = label->GetParagraph().Characters();
        return std::any_of(characters.begin(), characters.end(),
                           [&](auto& each) { return each.icon == sprite; });
    });
}

std::vector<std::string> ShownTexts(const SceneObject* within) {
    std::vector<std::string> texts;
    for (const Widget* widget : FindShown(within, TextOf)) texts.push_back(TextOf(*widget)->PlainText());
    return texts;
}

Reach TryReach(Widget& widget) {
    using enum Reach::Result;
    if (!widget.IsShown()) return {.result = Hidden, .reason = "is hidden"};
    const Vector2 point = widget.ScreenRect().Center();
    if (const std::optional<Reach> away = ScrollingNeeded(widget, point)) return *away;
    if (!Rect{{}, Screen::Size()}.Intersection(widget.GetAppearance().clip).Contains(point))
        return {Hidden, point, 0, "is out of sight"};

    const Widget* hit = Ui::WidgetAt(point);
    const SceneObject* target = PointerRouter::PressTarget(&widget);
    const bool related =
        hit && (hit->Object().IsWithin(widget.Object()) || widget.Object().IsWithin(hit->Object()));
    if (hit && (target ? PointerRouter::PressTarget(hit) != target : !related))
        return {Covered, point, 0, "is covered by " + hit->Object().Path()};
    if (!hit || !target) return {Inert, point, 0, "takes no clicks"};
    if (const auto* control = target->GetComponent<Control>(); control && !control->CanBeUsed())
        return {Disabled, point, 0, "is disabled"};
    return {Reached, point};
}

std::vector<std::string> Audit() {
    std::vector<std::string> problems;
    const std::vector<Widget*> widgets = Ui::ShownWidgets();
    for (const Widget* widget : widgets) {
        const Appearance& seen = widget->GetAppearance();
        const Text* text = TextOf(*widget);
        if (text) AuditText(*text, problems);
        if (Overflows(*widget)) problems.push_back(widget->Object().Path() + " overflows its parent");

        const Rect visible = seen.rect.Intersection(seen.clip);
        if ((text || ImageOf(*widget)) && !visible.IsEmpty() && SticksOut(visible, {{}, Screen::Size()}))
            problems.push_back(widget->Object().Path() + " is off the screen");
    }
    AuditOverlaps(widgets, problems);
    return problems;
}

}  // namespace Marrowvale::UiProbe
