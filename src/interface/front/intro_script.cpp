/*
 * Fills the intro's shots from a YAML document, through Describe methods that name each field and
 * tell the required ones from those that keep their defaults.
 */
#include "interface/front/intro_script.h"

#include "platform/resource/fields.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

void IntroMoment::Describe(Fields& fields) {
    fields.Required("eye", eye);
    fields.Required("look_at", look_at);
    fields.Required("daylight", daylight);
}

void IntroShot::Describe(Fields& fields) {
    fields.Required("seconds", seconds);
    fields.Required("from", from);
    fields.Required("to", to);
    fields("title", title);
    fields("title_at", title_at);
    fields("caption", caption);
    // Only the caption's English text is tested, and a shot with neither title nor caption passes.
    fields.Check(title.empty() || caption.en.empty(), "caption", "a caption or a title, not both");
}

IntroScript IntroScript::Read() {
    IntroScript script;
    Fields::Load(Resources::Document("intro.yaml"), script);
    return script;
}

void IntroScript::Describe(Fields& fields) {
    fields.Required("curtain", curtain);
    fields.Required("shots", shots);
}

}  // namespace Marrowvale
