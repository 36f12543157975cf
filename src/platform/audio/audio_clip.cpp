/*
 * Looks up clips by name and takes their length from the source document, choosing the reader by
 * the folder in the name. `Find` admits just the two known folders, and `Preload` counts on that
 * when it treats whatever is not music as an effect.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/effect_recipe.h"
#include "platform/audio/score.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kMusicFolder = "music/";
constexpr std::string_view kEffectFolder = "effects/";

AssetCache<AudioClip> clips;

std::string SourcePath(std::string_view name) {
    return "audio/" + std::string(name) + ".yaml";
}

}  // namespace

AudioClip* AudioClip::Find(std::string_view name) {
    return clips.Find(name, [&] {
        const bool is_clip = name.starts_with(kMusicFolder) || name.starts_with(kEffectFolder);
        return is_clip && Resources::Exists(SourcePath(name)) ? std::make_unique<AudioClip>(std::string(name))
                                                              : nullptr;
    });
}

std::vector<AudioClip*> AudioClip::All() {
    std::vector<AudioClip*> all;
    for (const std::string& name : Resources::List("audio", ".yaml")) {
        // Sources outside the two folders give null here and are left out.
        if (AudioClip* clip = Find(name)) all.push_back(clip);
    }
    return all;
}

float AudioClip::Length() {
    Preload();
    // Set by now, since `Preload` either fills it or throws.
    return *length;
}

std::string AudioClip::BakedPath() const {
    return Resources::BakedFolder() + "/audio/" + AssetName() + ".ogg";
}

void AudioClip::Preload() {
    // The source is read once; later calls keep the first length.
    if (length) return;
    const Node& source = Resources::Document(SourcePath(AssetName()));
    length = AssetName().starts_with(kMusicFolder) ? Score::Read(source).length
                                                   : EffectRecipe::Read(source).Length();
}

}  // namespace Marrowvale
