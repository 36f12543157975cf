#pragma once

#include "core/data/attribute_type.h"
#include "core/save/save_map.h"
#include "platform/math/quaternion.h"

// The small records of a saved game. An empty string stands for "none". A new member is saved once
// save_schema.h lists it.

namespace Marrowvale {

struct Vector3Data {
    Vector3Data() = default;
    Vector3Data(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    operator Vector3() const { return {x, y, z}; }

    std::string ToString() const;

    float x = 0;
    float y = 0;
    float z = 0;
};

/// All zero until a rotation is stored, which is no valid rotation.
struct QuaternionData {
    QuaternionData() = default;
    QuaternionData(Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator Quaternion() const { return {x, y, z, w}; }

    std::string ToString() const;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

/// The attribute values of a unit or of the whole colony. Adding to an absent attribute does nothing.
struct AttributeStore {
    bool HasAttribute(AttributeType type) const { return attributes.Contains(type); }
    float GetAttributeValue(AttributeType type) const { return attributes.Get(type); }
    void SetAttributeValue(AttributeType type, float value);
    void AddAttributeValue(AttributeType type, float value);
    // These keep the result within [0, max].
    void SetAttributeValue(AttributeType type, float value, float max);
    void AddAttributeValue(AttributeType type, float value, float max);

    SaveMap<AttributeType, float> attributes;
};

struct SaveSpawnedData {
    std::string id;
    std::string scene;
    Vector3Data pos;
    QuaternionData rot;
    bool spawned = false;  // made during play, so it is made again when its scene starts
};

/// The pose and purse of any walking unit.
struct SaveCharacterData {
    std::string id;
    std::string scene;
    Vector3Data pos;
    QuaternionData rot;
    int xp = 0;
    int gold = 0;
    bool spawned = false;
};

/// What colonists and soldiers both save: identity, current task, needs and skills.
struct SavePersonData : AttributeStore {
    /// In characters. The name lists of content keep within it, and a save's name is cut to it.
    static constexpr std::size_t kLongestName = 32;

    bool HasXP(std::string_view track) const { return xps.Contains(track); }
    float GetXP(std::string_view track) const { return xps.Get(track); }
    /// Rounded down.
    int GetXPI(std::string_view track) const;
    void SetXP(std::string_view track, float value) { xps[track] = value; }
    /// Does nothing for a track that was never set.
    void AddXP(std::string_view track, float value);

    void SetActionEnabled(std::string_view action_id, bool enabled);
    bool IsActionEnabled(std::string_view action_id) const { return disabled_actions.Get(action_id) == 0; }

    std::string id;
    std::string scene;
    bool spawned = false;
    std::string skin;
    std::string name;
    std::string action;
    std::string target;  // a uid
    std::string work;
    Vector3Data tpos;  // where the action is aimed
    float growth = 0;  // game hours since the last growth step
    StringMap<float> xps;
    StringMap<int> disabled_actions;
};

struct SaveColonistData : SavePersonData {};
struct SaveSoldierData : SavePersonData {};

struct SaveNPCData {
    std::string id;
    std::string scene;
    bool spawned = false;
    std::string action;
    std::string target;
    Vector3Data tpos;
};

struct SaveZoneData {
    std::string scene;
    Vector3Data pos;
    float size = 0;
    bool spawned = false;
};

struct SaveConstructionData {
    std::string id;
    std::string scene;
    Vector3Data pos;
    QuaternionData rot;
    bool spawned = false;
    bool built = true;
    bool paid = true;
    float build_progress = 0;
    std::string upgraded_from;  // the uid of the building that this one replaced
};

/// A pile of items on the ground.
struct SaveItemData {
    std::string id;
    std::string scene;
    Vector3Data pos;
    int quantity = 0;
    bool spawned = false;
};

struct SaveCityData {
    std::string owner;  // empty: the owner that its definition names
    int attack = 0;
    int defence = 0;
    int relationshipWithPlayer = 0;
    std::vector<std::string> allys;
    std::vector<std::string> waring;
};

struct SaveEquipItemData {
    std::string equipId;
};

struct SaveRandomTechData {
    std::string RandomTechId;
};

}  // namespace Marrowvale
