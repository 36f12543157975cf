#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/resource/asset.h"
#include "platform/scene/component.h"

namespace Marrowvale {

/// A component or definition class as content knows it.
struct ClassInfo {
    std::string name;
    const std::type_info* type;
    bool is_component;
    std::unique_ptr<Tracked> (*make)();  // null for a class that only serves as a base
    bool (*is_instance)(const Tracked&);
};

/// The classes that content may name.
namespace Classes {

void Add(ClassInfo info);
const ClassInfo* Find(std::string_view name);
/// Every registered class, by name.
std::vector<const ClassInfo*> All();
/// The C++ name without namespaces.
std::string NameOf(const std::type_info& type);

/// Registering a class again changes nothing.
template <class T>
void Register() {
    ClassInfo info{NameOf(typeid(T)), &typeid(T), std::is_base_of_v<Component, T>, nullptr,
                   [](const Tracked& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    if constexpr (std::is_default_constructible_v<T>) {
        info.make = [] { return std::unique_ptr<Tracked>(std::make_unique<T>()); };
    }
    Add(std::move(info));
}

}  // namespace Classes
}  // namespace Marrowvale
