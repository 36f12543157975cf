#pragma once

#include "core/game/game_pattern.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class AttributeData;
class Template;

/// The mode of the running game, and what it changes about needs, workshops and research.
class PatternManager : public Component, public Singleton<PatternManager> {
public:
    /// Free play in a scene without a manager.
    static Marrowvale::GamePattern Current();
    /// The factor on the workers' speed in a workshop made from `workshop`.
    static float GetWorkSpeedFactor(const Template* workshop);
    /// How many technologies the random offer holds.
    static int GetRandomTechCount();

    void Describe(Fields& fields) override;
    /// Scales the listed needs for the mode, always starting from their authored rates.
    void OnDifferentPattern() const;

    Marrowvale::GamePattern GamePattern = GamePattern::FreePattern;
    std::vector<AttributeData*> attributes;
    std::vector<Template*> factorys;  // the workshops that tower defence speeds up

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
