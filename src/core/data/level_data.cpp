/*
 * Converts experience into a level, and checks that the step and the maximum it uses are not
 * negative.
 */
#include "core/data/level_data.h"

#include "core/data/mv_data.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

int LevelData::GetLevel(std::string_view id, int xp) {
    const LevelData* track = Get(id);
    return track ? track->GetLevel(xp) : 0;
}

void LevelData::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields.Text("title", title, optionTitle);
    fields("xp_per_level", xp_per_level);
    fields("level_max", level_max);
    fields.Check(xp_per_level >= 0, "xp_per_level", "a number of 0 or more");
    fields.Check(level_max >= 0, "level_max", "a count of 0 or more");
    DescribeBonus(fields);
}

int LevelData::GetLevel(int xp) const {
    // With 100 per level, 250 gives 2 + 1 = level 3. A step of 0 skips the division, which would
    // otherwise divide by zero.
    const int level = SaturatingAdd(xp_per_level == 0 ? 0 : xp / xp_per_level, 1);
    return level < 1 ? 1 : std::min(level, level_max);
}

}  // namespace Marrowvale
