#include "events/dialogue/dialogue_panel.h"
#include "events/event_manager.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_probe.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

/// An event needs a frame for each line that says nothing, and the prologue skips seven cities.
constexpr int kFramesBetweenMessages = 14;

bool IsMessageOpen() {
    return EventManager::Get() && EventManager::Get()->GetCurrentMessage();
}

/// Where to click for the last choice that is open, or else for OK. Nowhere while the window is covered.
std::optional<Vector2> WayOut() {
    const DialoguePanel* window = DialoguePanel::Get();
    if (!window || !IsMessageOpen()) return std::nullopt;
    const Button* button = window->ok_button;
    for (const DialogueChoiceButton* choice : window->choices) {
        if (choice->Object().IsActive() && choice->button->IsInteractable()) button = choice->button;
    }
    const UiProbe::Reach reach = UiProbe::TryReach(*button->GetComponent<Widget>());
    return reach.result == UiProbe::Reach::Result::Reached ? std::optional(reach.point) : std::nullopt;
}

}  // namespace

void Playtest::PassDialogue() {
    if (!IsMessageOpen() || Input::IsAnyHeld() || Input::IsTyping()) return;
    const Vector2 pointer = Input::HasPointer() ? Input::Pointer() : Screen::Size() / 2;
    bool clicked = false;
    while (WayOut()) {
        OnPassingMessage();
        if (const std::optional<Vector2> button = WayOut()) ClickScreen(*button);
        clicked = true;
        for (int frame = 0; frame < kFramesBetweenMessages && !IsMessageOpen(); ++frame) WaitFrames();
    }
    if (!clicked) return;
    MoveMouse(pointer);
    while (DialoguePanel::Get()->Object().IsActive() && !IsMessageOpen()) WaitFrames();
}

void Playtest::Answer(const Label& choice) {
    constexpr int kMostClicks = 4;
    const DialogueMessage* asked = EventManager::Get()->GetCurrentMessage();
    for (int click = 0; click < kMostClicks && EventManager::Get()->GetCurrentMessage() == asked; ++click) {
        if (click > 0) Wait(static_cast<float>(DialoguePanel::kSettleSeconds));
        Click(choice);
    }
}

void Playtest::SkipOpening() {
    if (reads_dialogue || !EventManager::Get()) return;
    for (int frame = 0; frame < kFramesBetweenMessages && !WayOut(); ++frame) WaitFrames();
    PassDialogue();
    // Between the prologue and the next speech the window may close, and need a moment to open again.
    for (int frame = 0; frame < kFramesBetweenMessages && IsMessageOpen(); ++frame) {
        WaitFrames();
        PassDialogue();
    }
}

}  // namespace Marrowvale
