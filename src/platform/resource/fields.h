#pragma once

#include <optional>
#include <span>
#include <typeinfo>

#include "platform/base/enum_names.h"
#include "platform/base/language.h"
#include "platform/base/signal.h"
#include "platform/base/stop_request.h"
#include "platform/math/color.h"
#include "platform/resource/asset.h"
#include "platform/resource/node.h"
#include "platform/scene/component.h"

namespace Marrowvale {

/// What a class's `Describe` lists its content-facing members to. That one list reads, validates and wires
/// it.
///
///     void Door::Describe(Fields& fields) {
///         Component::Describe(fields);
///         fields("speed", speed);
///         fields.Required("leaf", leaf);
///         fields("onOpen", onOpen);
///         fields.Operation("Open", this, &Door::Open);
///     }
///
/// What a member looks like in content follows from its type:
///
///     bool, int, float, string   a plain value
///     enum class                 the member's name
///     Vector2, Vector3           [x, y] and [x, y, z]
///     Color                      "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
///     LocalText                  {en: ..., zh: ...}
///     LayerMask                  a list of layer names
///     vector, optional           a list, a value
///     a struct                   a map, through its own Describe
///     T* of an asset class       its name, or none
///     Ref<SceneObject or T>      an object's name or "A/B", sought below this object and then ever further
///                                out; "." is this object. For a vector, "A/*" is every T below A.
///     Signal                     one call or a list of them: "Class.Operation" on the nearest such
///                                component, "Name:Class.Operation" on that object or definition. An
///                                operation's argument is written in brackets, "Hud.SetSpeed(2)", or else is
///                                what the signal carries. "Name:SceneObject.SetActive(true)" switches an
///                                object.
///
/// Any other form takes an overload `void ReadValue(const Node&, T&, Fields&)` beside `T`.
class Fields {
public:
    /// Reads the map `node` into `value`, and refuses keys that its `Describe` does not list.
    /// References to objects are sought from `owner`.
    template <class T>
    static void Load(const Node& node, T& value, SceneObject* owner = nullptr) {
        Fields fields(node, owner);
        value.Describe(fields);
        if (const Node* unknown = fields.FirstUnknown()) {
            Fields names;
            names.listing = true;
            value.Describe(names);
            names.FailUnknown(*unknown);
        }
    }

    /// A field that keeps its value when content says nothing.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const Node* node = Take(name)) Read(*node, value);
    }
    template <class T>
    void Required(std::string_view name, T& value) {
        Check(Has(name), name, "a value");
        (*this)(name, value);
    }
    /// An `{en, zh}` pair kept as a base text and a list of options whose first entry is the Chinese.
    void Text(std::string_view name, std::string& base, std::vector<std::string>& options);
    /// Refuses the content unless `holds`: `fields.Check(size > 0, "size", "a size above 0")`.
    void Check(bool holds, std::string_view name, std::string_view expected) const;

    /// A method of no or one parameter that content may call.
    template <class Self, class Class, class Result>
    void Operation(std::string_view name, Self* self, Result (Class::*method)()) {
        if (Offers(name)) Accept(nullptr, [=](const void* const*) { (self->*method)(); });
    }
    template <class Self, class Class, class Result, class Parameter>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameter)) {
        if (!Offers(name)) return;
        using Value = std::remove_cvref_t<Parameter>;
        if (const Node* written = WrittenArgument()) {
            Value value{};
            Read(*written, value);
            Accept(&typeid(Value), [=](const void* const*) { (self->*method)(value); });
        } else {
            Accept(&typeid(Value),
                   [=](const void* const* values) { (self->*method)(*static_cast<const Value*>(*values)); });
        }
    }

    /// False while `Describe` is only asked for its names or operations.
    bool IsReading() const { return source != nullptr; }
    bool Has(std::string_view name) const { return source && source->Find(name); }
    /// The raw entry, for a field that is read by hand.
    const Node* Take(std::string_view name);

    template <class T>
    void Read(const Node& node, T& value) {
        if constexpr (requires { ReadValue(node, value, *this); }) {
            ReadValue(node, value, *this);
        } else {
            ReadStandard(node, value);
        }
    }

private:
    struct Call;
    using Matcher = bool (*)(Tracked&);

    Fields() = default;
    Fields(const Node& node, SceneObject* owner);

    const Node* FirstUnknown() const;
    [[noreturn]] void FailUnknown(const Node& entry) const;

    static void ReadStandard(const Node& node, bool& value);
    static void ReadStandard(const Node& node, int& value);
    static void ReadStandard(const Node& node, float& value);
    static void ReadStandard(const Node& node, std::string& value);
    static void ReadStandard(const Node& node, Vector2& value);
    static void ReadStandard(const Node& node, Vector3& value);
    static void ReadStandard(const Node& node, Color& value);
    static void ReadStandard(const Node& node, LocalText& value);
    static void ReadStandard(const Node& node, LayerMask& value);

    template <class T>
    void ReadStandard(const Node& node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(node, kEnumNames<T>));
        } else {
            Load(node, value, owner);
        }
    }
    template <class T>
    void ReadStandard(const Node& node, std::optional<T>& value) {
        value.reset();
        if (!node.IsNone()) Read(node, value.emplace());
    }
    template <class T>
    void ReadStandard(const Node& node, std::vector<T>& values) {
        values.clear();
        for (const Node& entry : node.AsList()) {
            StopRequest::Honour();  // a list may be long
            Read(entry, values.emplace_back());
        }
    }
    template <class T>
    void ReadStandard(const Node& node, T*& asset) {
        if (node.IsNone()) {
            asset = nullptr;
        } else if constexpr (std::is_base_of_v<Definition, T>) {
            asset = static_cast<T*>(&FindDefinition(node, typeid(T), &Is<T>));
        } else {
            auto* found = T::Find(node.AsString());
            Mention(node, typeid(T), found);
            asset = found;
        }
    }
    template <class T>
    void ReadStandard(const Node& node, Ref<T>& reference) {
        reference = node.IsNone() ? nullptr : static_cast<T*>(&FindOne(node, typeid(T), &Is<T>));
    }
    template <class T>
    void ReadStandard(const Node& node, std::vector<Ref<T>>& references) {
        references.clear();
        for (Tracked* found : FindMany(node, typeid(T), &Is<T>)) references.push_back(static_cast<T*>(found));
    }
    template <class... Args>
    void ReadStandard(const Node& node, Signal<Args...>& signal) {
        const std::type_info* const carried[] = {&typeid(Args)..., nullptr};
        Wire(node, signal, carried[0]);
    }

    template <class T>
    static bool Is(Tracked& object) {
        return dynamic_cast<T*>(&object) != nullptr;
    }
    static int ReadEnum(const Node& node, std::span<const std::string_view> names);
    static Definition& FindDefinition(const Node& node, const std::type_info& type, Matcher matches);
    static void Mention(const Node& node, const std::type_info& type, Asset* asset);
    Tracked& FindOne(const Node& node, const std::type_info& type, Matcher matches) const;
    std::vector<Tracked*> FindMany(const Node& node, const std::type_info& type, Matcher matches) const;

    void Wire(const Node& node, SignalBase& signal, const std::type_info* carried) const;
    bool Offers(std::string_view name);
    const Node* WrittenArgument() const;
    void Accept(const std::type_info* parameter, SignalBase::Handler handler);

    const Node* source = nullptr;
    SceneObject* owner = nullptr;
    std::vector<bool> taken;
    Call* call = nullptr;  // set while an operation is sought
    bool listing = false;
    std::string listed;  // the names that were offered, for a message
};

}  // namespace Marrowvale
