#pragma once

#include "core/save/save_schema.h"

namespace Marrowvale {

/// Calls `visit` with a reference to every number, flag and text that `value` puts into a save file.
template <class T, class Visit>
void ForEachSavedValue(T& value, Visit& visit) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        visit(value);
    } else if constexpr (requires { value.Keys(); }) {
        for (const auto& key : value.Keys()) ForEachSavedValue(*value.Find(key), visit);
    } else if constexpr (requires { value.begin(); }) {
        for (auto& entry : value) ForEachSavedValue(entry, visit);
    } else if constexpr (requires { *value; }) {
        if (value) ForEachSavedValue(*value, visit);
    } else if constexpr (!std::is_same_v<T, DateTime>) {
        Nrbf::Schema<T>::Members(
            [&](std::string_view, auto member, auto...) { ForEachSavedValue(value.*member, visit); });
    }
}

}  // namespace Marrowvale
