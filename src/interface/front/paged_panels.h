#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Button;
class Text;

/// One page of a `PagedPanel`.
class HelpPages final : public Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

/// A window that is leafed through a page at a time, round and round.
class PagedPanel : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void NextPage() { TurnBy(1); }
    void PreviousPage() { TurnBy(-1); }

    Ref<SceneObject> pages_content;
    Ref<Button> nextPageBtn;
    Ref<Button> prePageBtn;
    Ref<Text> page_number;

protected:
    void OnCreate() override;

private:
    void TurnBy(int step);

    std::vector<Ref<HelpPages>> pages;
    int index = 0;
};

/// How to play. It opens by itself on a game's first day, once in the game, so that neither a return from
/// battle nor a load nor a new launch shows it again.
class HelpPanel final : public PagedPanel, public Singleton<HelpPanel> {
public:
    /// The custom integer of the save that is 1 once it has opened by itself.
    static constexpr std::string_view kGreetedKey = "how_to_play_shown";

    /// Play waits while it is read, as it does for the story's words.
    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;

private:
    void OnStart() override;
};

/// The story of the age in which the game is set.
class HistoryPanel final : public PagedPanel, public Singleton<HistoryPanel> {
public:
    void Show(bool instant = false) override;
};

}  // namespace Marrowvale
