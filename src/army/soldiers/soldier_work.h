#pragma once

#include "units/jobs/work_basic.h"

namespace Marrowvale {

/// A soldier's job.
class SoldierWorkBasic : public JobCatalogue<SoldierWorkBasic> {
public:
    static inline std::vector<SoldierWorkBasic*>& list = GetAll();
};

}  // namespace Marrowvale
