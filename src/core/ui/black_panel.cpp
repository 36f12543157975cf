/*
 * Fades a black panel in when the game announces a transition, or on request with a line of text.
 * The words last for one showing.
 */
#include "core/ui/black_panel.h"

#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"

namespace Marrowvale {

void BlackPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("text", text);
}

void BlackPanel::ShowText(std::string_view words, bool instant) {
    SetText(words);
    Show(instant);
}

void BlackPanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    // Otherwise the next transition, which sets no words, would come up with these.
    SetText("");
}

void BlackPanel::OnCreate() {
    UIPanel::OnCreate();
    SetText("");
    if (TheGame* game = TheGame::Get()) game->onTransition.Connect(this, [this] { Show(false); });
}

void BlackPanel::SetText(std::string_view words) {
    if (text) text->SetText(words);
}

}  // namespace Marrowvale
