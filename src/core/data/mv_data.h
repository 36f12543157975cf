#pragma once

#include "platform/resource/asset.h"

namespace Marrowvale {

/// The common base of craftables, groups, spawnables and loot tables: whatever a world object can be made
/// from.
class MVData : public Definition {
protected:
    MVData() = default;
};

/// Lists the field "id", which is the definition's own name unless content says otherwise.
void DescribeId(Fields& fields, const Definition& definition, std::string& id, const char* field = "id");

}  // namespace Marrowvale
