#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class Slider;
class SoldierAgent;
class Text;

/// The buttons with which the avatar commands: who listens, what they do and how they stand. It lights those
/// that hold for everyone who listens, and goes when he falls.
class OrderBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void CallEveryone();
    void CallDivision(int division);
    /// The point to go to and the enemy to attack are those in the avatar's sights.
    void Command(int command);
    void Form(int formation);
    void Spread(bool apart);

    // The highlights of the buttons, by the value that each stands for.
    Ref<SceneObject> everyone;
    std::vector<Ref<SceneObject>> divisions;
    std::vector<Ref<SceneObject>> commands;
    std::vector<Ref<SceneObject>> formations;
    std::vector<Ref<Text>> head_counts;  // by division
    Ref<SceneObject> marker;             // shown for a moment on the ground that they are sent to

private:
    void OnLateUpdate() override;

    static SoldierAgent& Commander();
    Routine Mark(Vector3 point);

    RoutineHandle marking;
};

/// The strength of the two sides, in figures and as a bar.
class SoldiersStatsUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateStatUI();

    Ref<Slider> slider;
    Ref<Text> companionsText;
    Ref<Text> enemiesText;
    Ref<SceneObject> soldierStats;

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
