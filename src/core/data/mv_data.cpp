/*
 * Gives an id the asset's own name first, so that content need not write one.
 */
#include "core/data/mv_data.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void DescribeId(Fields& fields, const Definition& definition, std::string& id, const char* field) {
    if (fields.IsReading()) id = definition.AssetName();
    fields(field, id);
}

}  // namespace Marrowvale
