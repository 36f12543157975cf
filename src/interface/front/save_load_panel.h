#pragma once

#include "core/ui/refresh_timer.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class InputField;
class Text;

/// One save in the list. It goes by the name of the file, whatever the game inside calls itself, and is
/// listed even when it cannot be read, so that it can be deleted.
class SaveLoadLine final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLine(const std::string& name);
    void Hide() { Object().SetActive(false); }

    void OnLoadButton();
    void OnDeleteButton();

    Ref<Text> title;
    Ref<Text> time;
    Ref<Text> version;

private:
    std::string filename;
    std::string stamp;  // of the file when it was last read
};

/// Asks before a save is deleted, before a file that holds another game is written over, and before another
/// game is loaded over the one in play.
class SaveQuestion final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void AskOverwrite(const std::string& name);
    void AskDelete(const std::string& name);
    void AskLoad(const std::string& name);
    void Confirm();

    /// Loads at once, and says so when the file cannot be loaded.
    static void Load(const std::string& name);

    Ref<Text> question;

private:
    enum class Deed { Overwrite, Delete, Load };

    void Ask(Deed what, const std::string& name, std::string_view en, std::string_view zh);

    Deed deed = Deed::Delete;
    std::string filename;
};

/// The list of saves, and the field for the name of the next, which starts as the current game's own.
class SaveLoadPanel final : public UIPanel, public Singleton<SaveLoadPanel> {
public:
    /// The player's own saves by name, without the narrative's snapshot.
    static std::vector<std::string> ListSaves();

    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;
    /// Asks first when the name is that of a file holding another game.
    void OnSaveButton();
    void SaveUnder(const std::string& name);
    void Refresh();

    Ref<SceneObject> lines_content;
    Ref<InputField> inputField;
    Ref<SceneObject> empty_note;  // shown while there are no saves
    Ref<SaveQuestion> question;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Ref<SaveLoadLine>> lines;
    RefreshTimer timer;
};

}  // namespace Marrowvale
