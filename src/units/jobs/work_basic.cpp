/*
 * Reads the settings that jobs share: an id, a priority and a range that must not be negative.
 */
#include "units/jobs/work_basic.h"

#include "core/data/mv_data.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void Job::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields("priority", priority);
    fields("range", range);
    fields.Check(range >= 0, "range", "a range of 0 or more");
}

}  // namespace Marrowvale
