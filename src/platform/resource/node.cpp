/*
 * Holds parsed content as a tree of scalars, lists and maps, with strict readers and the
 * operations that rewrite and merge it. Keys are interned, so `Set`, `Merge` and `MapWriter`
 * compare pointers where `Find` and `Erase` compare text. The readers report a mismatch through
 * `Expected`, which goes on to `Fail` and throws with the node's place. For long maps `Merge`
 * hands over to `MapWriter`, which keeps an index and calls back into `Merge` for keys that both
 * sides have.
 */
#include "platform/resource/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "platform/base/stop_request.h"

namespace Marrowvale {

namespace {

constexpr std::size_t kLongestQuote = 60;

/// At most `longest` bytes of `text`, cut between characters, with a mark where it was cut.
std::string Shorten(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) return std::string(text);
    // Steps back over UTF-8 continuation bytes. If a three-byte character starts at byte 59 and
    // the limit is 60, the cut falls at 59 and the character is dropped whole. The mark comes on
    // top of the limit.
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}… ({} bytes)", text.substr(0, end), text.size());
}

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" stops at the "p" and is refused, as is "1.5" when
    // read as an int. Empty and out-of-range texts set `error`.
    return error == std::errc{} && stop == end;
}

// With `is_transparent` here and `std::equal_to<>` in the set, a name can be looked up as a
// `string_view` without first building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

ContentError::ContentError(std::string_view message) : std::runtime_error(Shorten(message, kLongest)) {}

std::string Node::Quote(std::string_view text) {
    return Shorten(text, kLongestQuote);
}

const std::string* Node::Intern(std::string_view name) {
    // An empty name shares the pointer that keyless nodes start with, so comparing pointers holds
    // for it too.
    if (name.empty()) return &kNoKey;
    // Files are parsed on several threads at once; shards keep them from queueing for one lock.
    struct Shard {
        std::mutex guard;
        std::unordered_set<std::string, NameHash, std::equal_to<>> names;  // its elements never move
    };
    static std::array<Shard, 32> shards;
    const std::size_t hash = NameHash{}(name);
    // The same text has the same hash and thus the same shard, so one lock is enough to keep its
    // copy unique.
    Shard& shard = shards[hash % shards.size()];
    const std::scoped_lock lock(shard.guard);
    auto found = shard.names.find(name);
    if (found == shard.names.end()) found = shard.names.emplace(name).first;
    // The pointer may be used after the lock is released, because no name is ever erased.
    return &*found;
}

Node Node::Make(Kind new_kind) const {
    Node node;
    node.kind = new_kind;
    node.file = file;
    node.line = line;
    return node;
}

Node Node::MakeScalar(std::string new_text) const {
    Node node = Make(Kind::Scalar);
    node.text = std::move(new_text);
    return node;
}

Node Node::MakeList() const {
    return Make(Kind::List);
}

Node Node::MakeMap() const {
    return Make(Kind::Map);
}

const std::string& Node::AsString() const {
    if (!IsScalar()) Expected("a plain value");
    return text;
}

bool Node::AsBool() const {
    if (!IsScalar() || (text != "true" && text != "false")) Expected("true or false");
    return text == "true";
}

int Node::AsInt() const {
    int value = 0;
    if (!IsScalar() || !ParseNumber(text, value)) Expected("a whole number");
    return value;
}

float Node::AsFloat() const {
    float value = 0;
    // `from_chars` also reads "inf" and "nan", so finiteness needs its own test.
    if (!IsScalar() || !ParseNumber(text, value) || !std::isfinite(value)) Expected("a number");
    return value;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList()) Expected("a list");
    return entries;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap()) Expected("a map");
    return entries;
}

const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(AsMap(), name, &Node::Key);
    // The pointer leads into `entries` and is lost when the map gains or loses entries.
    return found == entries.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view name) const {
    const Node* found = Find(name);
    if (!found) Fail(fmt::format("expected an entry '{}'", name));
    return *found;
}

void Node::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(names, entry.Key()) != names.end()) continue;
        // Fails at the unknown entry's own line, whereas `Require` can only name the place of the
        // map.
        entry.Fail(fmt::format("unknown field '{}'; expected one of: {}", Quote(entry.Key()),
                               fmt::join(names, ", ")));
    }
}

Node& Node::Set(std::string_view name, Node value) {
    value.key = Intern(name);
    // `AsMap` gives a const view after checking the kind, so the find is turned into an index,
    // with which `entries` can be changed.
    const auto place = std::ranges::find(AsMap(), value.key, &Node::key) - entries.cbegin();
    return place == std::ssize(entries) ? entries.emplace_back(std::move(value))
                                        : entries[place] = std::move(value);
}

void Node::Erase(std::string_view name) {
    const auto found = std::ranges::find(AsMap(), name, &Node::Key);
    if (found != entries.end()) entries.erase(found);
}

Node& Node::Append(Node value) {
    if (!IsList()) Expected("a list");
    // A value taken out of a map would otherwise bring its old key into the list and into its
    // messages.
    value.key = &kNoKey;
    return entries.emplace_back(std::move(value));
}

// Takes its argument by value, so even a node from below this one is held separately before the
// assignment discards the old entries.
void Node::Replace(Node value) {
    value.key = key;
    *this = std::move(value);
}

// {a: 1, b: {c: 2}} under {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}. Lists are not joined; the
// upper one replaces the lower. Known keys keep their position and new ones go to the end.
void Node::Merge(const Node& over) {
    if (!IsMap() || !over.IsMap()) {
        Replace(over);
        return;
    }
    // A complaint about the whole, such as a missing field, is for whoever wrote last.
    file = over.file;
    line = over.line;
    StopRequest::Honour();
    // Up to 16 incoming keys cost at most 16 passes over the existing ones, so only more than that
    // are worth an index.
    if (over.entries.size() > kFewKeys) {
        MapWriter writer(*this);
        for (const Node& entry : over.entries) writer.Merge(entry);
        return;
    }
    for (const Node& entry : over.entries) {
        const auto found = std::ranges::find(entries, entry.key, &Node::key);
        if (found == entries.end()) {
            entries.push_back(entry);
        } else {
            found->Merge(entry);
        }
    }
}

std::size_t Node::Count() const {
    std::size_t count = 1;
    for (const Node& entry : entries) count += entry.Count();
    return count;
}

std::string Node::Where() const {
    return fmt::format("{}:{}", file, line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

// For a key `speed` with the text "fast", `AsFloat` leads to "file:line: speed: expected a number,
// found 'fast'". A node without a key leaves out the "speed: " part.
void Node::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", Quote(text)) : (IsList() ? "a list" : "a map");
    Fail(fmt::format("{}{}expected {}, found {}", Quote(*key), key->empty() ? "" : ": ", what, found));
}

MapWriter::MapWriter(Node& map) : map(map) {
    // Called only for its check, so that a scalar or list is refused before anything is written.
    map.AsMap();
}

// The index holds positions rather than pointers, since the vector may move its entries as it
// grows. It is first filled when a lookup meets 17 entries, and later lookups add just those from
// `indexed` on.
Node* MapWriter::Find(const std::string* key) {
    std::vector<Node>& entries = map.entries;
    if (entries.size() <= Node::kFewKeys) {
        const auto found = std::ranges::find(entries, key, &Node::key);
        return found == entries.end() ? nullptr : &*found;
    }
    // Entries are only ever added at the end, so those past the index are the new ones.
    for (; indexed < entries.size(); ++indexed) places.emplace(entries[indexed].key, indexed);
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &entries[found->second];
}

Node& MapWriter::Set(std::string_view name, Node value) {
    value.key = Node::Intern(name);
    StopRequest::Honour();
    // The new value already carries the same key and takes the same position, so the index stays
    // right.
    if (Node* found = Find(value.key)) return *found = std::move(value);
    return map.entries.emplace_back(std::move(value));
}

void MapWriter::Merge(const Node& entry) {
    StopRequest::Honour();
    if (Node* found = Find(entry.key)) {
        found->Merge(entry);
    } else {
        map.entries.push_back(entry);
    }
}

}  // namespace Marrowvale
