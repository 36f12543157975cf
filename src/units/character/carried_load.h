#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

class GroupData;
class ItemData;
class Model;

/// Makes the load in a unit's arms look like what its bag holds most of, each time that it is shown.
class CarriedLoad final : public Component {
public:
    struct Look {
        void Describe(Fields& fields);
        /// A look that names nothing suits everything.
        bool Suits(const ItemData& item) const;

        std::vector<ItemData*> items;
        GroupData* group = nullptr;
        Model* model = nullptr;
    };

    void Describe(Fields& fields) override;

    std::vector<Look> looks;  // the first that suits is taken

private:
    void OnEnable() override;
};

}  // namespace Marrowvale
