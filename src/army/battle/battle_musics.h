/*
 * Keeps a list of clips for each mode of a battle's music, and the mode last asked for. The public
 * methods are thin requests: the five moods loop without end, while the two outcomes play a single
 * round and stop the balance from being followed any further.
 */
#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class BattleManager;

enum class PlayMode {
    start = 0,
    beginFight = 1,
    fighting = 2,
    positive = 3,
    negative = 4,
    victory = 5,
    defeat = 6
};

/// The music of a battle, which follows the balance of forces until one side has won.
class BattleMusics final : public Component {
public:
    using Clips = std::vector<AudioClip*>;

    void Describe(Fields& fields) override;

    // Each does nothing in its own mode.
    void StartMusic() { Loop(PlayMode::start, start); }
    void BeginFighting() { Loop(PlayMode::beginFight, beginFight); }
    void Fighting() { Loop(PlayMode::fighting, fighting); }
    void Superior() { Loop(PlayMode::positive, positive); }
    void Inferior() { Loop(PlayMode::negative, negative); }
    void Victory() { Conclude(PlayMode::victory, victory); }
    void Defeat() { Conclude(PlayMode::defeat, defeat); }

    Clips start;
    Clips beginFight;
    Clips fighting;
    Clips positive;
    Clips negative;
    Clips victory;
    Clips defeat;
    std::string channel = "BattleMusic";
    PlayMode PlayingMode = PlayMode::start;
    // Reaching it is enough: 20 companions to 10 enemies give 2, which counts as superior.
    float positiveThreshold = 2;
    // The ratio has to fall below it: 10 to 20 gives 0.5 and still counts as an even fight.
    float negativeThreshold = 0.5f;
    Ref<BattleManager> battleManager;
    bool stop = false;  // the battle is decided

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Loop(PlayMode mode, const Clips& clips);
    void Conclude(PlayMode mode, const Clips& clips);
    void Play(PlayMode mode, const Clips& clips, float volume, int rounds);
    Routine FollowAdvantage();
};

}  // namespace Marrowvale
