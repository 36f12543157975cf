/*
 * Lists what content may set on a spawnable; the template's member is named object_template
 * because `template` is a C++ keyword.
 */
#include "core/data/spawn_data.h"

#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

void SpawnData::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields.Text("title", title, optionTitle);
    fields("template", object_template);
    fields("is_colonist_loot", is_colonist_loot);
}

}  // namespace Marrowvale
