/*
 * Leafs through the history and help books in each language and takes a shot of each page.
 * ReadBothBooks sets the language, starts a colony and opens one book after the other, and
 * LeafThrough clicks forward until the first page is back.
 */
#include <fmt/core.h>

#include <set>

#include "interface/front/paged_panels.h"
#include "platform/base/language.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

class Pages : public Playtest {
protected:
    // The options outlive the test, so the language asked for at the start is put back.
    ~Pages() override { options.language = asked_language; }

    void ReadBothBooks(const char* language) {
        options.language = language;
        Language::SetCode(language);
        Start("Colony_Bagdad");
        ASSERT_EQ(Language::Code(), language);
        Click({"History", "历史"});
        LeafThrough(*HistoryPanel::Get(), "history");
        Press(Key::Escape);
        Click({"How to play", "游戏指南"});
        LeafThrough(*HelpPanel::Get(), "help");
    }

private:
    /// From the first page round to the first again.
    void LeafThrough(const PagedPanel& book, std::string_view name) {
        // Hidden pages count towards the total, while the search inside the loop finds only the
        // active one.
        const auto pages = book.pages_content->GetComponentsInChildren<HelpPages>(Inactive::Include).size();
        for (std::size_t page = 1; page <= pages; ++page) {
            const std::vector<HelpPages*> shown = book.pages_content->GetComponentsInChildren<HelpPages>();
            ASSERT_EQ(shown.size(), 1u);
            const Sprite* picture =
                shown[0]->Object().FindChild("Frame/Picture")->GetComponent<Image>()->GetSprite();
            // The set is shared by both books, so a picture from the history may not return in the
            // help.
            EXPECT_TRUE(picture && pictures.insert(picture).second)
                << "no picture of its own on page " << page;
            Wait(0.3f);
            Shot(fmt::format("{}_{}", name, page));
            Click(Label::Icon("ui/right"));
        }
        // After as many clicks as there are pages, the book must have wrapped round.
        EXPECT_TRUE(Sees(Label::Exactly(fmt::format("1 / {}", pages))));
        Click(Label::Icon("ui/close"));
        Wait(0.3f);
    }

    const std::string asked_language = options.language;
    std::set<const Sprite*> pictures;
};

TEST_F(Pages, AllFitInEnglish) {
    ReadBothBooks("en");
}

TEST_F(Pages, AllFitInChinese) {
    ReadBothBooks("zh");
}

}  // namespace
}  // namespace Marrowvale
