#pragma once

#include "core/data/bonus.h"
#include "core/data/catalogue.h"

namespace Marrowvale {

/// A skill: a track of experience whose every level above the first adds `bonus_value`.
class LevelData : public Catalogued<LevelData>, public BonusSource {
public:
    static LevelData* GetLevelData(std::string_view id) { return Get(id); }
    /// 0 for an unknown track.
    static int GetLevel(std::string_view id, int xp);

    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }
    const std::string& GetTitle() const { return Localized(title, optionTitle); }

    int GetLevel(int xp) const;
    /// The experience at which `level` begins.
    int GetRequiredXP(int level) const { return LevelsGained(level) * xp_per_level; }
    float GetBonusValue(int level) const { return static_cast<float>(LevelsGained(level)) * bonus_value; }

    static inline std::vector<LevelData*>& level_data = GetAll();

    std::string id;
    std::string title;
    std::vector<std::string> optionTitle;
    int xp_per_level = 0;
    int level_max = 0;

private:
    int LevelsGained(int level) const { return level < 1 ? 0 : std::min(level, level_max) - 1; }
};

}  // namespace Marrowvale
