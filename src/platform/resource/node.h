#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Marrowvale {

/// A mistake in content. Its text reads "file:line: what was expected", and is cut short, so that no text
/// in the content can make it long.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::string_view message);

    static constexpr std::size_t kLongest = 1000;
};

/// A piece of parsed content that remembers where it was written. Every accessor is strict, and throws a
/// `ContentError` rather than guess.
class Node {
public:
    enum class Kind : std::uint8_t { Scalar, List, Map };

    /// The longest text that content may hold, also once the `with` values of a template are put in. Far
    /// longer than any text of the game, and short enough to be copied freely.
    static constexpr std::size_t kLongestText = 64 * 1024;

    /// Parses YAML. Duplicate keys, missing values and aliases are refused.
    static Node Parse(std::string_view text, std::string_view file);

    // For code that rewrites content: new nodes that report this one's place.
    Node MakeScalar(std::string text) const;
    Node MakeList() const;
    Node MakeMap() const;

    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    /// The bare word `none`: no reference, or the removal of something inherited.
    bool IsNone() const { return IsScalar() && !quoted && text == "none"; }
    bool IsQuoted() const { return quoted; }

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::vector<Node>& AsList() const;
    /// The entries in the order written; each has its `Key`.
    const std::vector<Node>& AsMap() const;

    /// What this node is called in the map that holds it.
    const std::string& Key() const { return *key; }
    const Node* Find(std::string_view name) const;
    const Node& Require(std::string_view name) const;
    /// Refuses a map that has any other key.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Replaces the entry, or adds it at the end.
    Node& Set(std::string_view name, Node value);
    void Erase(std::string_view name);
    Node& Append(Node value);
    /// Becomes `value`, under the same key.
    void Replace(Node value);
    /// Lays `over` on top: maps merge key by key, and anything else is replaced. Takes time in proportion to
    /// the two, however many keys they have.
    void Merge(const Node& over);
    /// The entries of a list or map, to change in place.
    std::vector<Node>& Entries() { return entries; }
    /// This node and all below it.
    std::size_t Count() const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected <what>, found <this>".
    [[noreturn]] void Expected(std::string_view what) const;

    /// A text as a message quotes it: cut short when long.
    static std::string Quote(std::string_view text);

private:
    friend class NodeParser;
    friend class MapWriter;

    /// Up to this many keys, a map is searched from end to end rather than through an index, which a longer
    /// one has so that it is read and merged in time in proportion to its length.
    static constexpr std::size_t kFewKeys = 16;

    Node Make(Kind new_kind) const;
    /// The one copy of `name`, for the life of the process, that every key and file name of that text points
    /// to. Keys repeat endlessly in content, and two keys are the same name exactly when they are the same
    /// pointer.
    static const std::string* Intern(std::string_view name);

    inline static const std::string kNoKey;

    Kind kind = Kind::Map;
    bool quoted = false;
    int line = 0;
    std::string_view file;  // interned for the life of the process
    const std::string* key = &kNoKey;
    std::string text;
    std::vector<Node> entries;
};

/// Sets many entries of one map, each in about the same time however many the map holds. Nothing else may
/// remove entries from the map while this writes to it.
class MapWriter {
public:
    explicit MapWriter(Node& map);

    /// As `Node::Set`.
    Node& Set(std::string_view name, Node value);
    /// Lays `entry` over the entry of the same key, as `Node::Merge` does, or adds it at the end.
    void Merge(const Node& entry);

private:
    /// The entry of that key, or null; notes the entries added since the last look.
    Node* Find(const std::string* key);

    Node& map;
    std::unordered_map<const std::string*, std::size_t> places;
    std::size_t indexed = 0;
};

}  // namespace Marrowvale
