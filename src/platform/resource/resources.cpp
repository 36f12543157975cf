#include "platform/resource/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/base/parallel.h"
#include "platform/base/reset.h"
#include "platform/base/stop_request.h"
#include "platform/resource/inheritance.h"

namespace Marrowvale::Resources {

namespace {

namespace fs = std::filesystem;

template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

ByPath<std::string> provided;
ByPath<std::unique_ptr<Node>> documents;
ByPath<std::unique_ptr<Node>> libraries;
/// The entries of each library by name, and the library they were taken from.
struct LibraryIndex {
    const Node* library = nullptr;
    std::unordered_map<std::string_view, const Node*> entries;
};
ByPath<LibraryIndex> library_indexes;
std::vector<std::unique_ptr<Node>> outdated;  // cached assets may still point into these
ByPath<std::exception_ptr> unreadable;        // the mistake in each file that could not be parsed
std::size_t revision = 0;

// Files parsed on other threads before anybody asked, and given out once each.
std::future<std::vector<std::pair<std::string, Node>>> reading_ahead;
ByPath<Node> read_ahead;

/// Waits for the reading ahead, so that only this thread touches the store from here on.
void Settle() {
    if (!reading_ahead.valid()) return;
    for (auto& [path, node] : reading_ahead.get()) read_ahead.emplace(std::move(path), std::move(node));
}

std::optional<Node> TakeReadAhead(const std::string& path) {
    const auto found = read_ahead.find(path);
    if (found == read_ahead.end()) return std::nullopt;
    Node node = std::move(found->second);
    read_ahead.erase(found);
    return node;
}

/// Beside the program in a build folder, under share/ once installed.
std::string Locate(std::string_view folder) {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = program.parent_path() / "share" / "marrowvale";
    const bool is_installed = !fs::exists(program / "data", ignored) && fs::exists(installed, ignored);
    return (is_installed ? installed : program) / folder;
}

/// Look-ups go through this list, so no name can reach a file outside the data folder.
const std::set<std::string, std::less<>>& Shipped() {
    static const auto files = [] {
        std::set<std::string, std::less<>> found;
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder(), ignored)) {
            if (entry.is_regular_file()) found.insert(entry.path().string().substr(DataFolder().size() + 1));
        }
        return found;
    }();
    return files;
}

/// Whether `name`, a file or a folder, is among `paths` or holds one of them.
bool Covers(const std::string& name, const ByPath<std::string>& paths) {
    if (paths.contains(name)) return true;
    const std::string folder = name + "/";
    const auto next = paths.lower_bound(folder);
    return next != paths.end() && std::string_view(next->first).starts_with(folder);
}

/// Whether `name` is among `paths` or lies in a folder among them.
bool Within(std::string_view name, const ByPath<std::string>& paths) {
    for (std::size_t end = name.size(); end != std::string_view::npos; end = name.rfind('/', end - 1)) {
        if (paths.contains(name.substr(0, end))) return true;
        if (end == 0) break;
    }
    return false;
}

/// Sets aside what was read from `paths`, or from folders that hold them.
void Invalidate(const ByPath<std::string>& paths) {
    Settle();
    std::erase_if(read_ahead, [&](const auto& entry) { return Within(entry.first, paths); });
    std::erase_if(unreadable, [&](const auto& entry) { return Within(entry.first, paths); });
    for (auto* cache : {&documents, &libraries}) {
        for (auto& [name, node] : *cache) {
            if (node && Covers(name, paths)) outdated.push_back(std::move(node));
        }
    }
}

const ResetHook reset([] {
    if (reading_ahead.valid()) reading_ahead.wait();
    reading_ahead = {};  // a mistake in it is nobody's now
    read_ahead.clear();
    const ByPath<std::string> dropped = std::exchange(provided, {});
    // What was made from these goes with this reset too.
    std::erase_if(documents, [&](const auto& entry) {
        const std::string& path = entry.first;
        return dropped.contains(path) &&
               (path.starts_with("templates/") || path.starts_with(kDefinitionFolder));
    });
    Invalidate(dropped);
});

Node ReadDocument(std::string_view path) {
    return Node::Parse(ReadText(path), fmt::format("data/{}", path));
}

/// The file in the data folder, whatever was provided.
std::string ReadShippedText(std::string_view path) {
    std::ifstream file;
    if (Shipped().contains(path)) file.open(fs::path(DataFolder()) / path, std::ios::binary);
    if (!file.is_open()) throw ContentError(fmt::format("data/{}: expected a readable file", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> DocumentsUnder(std::string_view folder) {
    std::vector<std::string> paths = List(folder, ".yaml");
    for (std::string& path : paths) path = fmt::format("{}/{}.yaml", folder, path);
    return paths;
}

/// Calls `parse` with every index up to `count`, on all cores. A mistake, or the `Stopped` of a request to
/// end, is thrown on the calling thread.
template <class Parse>
void ParseEach(std::size_t count, const Parse& parse) {
    std::vector<std::exception_ptr> mistakes(count);
    ParallelFor(static_cast<int>(count), [&](int number) {
        const auto index = static_cast<std::size_t>(number);
        try {
            parse(index);
        } catch (...) {
            mistakes[index] = std::current_exception();
        }
    });
    for (const std::exception_ptr& mistake : mistakes) {
        if (mistake) std::rethrow_exception(mistake);
    }
}

std::vector<Node> ReadDocuments(const std::vector<std::string>& paths) {
    Settle();
    std::vector<Node> nodes(paths.size());
    std::vector<std::size_t> unread;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (const auto known = unreadable.find(paths[index]); known != unreadable.end()) {
            std::rethrow_exception(known->second);
        }
        if (std::optional<Node> node = TakeReadAhead(paths[index])) {
            nodes[index] = std::move(*node);
        } else {
            unread.push_back(index);
        }
    }
    std::vector<std::exception_ptr> mistakes(unread.size());
    try {
        ParseEach(unread.size(), [&](std::size_t number) {
            const std::size_t index = unread[number];
            try {
                nodes[index] = ReadDocument(paths[index]);
            } catch (const ContentError&) {
                mistakes[number] = std::current_exception();
                throw;
            }
        });
    } catch (const ContentError&) {
        for (std::size_t number = 0; number < unread.size(); ++number) {
            if (mistakes[number]) unreadable.emplace(paths[unread[number]], mistakes[number]);
        }
        throw;
    }
    return nodes;
}

Node ReadLibrary(std::string_view folder) {
    Node written;
    std::size_t count = 0;
    std::unordered_map<std::string_view, const Node*> by_name;
    for (const Node& document : ReadDocuments(DocumentsUnder(folder))) {
        count += document.Count();
        for (const Node& entry : document.AsMap()) {
            StopRequest::Honour();
            if (const auto [earlier, added] = by_name.emplace(entry.Key(), &entry); !added) {
                entry.Fail(fmt::format("'{}' is already defined at {}", Node::Quote(entry.Key()),
                                       earlier->second->Where()));
            }
        }
        for (const Node& entry : document.AsMap()) written.Entries().push_back(entry);
    }
    // The entries have moved since; the names stay, as they are interned.
    for (const Node& entry : written.AsMap()) by_name[entry.Key()] = &entry;
    Inheritance inheritance(
        [&](const Node&, const Node& name) {
            const auto found = by_name.find(name.AsString());
            return found == by_name.end() ? nullptr : found->second;
        },
        count);
    Node library;
    MapWriter writer(library);
    for (const Node& entry : written.AsMap()) writer.Set(entry.Key(), inheritance.Of(entry));
    return library;
}

template <class Read>
const Node& Cached(ByPath<std::unique_ptr<Node>>& cache, std::string_view path, Read read) {
    std::unique_ptr<Node>& node = cache[std::string(path)];
    if (!node) node = std::make_unique<Node>(read());
    return *node;
}

}  // namespace

const std::string& DataFolder() {
    static const std::string folder = Locate("data");
    return folder;
}

const std::string& BakedFolder() {
    static const std::string folder = Locate("baked");
    return folder;
}

bool Exists(std::string_view path) {
    return IsProvided(path) || Shipped().contains(path);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::set<std::string> names;
    const auto consider = [&](const std::string& path) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) return;
        names.insert(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
    };
    std::ranges::for_each(Shipped(), consider);
    for (const auto& [path, text] : provided) consider(path);
    return {names.begin(), names.end()};
}

std::string ReadText(std::string_view path) {
    if (const auto found = provided.find(path); found != provided.end()) return found->second;
    return ReadShippedText(path);
}

const Node& Document(std::string_view path) {
    Settle();
    // A file with a mistake is not read again, however often it is asked for, until it changes.
    if (const auto known = unreadable.find(path); known != unreadable.end())
        std::rethrow_exception(known->second);
    try {
        return Cached(documents, path, [path] {
            std::optional<Node> node = TakeReadAhead(std::string(path));
            return node ? std::move(*node) : ReadDocument(path);
        });
    } catch (const ContentError&) {
        unreadable.emplace(path, std::current_exception());
        throw;
    }
}

ReadingAhead::ReadingAhead(const std::vector<std::string>& folders) {
    Settle();
    // The other threads get copies of what was provided, and leave the store alone.
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    for (const std::string& folder : folders) {
        for (std::string& path : DocumentsUnder(folder)) {
            if (documents[path] || read_ahead.contains(path)) continue;
            const auto found = provided.find(path);
            files.emplace_back(std::move(path),
                               found == provided.end() ? std::nullopt : std::optional(found->second));
        }
    }
    reading_ahead = std::async(std::launch::async, [files = std::move(files)] {
        std::vector<std::pair<std::string, Node>> read(files.size());
        ParseEach(files.size(), [&](std::size_t index) {
            const auto& [path, text] = files[index];
            read[index] = {path,
                           Node::Parse(text ? *text : ReadShippedText(path), fmt::format("data/{}", path))};
        });
        return read;
    });
}

ReadingAhead::~ReadingAhead() {
    if (reading_ahead.valid()) reading_ahead.wait();
}

void ParseAhead(std::string_view folder) {
    Settle();
    std::vector<std::string> paths = DocumentsUnder(folder);
    std::erase_if(paths, [](const std::string& path) { return documents[path] != nullptr; });
    std::vector<Node> nodes = ReadDocuments(paths);
    for (std::size_t i = 0; i < paths.size(); ++i)
        documents[paths[i]] = std::make_unique<Node>(std::move(nodes[i]));
}

const Node& Library(std::string_view folder) {
    Settle();
    return Cached(libraries, folder, [folder] { return ReadLibrary(folder); });
}

const Node* LibraryEntry(std::string_view folder, std::string_view name) {
    const Node& library = Library(folder);
    LibraryIndex& index = library_indexes[std::string(folder)];
    // A library that was read anew is a new node, and the old one is kept, so the address tells them apart.
    if (index.library != &library) {
        index = {&library, {}};
        for (const Node& entry : library.AsMap()) index.entries.emplace(entry.Key(), &entry);
    }
    const auto found = index.entries.find(name);
    return found == index.entries.end() ? nullptr : found->second;
}

void Provide(std::string path, std::string text) {
    Invalidate(ByPath<std::string>{{path, {}}});
    provided[std::move(path)] = std::move(text);
    ++revision;
}

std::size_t Revision() {
    return revision;
}

bool IsProvided(std::string_view path) {
    return provided.contains(path);
}

}  // namespace Marrowvale::Resources
