#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/resource/asset.h"

namespace Marrowvale {

/// A piece of music or a sound effect. "music/menu" is written in `data/audio/music/menu.yaml`, and the build
/// bakes it into an Ogg file; docs/content/sound.md describes both kinds of source.
class AudioClip final : public Asset {
public:
    static AudioClip* Find(std::string_view name);
    static std::vector<AudioClip*> All();

    explicit AudioClip(std::string name) : Asset(std::move(name)) {}

    /// In seconds. It comes from the source text, so it is the same whether or not the clip was baked.
    float Length();
    std::string BakedPath() const;

    /// Reads the source text, which throws on any mistake.
    void Preload() override;

private:
    std::optional<float> length;
};

}  // namespace Marrowvale
