#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource/asset.h"
#include "platform/resource/node.h"

/// The resource store: the files of `data/`, parsed once and shared. Paths are relative to that folder.
namespace Marrowvale::Resources {

/// Full paths of the authored content, and of what the build baked from it. Both are found beside the
/// program.
const std::string& DataFolder();
const std::string& BakedFolder();

bool Exists(std::string_view path);
/// The files under `folder` that end in `extension`, sorted, named without the folder and the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// Throws a `ContentError` when the file cannot be read.
std::string ReadText(std::string_view path);
const Node& Document(std::string_view path);
/// Parses the YAML files under `folder` on all cores, for a caller that is about to ask for each of them.
void ParseAhead(std::string_view folder);
/// Parses the YAML files under `folders` on other threads, so that the parsing overlaps with other work. Each
/// file is given out once, to the first `Document`, `ParseAhead` or `Library` that wants it; whichever asks
/// the store anything first waits for the reading to end, and a mistake in a file is thrown there. The
/// reading must be over before the process ends, so the end of this object's life waits for it too.
class ReadingAhead {
public:
    explicit ReadingAhead(const std::vector<std::string>& folders);
    ~ReadingAhead();
    ReadingAhead(const ReadingAhead&) = delete;
    ReadingAhead& operator=(const ReadingAhead&) = delete;
};

/// All top-level entries of all YAML files under `folder` as one map. A name may occur only once, and an
/// entry that `extends` another comes merged with it.
const Node& Library(std::string_view folder);
/// The entry `name` of `Library(folder)`, or null; found in the same time however large the library.
const Node* LibraryEntry(std::string_view folder, std::string_view name);

/// Adds a file that exists only in memory, until the next reset. For tests and tools.
void Provide(std::string path, std::string text);
bool IsProvided(std::string_view path);
/// Grows with each `Provide`, so that what was made from content can tell whether it is still up to date.
std::size_t Revision();

inline constexpr std::string_view kDefinitionFolder = "Data_en";

/// Every definition under `folder`, in the order of files and lines. The first call reads them all.
std::vector<Definition*> Definitions(std::string_view folder = kDefinitionFolder);
/// Those that are called `name`; "Class:name" narrows them to one class.
std::vector<Definition*> DefinitionsNamed(std::string_view name);

/// Every definition of class `T` or a class derived from it.
template <class T>
std::vector<T*> LoadAll(std::string_view folder = kDefinitionFolder) {
    std::vector<T*> found;
    for (Definition* definition : Definitions(folder)) {
        if (auto* match = dynamic_cast<T*>(definition)) found.push_back(match);
    }
    return found;
}

/// Until the next reset the definitions folder holds only what is provided, so a test stands on its own data.
void HideShippedDefinitions();

}  // namespace Marrowvale::Resources

namespace Marrowvale {

/// The shared instances behind an asset class's `Find`.
template <class T>
class AssetCache {
public:
    /// `make` gives the asset as a `unique_ptr`, or null when there is none of that name.
    template <class Make>
    T* Find(std::string_view name, Make make) {
        if (const auto known = assets.find(name); known != assets.end()) return known->second.get();
        std::unique_ptr<T> made = make();
        return made ? assets.emplace(name, std::move(made)).first->second.get() : nullptr;
    }

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> assets;
};

}  // namespace Marrowvale
