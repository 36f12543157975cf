/*
 * Reads the bonus fields shared by definitions that grant a lasting bonus, such as equipment.
 */
#include "core/data/bonus.h"

#include "core/data/group_data.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void BonusSource::DescribeBonus(Fields& fields) {
    fields("bonus", bonus);
    fields("bonus_value", bonus_value);
    fields("bonus_target", bonus_target);
}

}  // namespace Marrowvale
