/*
 * Plays short stories through the dialogue window and checks typing, the OK button and the
 * choices. Show builds the window, sets the typing speed before the event starts and lets it
 * settle; clicks are then made by calling the handlers directly. What an answer did is read from
 * the story's counters and the global inventory.
 */
#include "events/dialogue/dialogue_panel.h"

#include "events/story_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

class Dialogue : public StoryFixture {
protected:
    static void Show(const std::string& story) {
        Tell(story, "Ui: {Canvas: {}, children: {Window: {extends: ui/dialogue}}}");
        Window().type_fx_speed = 10;
        Event("talk").Trigger();
        Settle();
    }
    static DialoguePanel& Window() { return *DialoguePanel::Get(); }
    static bool OffersOk() { return Window().ok_button->Object().IsActive(); }
};

TEST_F(Dialogue, TypesCharactersAndOkFinishesBeforeItCloses) {
    Language::SetCode("zh");
    Show("talk: {lines: [{en: a, zh: 一二三四五六七八九十}, {en: b, zh: 一二三四五六七八九十}]}");
    // At 10 characters a second, the 0.3 s of Settle type about 3 of the 10.
    EXPECT_NEAR(Window().text->VisibleCharacters(), 3, 1);
    EXPECT_FALSE(Window().portrait_frame->IsActive());
    RunFor(0.8f);
    EXPECT_TRUE(Window().IsTextAnimCompleted());

    // The text is complete, so OK moves on to the next message. Both have the same Chinese words,
    // which shows that typing restarts for a new message and not just for a new text.
    Window().OnClickOk();
    Settle();
    EXPECT_TRUE(Window().IsFullyVisible());
    EXPECT_LT(Window().text->VisibleCharacters(), 10) << "the same words are typed again";
    // While words are still being typed, OK only completes them; it takes another click to close
    // the window.
    Window().OnClickOk();
    EXPECT_EQ(Window().text->VisibleCharacters(), 10);
    EXPECT_NE(Said(), "");

    Window().OnClickOk();
    Settle();
    EXPECT_FALSE(Window().IsVisible());
}

// Both choices depend on coins. If neither is open, OK leads on to the line that counts a refusal.
constexpr const char* kOffer = R"(
talk:
  times: any
  lines:
    - en: Buy?
      zh: 买吗？
      choices:
        - {en: Dear, zh: 贵, if: item coin >= 100}
        - {en: Cheap, zh: 便宜, if: item coin >= 10, do: pay 10 coin}
    - do: count declined += 1
)";

TEST_F(Dialogue, OffersOkOnlyWhenNoChoiceIsOpen) {
    Show(kOffer);
    EXPECT_TRUE(OffersOk());
    Window().SkipTextAnim();
    Window().OnClickOk();
    Settle();
    EXPECT_EQ(Memory().GetCustomInt("declined"), 1);

    // 15 coins open the choice that asks for 10 but not the one for 100, which stays in view and
    // cannot be pressed.
    Saved().GetGlobalInventory().AddItem("coin", 15);
    Event("talk").Trigger();
    RunFor(1);
    EXPECT_FALSE(OffersOk());
    EXPECT_FALSE(Window().choices[0]->button->IsInteractable());
    EXPECT_FALSE(Window().choices[2]->Object().IsActive());
    // With a choice open, OK does nothing, even when called directly.
    Window().OnClickOk();
    EXPECT_EQ(Said(), "Buy?");

    // Paying 10 leaves 5 of the 15 coins, and the line that counts a refusal is passed over.
    Window().choices[1]->OnClick();
    Settle();
    EXPECT_EQ(Saved().GetGlobalInventory().GetQuantity("coin"), 5);
    EXPECT_EQ(Memory().GetCustomInt("declined"), 1);
}

// A message that opens under a busy player's hand is neither answered in its first moment nor unread.
TEST_F(Dialogue, TakesNoAnswerAsItOpensAndShowsUnfinishedWordsBeforeAChoice) {
    // Tell is used because Show would let time pass before the first click. At speed 2 the four
    // characters take 2 s, so kSettleSeconds must stay under about 1.9 for the words to be
    // unfinished at the second click.
    Tell(kOffer, "Ui: {Canvas: {}, children: {Window: {extends: ui/dialogue}}}");
    Window().type_fx_speed = 2;
    Saved().GetGlobalInventory().AddItem("coin", 15);
    Event("talk").Trigger();
    const auto coins = [] { return Saved().GetGlobalInventory().GetQuantity("coin"); };
    RunFor(0.1f);
    Window().choices[1]->OnClick();
    RunFor(DialoguePanel::kSettleSeconds);
    EXPECT_EQ(Said(), "Buy?");
    EXPECT_EQ(coins(), 15);

    // The first click that counts only completes the words; the next one chooses and pays.
    Window().choices[1]->OnClick();
    EXPECT_TRUE(Window().IsTextAnimCompleted());
    EXPECT_EQ(Window().text->VisibleCharacters(), 4);
    EXPECT_EQ(coins(), 15) << "read first";
    Window().choices[1]->OnClick();
    Settle();
    EXPECT_EQ(coins(), 5);
}

}  // namespace
}  // namespace Marrowvale
