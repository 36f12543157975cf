#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/reset.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

/// The Chinese option when that is the language and there is one, else the base text.
const std::string& Localized(const std::string& base, const std::vector<std::string>& options);

/// Alphabetical, whatever the letter case.
bool TitleBefore(std::string_view a, std::string_view b);

/// Puts `Base` under `T` and gives `T` its catalogue: the list of every definition of that class, refilled by
/// `TheData` for each scene. `T::Key` is what `Get` looks for. A class that declares `kSorted` as true is
/// listed by sort order, then title.
template <class T, class Base = Definition>
class Catalogued : public Base {
public:
    static constexpr bool kSorted = false;

    static void Load(std::string_view folder) {
        Fill(Resources::LoadAll<T>(folder));
        static const ResetHook reset([] { Fill({}); });
    }

    /// The first of the catalogue with that key, or null.
    static T* Get(std::string_view key) {
        const auto found = by_key.find(key);
        return found == by_key.end() ? nullptr : found->second;
    }

    /// The catalogue itself, not a copy.
    static std::vector<T*>& GetAll() { return catalogue; }

private:
    static void Fill(std::vector<T*> definitions) {
        catalogue = std::move(definitions);
        if constexpr (T::kSorted) {
            std::ranges::stable_sort(catalogue, [](const T* a, const T* b) {
                return a->sort_order != b->sort_order ? a->sort_order < b->sort_order
                                                      : TitleBefore(a->title, b->title);
            });
        }
        by_key.clear();
        for (T* definition : catalogue) by_key.emplace(definition->Key(), definition);
    }

    static inline std::vector<T*> catalogue;
    static inline std::unordered_map<std::string_view, T*> by_key;
};

}  // namespace Marrowvale
