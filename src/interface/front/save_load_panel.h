#pragma once

#include <limits>
#include <optional>
#include <unordered_map>

#include "core/save/save_system.h"
#include "core/ui/refresh_timer.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class InputField;
class ScrollView;
class Text;

/// One save in the list. It goes by the name of the file, whatever the game inside calls itself, and is
/// listed even when it cannot be read, so that it can be deleted. It shows when this machine saw the file
/// written, which is the list's order and Continue's.
class SaveLoadLine final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the save, with what its header says: null for one that cannot be read.
    void SetLine(const Files::Listed& save, const SaveFormat::Header* header);
    void Hide() { Object().SetActive(false); }

    void OnLoadButton();
    void OnDeleteButton();

    Ref<Text> title;
    Ref<Text> time;
    Ref<Text> version;

private:
    std::string filename;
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
///
/// However many saves there are, a few rows show them: those in view, filled anew as the list scrolls. Two
/// spacers stand for the rows above and below them, so that the list scrolls as though all were there.
class SaveLoadPanel final : public UIPanel, public Singleton<SaveLoadPanel> {
public:
    /// Says that a save could not store its name, and so what Continue does instead.
    static void TellOfTheLostName();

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
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    /// A save's header as it was read, with the stamp of the file then.
    struct Seen {
        std::string stamp;
        std::optional<SaveFormat::Header> header;
    };

    void OnCreate() override;
    void OnUpdate() override;

    /// Of the saves, the one that the first row shows for the list's scroll.
    std::size_t FirstInView();
    /// Fills the rows from the save that lies first in view, and sizes the spacers for the rest.
    void FillRows();
    /// Reads a header only when its file has changed since.
    const SaveFormat::Header* HeaderOf(const std::string& name);

    std::vector<Ref<SaveLoadLine>> lines;
    Ref<SceneObject> rows_above;  // spacers within `lines_content`, before the rows and after them
    Ref<SceneObject> rows_below;
    Ref<ScrollView> scroll;
    RefreshTimer timer;
    std::vector<Files::Listed> saves;  // as last listed
    Files::FolderWatch folder{std::string(SaveSystem::kExtension)};
    std::unordered_map<std::string, Seen> seen;
    float pitch = 0;  // from the top of one row to the next, once measured
    std::size_t first_shown = kNone;
};

}  // namespace Marrowvale
