#include "core/data/group_data.h"

#include "platform/resource/fields.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

GroupData* GroupData::GetGroupData(std::string_view id) {
    // All failed lookups share this one object, so a change made through one result shows in the
    // others.
    static GroupData blank;
    GroupData* group = Get(id);
    return group ? group : &blank;
}

void GroupData::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields.Text("title", title, optionTitle);
    fields("icon", icon);
}

}  // namespace Marrowvale
