#include "platform/ui/ui.h"

#include "platform/base/reset.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/pointer_router.h"

namespace Marrowvale::Ui {
namespace {

PointerRouter router;
const ResetHook reset_router([] { router = {}; });

enum class Space { Screen, World };

/// The active canvases, back to front.
std::vector<Canvas*> Canvases(Space space) {
    std::vector<Canvas*> found;
    for (Canvas* canvas : Canvas::GetAll()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsInWorld() == (space == Space::World))
            found.push_back(canvas);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](auto* a, auto* b) { return a->sort_order < b->sort_order; });
    return found;
}

}  // namespace

void Update() {
    for (Canvas* canvas : Canvas::GetAll()) canvas->Invalidate();
    router.Update();
}

std::vector<Widget*> Raycast(Vector2 point) {
    std::vector<Widget*> hits;
    for (Canvas* canvas : Canvases(Space::Screen)) {
        for (Widget* widget : canvas->Shown()) {
            const Appearance& seen = widget->GetAppearance();
            if (seen.rect.Contains(point) && seen.clip.Contains(point) && widget->CatchesPointer())
                hits.push_back(widget);
        }
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Widget* WidgetAt(Vector2 point) {
    const std::vector<Widget*> hits = Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

bool IsPointerOverWidget() {
    return router.IsOverWidget();
}

std::vector<Widget*> ShownWidgets() {
    std::vector<Widget*> widgets;
    for (Canvas* canvas : Canvases(Space::Screen)) {
        canvas->Invalidate();
        for (Widget* widget : canvas->Shown()) widgets.push_back(widget);
    }
    return widgets;
}

void Draw(DrawList& list) {
    list.Clear();
    for (const Space space : {Space::World, Space::Screen}) {
        for (Canvas* canvas : Canvases(space)) {
            canvas->Invalidate();
            for (const Widget* widget : canvas->Shown()) widget->Draw(list);
        }
    }
}

}  // namespace Marrowvale::Ui
