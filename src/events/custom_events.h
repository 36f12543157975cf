#pragma once

#include <utility>

#include "core/data/custom_datas.h"
#include "platform/resource/asset.h"

namespace Marrowvale {

/// A definition by which the game extends the story's vocabulary.
class StoryExtension : public Definition {
public:
    /// Runs `Start` the first time, however many conditions or effects use it.
    void StartOnce() {
        if (!std::exchange(inited, true)) Start();
    }

private:
    virtual void Start() {}

    bool inited = false;
};

class CustomCondition : public StoryExtension {
public:
    virtual bool IsMet() const { return true; }
};

class CustomEffect : public StoryExtension {
public:
    virtual void DoEffect() {}
};

enum class CustomConditionType {
    None = 0,
    EnviromentValuePositiveProbability = 10,  // a chance that grows as the environment meter sinks
};

/// The game's own conditions.
class EventsCustomConditions : public CustomCondition {
public:
    void Describe(Fields& fields) override;
    bool IsMet() const override;

    CustomConditionType custom_condition_type = CustomConditionType::None;
};

/// The stages of an attack on the colony.
enum class CustomEffectType {
    None = 0,
    GatherColonistsDelay = 1,   // saves a snapshot of who does what
    GatherColonists = 10,       // closes the zones and calls everybody to a flag
    AssignColonists = 11,       // opens the zones and gives everybody the work of the snapshot
    ColonistEnemyVictory = 20,  // cheers everybody
};

/// The game's own effects.
class EventsCustomEffects : public CustomEffect {
public:
    static constexpr std::string_view temp_effect_save_file = CustomDatas::EVENT_EFFECT_SAVE;

    void Describe(Fields& fields) override;
    void DoEffect() override;

    CustomEffectType custom_effect_type = CustomEffectType::None;
};

}  // namespace Marrowvale
