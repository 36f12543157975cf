#include "platform/base/enum_names.h"
#include "platform/resource/classes.h"
#include "platform/resource/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace Marrowvale::Ui {
namespace {

/// `row: 8` gives the gap alone; `row: {gap: 8, align: Start}` any fields of the layout.
template <Layout::Direction Direction>
void ExpandLayout(const Node& value, Node& object) {
    Node layout = value.IsMap() ? value : value.MakeMap();
    if (!value.IsMap()) layout.Set("gap", value);
    layout.Set("direction", value.MakeScalar(std::string(EnumName(Direction))));
    Node longhand = object.MakeMap();
    longhand.Set("Layout", std::move(layout));
    object.Merge(longhand);
}

}  // namespace

void RegisterClasses() {
    Classes::Register<Button>();
    Classes::Register<Canvas>();
    Classes::Register<CanvasGroup>();
    Classes::Register<Dropdown>();
    Classes::Register<Image>();
    Classes::Register<InputField>();
    Classes::Register<Layout>();
    Classes::Register<ScrollView>();
    Classes::Register<Slider>();
    Classes::Register<Text>();
    Classes::Register<Toggle>();
    Classes::Register<Widget>();
    Classes::Register<WorldCanvas>();

    for (const char* field : {"size", "width", "height", "anchor", "pivot", "offset", "margin", "padding"})
        Template::AddShorthand(field, "Widget", field);
    Template::AddShorthand("text", "Text", "text");
    Template::AddShorthand("image", "Image", "sprite");
    Template::AddShorthand("onClick", "Button", "onClick");
    Template::AddShorthand("row", &ExpandLayout<Layout::Direction::Row>);
    Template::AddShorthand("column", &ExpandLayout<Layout::Direction::Column>);
    Template::AddShorthand("grid", &ExpandLayout<Layout::Direction::Grid>);
}

}  // namespace Marrowvale::Ui
