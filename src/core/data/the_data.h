#pragma once

#include "core/data/settings_data.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// Fills every catalogue when its scene is created, and supplies the shared objects that the scene lacks.
/// It stands first in a scene, since what follows reads the catalogues.
class TheData : public Component, public Singleton<TheData> {
public:
    static const std::string& getLanguageCode();

    void Describe(Fields& fields) override;
    void Load() const;

    GameData* data = nullptr;
    AssetData* assets = nullptr;
    std::string load_folder;

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
