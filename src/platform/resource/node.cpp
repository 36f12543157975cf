#include "platform/resource/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <unordered_set>

namespace Marrowvale {

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end;
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

const std::string* Node::Intern(std::string_view name) {
    if (name.empty()) return &kNoKey;
    // Files are parsed on several threads at once; shards keep them from queueing for one lock.
    struct Shard {
        std::mutex guard;
        std::unordered_set<std::string, NameHash, std::equal_to<>> names;  // its elements never move
    };
    static std::array<Shard, 32> shards;
    const std::size_t hash = NameHash{}(name);
    Shard& shard = shards[hash % shards.size()];
    const std::scoped_lock lock(shard.guard);
    auto found = shard.names.find(name);
    if (found == shard.names.end()) found = shard.names.emplace(name).first;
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
        entry.Fail(
            fmt::format("unknown field '{}'; expected one of: {}", entry.Key(), fmt::join(names, ", ")));
    }
}

Node& Node::Set(std::string_view name, Node value) {
    value.key = Intern(name);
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
    value.key = &kNoKey;
    return entries.emplace_back(std::move(value));
}

void Node::Replace(Node value) {
    value.key = key;
    *this = std::move(value);
}

void Node::Merge(const Node& over) {
    if (!IsMap() || !over.IsMap()) {
        Replace(over);
        return;
    }
    // A complaint about the whole, such as a missing field, is for whoever wrote last.
    file = over.file;
    line = over.line;
    for (const Node& entry : over.entries) {
        const auto found = std::ranges::find(entries, entry.key, &Node::key);
        if (found == entries.end()) {
            entries.push_back(entry);
        } else {
            found->Merge(entry);
        }
    }
}

std::string Node::Where() const {
    return fmt::format("{}:{}", file, line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Node::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", text) : (IsList() ? "a list" : "a map");
    Fail(fmt::format("{}{}expected {}, found {}", *key, key->empty() ? "" : ": ", what, found));
}

}  // namespace Marrowvale
