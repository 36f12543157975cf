#include "units/jobs/work_basic.h"

#include "core/data/mv_data.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void Job::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields("priority", priority);
    fields("range", range);
}

}  // namespace Marrowvale
