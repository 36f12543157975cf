#pragma once

#include "core/data/catalogue.h"

namespace Marrowvale {

/// A catalogue of definitions of many classes, which can be searched by class as well as by key.
template <class Self, class Base = Definition>
class ClassCatalogue : public Catalogued<Self, Base> {
public:
    using Catalogued<Self, Base>::Get;

    /// The first of the catalogue that is a `T`.
    template <class T>
    static T* Get() {
        for (Self* entry : Self::GetAll()) {
            if (auto* match = dynamic_cast<T*>(entry)) return match;
        }
        return nullptr;
    }
};

}  // namespace Marrowvale
