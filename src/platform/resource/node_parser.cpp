/*
 * Turns YAML text into a tree of nodes as the parser reports its events. Each map or list that
 * starts goes on the stack `open`; a scalar, or a container that has ended, passes through Add
 * into the container on top, or becomes the root when the stack is empty. Root, stack and `begun`
 * hold the state of one text, so Node::Parse uses a new NodeParser for each.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <istream>
#include <optional>
#include <streambuf>
#include <unordered_set>

#include "platform/base/stop_request.h"
#include "platform/resource/node.h"

namespace Marrowvale {

/// Builds nodes straight from the parser's events, which is several times faster than its own tree.
class NodeParser final : public YAML::EventHandler {
public:
    explicit NodeParser(std::string_view name) {
        root.file = *Node::Intern(name);
        root.line = 1;
    }

    Node Parse(std::string_view text) {
        TextBuffer buffer(text);
        std::istream stream(&buffer);
        try {
            YAML::Parser parser(stream);
            // The second call looks for a second document: a `---` after the first brings
            // OnDocumentStart again, which fails because `begun` is already set.
            if (parser.HandleNextDocument(*this)) parser.HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            At(error.mark, Node::Kind::Scalar).Fail(error.msg);
        }
        return std::move(root);
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(begun, true)) At(mark, Node::Kind::Scalar).Fail("expected the end of the file");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
        if (open.empty()) return;
        const std::optional<Node>& key = open.back().key;
        if (!key) At(mark, Node::Kind::Scalar).Fail("expected a value");
        // In `{title: Hello, world}` the comma ends the text and `world` becomes a key without a
        // value; in `title: #1` the rest is a comment.
        key->Fail(fmt::format("expected a value for '{}' (quote a text that holds a comma or starts with #)",
                              Node::Quote(key->text)));
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        At(mark, Node::Kind::Scalar).Fail("expected a value, found an alias; use 'extends'");
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t,
                  const std::string& value) override {
        Node node = At(mark, Node::Kind::Scalar);
        if (value.size() > Node::kLongestText)
            node.Fail(fmt::format("expected a text of at most {} bytes", Node::kLongestText));
        node.text = value;
        // yaml-cpp gives an untagged text the tag "!" when it is quoted or a block, and "?" when
        // it is plain.
        node.quoted = tag == "!";
        Add(std::move(node));
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Open(mark, Node::Kind::List);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {
        Open(mark, Node::Kind::Map);
    }
    void OnMapEnd() override { Close(); }

private:
    /// Lets the parser read the text where it lies, rather than from a copy.
    struct TextBuffer : std::streambuf {
        explicit TextBuffer(std::string_view text) {
            char* begin = const_cast<char*>(text.data());  // only ever read
            setg(begin, begin, begin + text.size());
        }
    };

    static constexpr std::size_t kDeepest = 100;

    struct Container {
        Node node;
        std::optional<Node> key;                      // of the map entry whose value comes next
        std::unordered_set<const std::string*> keys;  // interned; filled once there are more than a few
    };

    Node At(const YAML::Mark& mark, Node::Kind kind) const {
        Node node = root.Make(kind);
        node.line = mark.line + 1;
        return node;
    }

    void Open(const YAML::Mark& mark, Node::Kind kind) {
        // The new container counts itself, so 100 levels pass and the 101st fails.
        open.push_back({At(mark, kind)});
        if (open.size() > kDeepest) open.back().node.Fail("expected less nesting");
    }

    void Close() {
        // Moved out and popped before Add, which must find the parent on top of the stack, not
        // this container.
        Node node = std::move(open.back().node);
        open.pop_back();
        node.entries.shrink_to_fit();
        Add(std::move(node));
    }

    void Add(Node node) {
        StopRequest::Honour();  // a long file is read to its end only if the game is to go on
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        auto& [container, key, keys] = open.back();
        // In a map, keys and values take turns: for `a: 5` the first call keeps `a` in `key`, and
        // the second files 5 under it.
        if (container.IsMap() && !key) {
            node.key = Node::Intern(node.AsString());
            if (!IsNewKey(open.back(), node.key))
                node.Fail(fmt::format("'{}' is written twice", Node::Quote(node.text)));
            key = std::move(node);
            return;
        }
        if (key) {
            node.key = key->key;
            node.line = key->line;
            key.reset();
        }
        container.entries.push_back(std::move(node));
    }

    /// Keys are interned, so the same name is the same pointer.
    static bool IsNewKey(Container& map, const std::string* name) {
        const std::vector<Node>& entries = map.node.entries;
        if (entries.size() < Node::kFewKeys)
            return std::ranges::find(entries, name, &Node::key) == entries.end();
        // Runs once, when the map reaches kFewKeys entries, and takes in the names so far. From
        // then on the insert below keeps the set complete.
        if (map.keys.empty()) {
            for (const Node& entry : entries) map.keys.insert(entry.key);
        }
        return map.keys.insert(name).second;
    }

    Node root;
    std::vector<Container> open;
    bool begun = false;
};

Node Node::Parse(std::string_view text, std::string_view file) {
    return NodeParser(file).Parse(text);
}

}  // namespace Marrowvale
