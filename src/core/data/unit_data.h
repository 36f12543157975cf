#pragma once

#include "core/data/bonus.h"
#include "core/data/craft_data.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"

namespace Marrowvale {

class SceneObject;

/// A unit's look: its model, and the names that suit it.
class SkinData : public Definition {
public:
    void Describe(Fields& fields) override;
    const std::string& Key() const { return id; }

    /// Empty when there is none.
    std::string GetRandomName() const { return Random::Shared().Pick(Names()); }

    std::string id;
    Template* skin_template = nullptr;
    std::vector<std::string> names;

protected:
    /// A name that is not taken; any name once they all are.
    std::string GetRandomNameExcept(const std::vector<std::string>& taken) const;

private:
    virtual const std::vector<std::string>& Names() const { return names; }
};

class ColonistSkinData : public Catalogued<ColonistSkinData, SkinData> {
public:
    void Describe(Fields& fields) override;

    /// One that no living colonist bears, while there is such a name.
    std::string GetRandomUniqueName() const;

    static inline std::vector<ColonistSkinData*>& skin_list = GetAll();

    std::vector<ColonistSkinData*> grow_to;
    std::vector<std::string> zh_names;

private:
    const std::vector<std::string>& Names() const override;
};

class SoldierSkinData : public Catalogued<SoldierSkinData, SkinData> {
public:
    void Describe(Fields& fields) override;

    /// One that no living soldier bears, while there is such a name.
    std::string GetRandomUniqueName() const;

    static inline std::vector<SoldierSkinData*>& skin_list = GetAll();

    std::vector<SoldierSkinData*> grow_to;
};

struct StartingLevel {
    std::string id;  // of the track
    int level = 1;
};
using ColonistLevelData = StartingLevel;
using SoldierLevelData = StartingLevel;

/// Content writes them as {mining: 3}.
void ReadValue(const Node& node, std::vector<StartingLevel>& levels, Fields& fields);

/// What every kind of colonist and soldier has, whatever its class of looks.
class UnitData : public CraftData, public BonusSource {
public:
    void Describe(Fields& fields) override;

    /// 1 on a track that is not listed.
    int GetStartingLevel(std::string_view level_id) const;
    // Each of these falls back on the definition itself when there is no look.
    static std::string GetSkinID(const SkinData* skin) { return skin ? skin->id : ""; }
    std::string GetRandomName(const SkinData* skin) const { return skin ? skin->GetRandomName() : title; }

    float grow_time = 0;  // game hours
    std::vector<StartingLevel> starting_levels;

protected:
    UnitData() = default;
};

class ColonistData : public Catalogued<ColonistData, UnitData> {
public:
    void Describe(Fields& fields) override;

    ColonistSkinData* GetRandomSkin() const { return Random::Shared().Pick(skins); }
    std::string GetRandomUniqueName(const ColonistSkinData* skin) const {
        return skin ? skin->GetRandomUniqueName() : title;
    }
    Template* GetTemplate(const ColonistSkinData* skin) const {
        return skin ? skin->skin_template : object_template;
    }

    static inline std::vector<ColonistData*>& colonist_list = GetAll();

    std::vector<ColonistData*> grow_to;
    std::vector<ColonistSkinData*> skins;
};

class SoldierData : public Catalogued<SoldierData, UnitData> {
public:
    void Describe(Fields& fields) override;

    SoldierSkinData* GetRandomSkin() const { return Random::Shared().Pick(skins); }
    std::string GetRandomUniqueName(const SoldierSkinData* skin) const {
        return skin ? skin->GetRandomUniqueName() : title;
    }
    /// Builds one with `skin` as a child, still switched off for the caller to finish. Null without a
    /// template.
    virtual SceneObject* InstantiateSoldier(const SoldierSkinData* skin, Vector3 position,
                                            Quaternion rotation);

    static inline std::vector<SoldierData*>& soldier_list = GetAll();

    std::vector<SoldierData*> grow_to;
    std::vector<SoldierSkinData*> skins;
    int hp = 100;
    int armor = 0;
};

/// A visitor, or anyone else who walks the map and is not the player's.
class NPCData : public Catalogued<NPCData, CraftData> {
public:
    static inline std::vector<NPCData*>& enemy_list = GetAll();
};

}  // namespace Marrowvale
