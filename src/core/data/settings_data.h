#pragma once

#include <vector>

#include "platform/resource/asset.h"

namespace Marrowvale {

class AudioClip;
class Template;

/// The settings that hold for the whole game.
class GameData : public Definition {
public:
    /// Those of the scene's `TheData`.
    static GameData* Get();

    void Describe(Fields& fields) override;

    float game_speed = 144;  // game hours in a real hour at speed 1
    std::vector<AudioClip*> music_playlist;
};

/// The templates that code builds by itself. Any of them may be missing.
class AssetData : public Definition {
public:
    /// Those of the scene's `TheData`.
    static AssetData* Get();

    void Describe(Fields& fields) override;

    Template* ui_canvas = nullptr;
    Template* audio_manager = nullptr;
    Template* zone_template = nullptr;
    Template* selection_fx = nullptr;
    Template* selection_circle = nullptr;
    Template* float_number = nullptr;
    Template* attribute_happy_fx = nullptr;
    Template* tower_attack_fx = nullptr;
};

}  // namespace Marrowvale
