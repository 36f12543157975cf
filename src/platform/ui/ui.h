#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Marrowvale {

class DrawList;
class Widget;

/// All canvases together. Points are screen pixels.
namespace Ui {

/// Makes the widgets and their shorthands known to content.
void RegisterClasses();

/// Tells the widgets what the pointer did. The engine calls it each frame, ahead of the scene's updates.
void Update();

/// The widgets that catch the pointer at a point, frontmost first.
std::vector<Widget*> Raycast(Vector2 point);
Widget* WidgetAt(Vector2 point);
/// Whether a widget lay under the pointer as this frame began, even one that its click has since closed.
bool IsPointerOverWidget();

/// The widgets that show on the screen's canvases, back to front.
std::vector<Widget*> ShownWidgets();
/// Replaces the list's content with all that shows, the canvases in the world included.
void Draw(DrawList& list);

}  // namespace Ui
}  // namespace Marrowvale
