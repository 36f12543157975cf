// The half of Fields that follows names: to assets, to objects, and to the operations that signals call.

#include <fmt/core.h>

#include "platform/base/stop_request.h"
#include "platform/resource/classes.h"
#include "platform/resource/fields.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/preload_queue.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

namespace {

// Searches outward from the owner, so the nearest scope wins, and within one scope a child found
// by the path comes before the scope's own name. Without an owner no name can be found.
SceneObject& FindObject(const Node& node, std::string_view path, SceneObject* owner) {
    if (owner && path == ".") return *owner;
    for (SceneObject* scope = owner; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->FindChild(path)) return *found;
        if (scope->name == path) return *scope;
    }
    // `Expected` is relied on not to return, here and wherever a result is used right after a
    // check.
    node.Expected("the name of an object of this template");
}

template <class Matches>
Component* FirstComponent(const SceneObject& object, Matches matches) {
    for (const auto& component : object.Components()) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

// Adds at most one component for each object, parents before their children, and leaves out
// `object` itself.
template <class Matches>
void CollectBelow(const SceneObject& object, Matches matches, std::vector<Tracked*>& found) {
    for (const SceneObject* child : object.Children()) {
        if (Component* component = FirstComponent(*child, matches)) found.push_back(component);
        CollectBelow(*child, matches, found);
    }
}

/// The object itself and its ancestors come first, then whatever lies below them.
Tracked* NearestInstance(const SceneObject* owner, const ClassInfo& info) {
    for (const SceneObject* scope = owner; scope; scope = scope->Parent()) {
        if (Component* component = FirstComponent(*scope, info.is_instance)) return component;
    }
    std::vector<Tracked*> found;
    // Widens the search one ancestor at a time and stops at the first that yields anything, so a
    // component under the owner wins over one elsewhere in the template.
    for (const SceneObject* scope = owner; scope && found.empty(); scope = scope->Parent()) {
        CollectBelow(*scope, info.is_instance, found);
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Definition& Fields::FindDefinition(const Node& node, const std::type_info& type, Matcher matches) {
    StopRequest::Honour();  // a definition may name a great many others
    std::vector<Definition*> found = Resources::DefinitionsNamed(node.AsString());
    // Classes may share a name, so those of the wrong class are dropped before a reference counts
    // as ambiguous.
    std::erase_if(found, [matches](Definition* definition) { return !matches(*definition); });
    if (found.empty())
        node.Expected(fmt::format("the name of a definition of class {}", Classes::NameOf(type)));
    if (found.size() > 1) node.Expected("'Class:name', since several classes have that name");
    return *found.front();
}

// Being mentioned is enough to queue an asset for preloading; a null `asset` means that the name
// was not found.
void Fields::Mention(const Node& node, const std::type_info& type, Asset* asset) {
    if (!asset) node.Expected(fmt::format("the name of an existing {}", Classes::NameOf(type)));
    PreloadQueue::Add(*asset);
}

Tracked& Fields::FindOne(const Node& node, const std::type_info& type, Matcher matches) const {
    SceneObject& object = FindObject(node, node.AsString(), owner);
    // If the field wants an object, the object itself matches; otherwise its first matching
    // component is taken.
    if (matches(object)) return object;
    Component* component = FirstComponent(object, matches);
    if (!component) node.Expected(fmt::format("an object with a component {}", Classes::NameOf(type)));
    return *component;
}

std::vector<Tracked*> Fields::FindMany(const Node& node, const std::type_info& type, Matcher matches) const {
    std::vector<Tracked*> found;
    for (const Node& entry : OneOrMany(node)) {
        const std::string_view path = entry.AsString();
        if (!path.ends_with("/*")) {
            found.push_back(&FindOne(entry, type, matches));
        } else if (SceneObject& holder = FindObject(entry, path.substr(0, path.size() - 2), owner);
                   matches(holder)) {
            std::ranges::copy(holder.Children(), std::back_inserter(found));
        } else {
            CollectBelow(holder, matches, found);
        }
    }
    return found;
}

/// One written call, "Target:Class.Operation(argument)", and what its target's `Describe` offered for it.
struct Fields::Call {
    // "Door:Animator.Play(open)" splits into target "Door", class "Animator", operation "Play" and
    // argument "open". The parts other than the argument are views into the node's text, so the
    // node must outlive the call.
    explicit Call(const Node& node) : node(node) {
        std::string_view text = node.AsString();
        // The argument is cut off first, so that a colon or dot inside the brackets cannot be
        // taken for one of the separators. Empty brackets still count as an argument.
        if (const std::size_t bracket = text.find('(');
            bracket != std::string_view::npos && text.ends_with(')')) {
            argument = node.MakeScalar(std::string(text.substr(bracket + 1, text.size() - bracket - 2)));
            text = text.substr(0, bracket);
        }
        if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
            target = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        const std::size_t dot = text.find('.');
        if (dot == std::string_view::npos) node.Expected("a call like Class.Operation");
        class_name = text.substr(0, dot);
        operation = text.substr(dot + 1);
    }

    /// Finds the target and lets it describe itself to `fields`.
    Tracked& Ask(Fields& fields) const {
        // `SceneObject` is handled apart from the registered classes, and `SetActive` is its one
        // operation. Without a target, the call goes to the owner.
        if (class_name == "SceneObject") {
            SceneObject& object = FindObject(node, target.empty() ? "." : target, fields.owner);
            fields.Operation("SetActive", &object, &SceneObject::SetActive);
            return object;
        }
        const ClassInfo* info = Classes::Find(class_name);
        if (!info) node.Expected("a call on a known class");
        if (info->is_component) {
            // A call without a target goes to the nearest component of the class, while a named
            // object must carry the component itself.
            Tracked* found = target.empty()
                                 ? NearestInstance(fields.owner, *info)
                                 : FirstComponent(FindObject(node, target, fields.owner), info->is_instance);
            if (!found) node.Expected("a call on a component of this template");
            static_cast<Component*>(found)->Describe(fields);
            return *found;
        }
        // The colon has already been used to split off the target, so the name comes without a
        // class here, and `is_instance` picks the right one among definitions that share it.
        for (Definition* definition : Resources::DefinitionsNamed(target)) {
            if (!info->is_instance(*definition)) continue;
            definition->Describe(fields);
            return *definition;
        }
        node.Expected("a call on an existing definition");
    }

    const Node& node;
    std::string_view target;
    std::string_view class_name;
    std::string_view operation;
    std::optional<Node> argument;

    // Both are filled in by `Accept` while the target describes itself. An empty handler
    // afterwards means that no offered operation had the wanted name.
    const std::type_info* parameter = nullptr;
    SignalBase::Handler handler;
};

// Connects each written call to the signal. `carried` is the type of the value that the signal
// sends, or null if it sends none.
void Fields::Wire(const Node& node, SignalBase& signal, const std::type_info* carried) const {
    if (node.IsNone()) return;
    for (const Node& entry : OneOrMany(node)) {
        Call wanted(entry);
        // A separate `Fields` with `call` set makes the target's `Describe` answer this one call:
        // it goes through `Offers` and, on a match, `Accept`, which fills `wanted`.
        Fields offers;
        offers.owner = owner;
        offers.call = &wanted;
        const Tracked& listener = wanted.Ask(offers);

        if (!wanted.handler) entry.Expected(fmt::format("one of the operations {}", offers.listed));
        if (wanted.argument && !wanted.parameter) entry.Expected("a call without an argument");
        // An operation with a parameter may go without a written argument only if the signal
        // carries exactly that type; nothing is converted.
        if (!wanted.argument && wanted.parameter && (!carried || *carried != *wanted.parameter)) {
            entry.Expected("an argument in brackets");
        }
        signal.Add(&listener, std::move(wanted.handler));
    }
}

// False unless a call is being wired. Each name is noted before it is compared, so the message for
// an unknown operation can list everything on offer.
bool Fields::Offers(std::string_view name) {
    if (!call) return false;
    listed.append(listed.empty() ? "" : ", ").append(name);
    return name == call->operation;
}

// Needs `call` to be set. The result points into the call and lasts no longer than it does.
const Node* Fields::WrittenArgument() const {
    return call->argument ? &*call->argument : nullptr;
}

// Meant for the operation that `Offers` has just matched, as it writes through `call` without a
// check. A second match would replace the first.
void Fields::Accept(const std::type_info* parameter, SignalBase::Handler handler) {
    call->parameter = parameter;
    call->handler = std::move(handler);
}

}  // namespace Marrowvale
