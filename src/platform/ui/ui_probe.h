#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace Marrowvale {

class SceneObject;
class Widget;

/// The interface as a player sees it, for playtests.
namespace UiProbe {

enum class Match { Whole, Part };

// The shown widgets with that content, in drawing order, those scrolled out of a list's view included.
// `within` narrows the search to one window.
std::vector<Widget*> FindText(std::string_view text, Match match = Match::Whole,
                              const SceneObject* within = nullptr);
/// Finds icons within a text too.
std::vector<Widget*> FindSprite(std::string_view name, const SceneObject* within = nullptr);
/// Every shown text without its markup.
std::vector<std::string> ShownTexts(const SceneObject* within = nullptr);

/// What would come of clicking a widget.
struct Reach {
    enum class Result { Reached, Hidden, ScrolledAway, Covered, Disabled, Inert };

    Result result = Result::Hidden;
    Vector2 point;       // where to click; when scrolled away, where to turn the wheel
    float wheel = 0;     // when scrolled away, the notch that brings it nearer: 1 or -1
    std::string reason;  // empty when reached
};

/// Whether a click on the widget would get to it, or to the button or slot that it is part of. `Inert` means
/// that nothing covers it but nothing there listens.
Reach TryReach(Widget& widget);

/// One line for each clipped or overlapping text, missing glyph and widget off the screen.
std::vector<std::string> Audit();

}  // namespace UiProbe
}  // namespace Marrowvale
