/*
 * Ties the records of a saved game to the NRBF format, the binary serialization format of .NET.
 * The `Codec` specializations choose how containers and their texts are stored, and the `Schema`
 * specializations give each record its class name and a `Members` function. That function hands a
 * callback the file's name for a member, a pointer to it and, where the general codec does not
 * fit, a codec of its own. Records with the same members share one list through a base schema. The
 * codecs stand before the schemas because a specialization has to be declared before its first
 * use.
 */
#pragma once

#include "core/save/save_data.h"
#include "platform/storage/nrbf/collections.h"

// The layout of a save file: each record's class name, and its members in the order they are written.
// Renaming either loses that part of every existing save.
//
// Each text is read no further than the game itself would write it: a file may hold texts of any length, and
// a name of ten megabytes would otherwise reach every panel that shows its bearer and every line of the log
// that names him. A text without a bound of its own here, such as a custom value, is cut at `kLongestText`.

namespace Marrowvale::Nrbf {

/// Ids of definitions, objects, scenes and events, and the keys that are made of them.
inline constexpr std::size_t kLongestId = 256;
/// As long as a file's name may be.
inline constexpr std::size_t kLongestFileName = 255;
inline constexpr std::size_t kLongestVersion = 64;

using IdText = TextCodec<kLongestId>;

/// Every key that is a text is an id.
template <class Key>
using KeyCodec = std::conditional_t<std::is_same_v<Key, std::string>, IdText, Codec<Key>>;

// `KeyCodec` decides by the key's type: `AttributeStore::attributes` is keyed by `AttributeType`
// and takes that type's own codec, while a map keyed by `std::string` takes `IdText` and its bound
// of 256.
template <class Key, class Mapped>
struct Codec<SaveMap<Key, Mapped>> : DictionaryCodec<SaveMap<Key, Mapped>, Key, Mapped, KeyCodec<Key>> {};
// The key is a `std::string` for any record type, so `IdText` is named directly, without the
// choice that `KeyCodec` makes.
template <class Record>
struct Codec<RecordMap<Record>> : DictionaryCodec<RecordMap<Record>, std::string, Record, IdText> {};
/// Of city ids.
template <>
struct Codec<std::vector<std::string>> : ListCodec<std::string, IdText> {};
// The elements are optional, so an empty slot can keep its place between filled ones. No length is
// bounded here; a member with a fixed number of slots passes its own `ArrayCodec` in `Members`.
template <class Record>
struct Codec<std::vector<std::optional<Record>>> : ArrayCodec<std::optional<Record>> {};

// What the schemas of the game's own types have in common. The specializations below are complete
// types, not templates, so their `Members` can name `kId` and `kIdOrNull` without qualification.
struct GameSchema {
    // The display name of a .NET assembly. It belongs to the file format as the class names do,
    // and is separate from the game version that `SaveData::version` carries.
    static constexpr std::string_view kLibrary =
        "Marrowvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr IdText kId{};
    // For a text that may be null in the file. The member in memory is a plain `std::string`,
    // which has no null of its own, and there the empty string stands for "none".
    static constexpr NullableString<kLongestId> kIdOrNull{};
};

// Has a name but no `Members`, as it describes the type of a single value, such as the keys of
// `AttributeStore::attributes`, and not a record.
template <>
struct Schema<AttributeType> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.AttributeType";
};

template <>
struct Schema<Vector3Data> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.Vector3Data";
    // Of the schemas in this file, only this one and that of `QuaternionData` set the flag. Both
    // describe small values that lie inside another record, as `pos` and `rot` do.
    static constexpr bool kInline = true;
    static void Members(auto member) {
        member("x", &Vector3Data::x);
        member("y", &Vector3Data::y);
        member("z", &Vector3Data::z);
    }
};

template <>
struct Schema<QuaternionData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.QuaternionData";
    static constexpr bool kInline = true;
    static void Members(auto member) {
        member("x", &QuaternionData::x);
        member("y", &QuaternionData::y);
        member("z", &QuaternionData::z);
        member("w", &QuaternionData::w);
    }
};

template <>
struct Schema<SaveSpawnedData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveSpawnedData";
    static void Members(auto member) {
        member("id", &SaveSpawnedData::id, kIdOrNull);
        member("scene", &SaveSpawnedData::scene, kIdOrNull);
        member("pos", &SaveSpawnedData::pos);
        member("rot", &SaveSpawnedData::rot);
        member("spawned", &SaveSpawnedData::spawned);
    }
};

template <>
struct Schema<SaveCharacterData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveCharacterData";
    static void Members(auto member) {
        member("id", &SaveCharacterData::id, kIdOrNull);
        member("scene", &SaveCharacterData::scene, kIdOrNull);
        member("pos", &SaveCharacterData::pos);
        member("rot", &SaveCharacterData::rot);
        member("xp", &SaveCharacterData::xp);
        member("gold", &SaveCharacterData::gold);
        member("spawned", &SaveCharacterData::spawned);
    }
};

// Lists the members for colonists and soldiers at once, since neither type adds any to
// `SavePersonData`. A member added there has to be listed here, and then reaches both.
struct PersonSchema : GameSchema {
    static void Members(auto member) {
        member("id", &SavePersonData::id, kIdOrNull);
        member("scene", &SavePersonData::scene, kIdOrNull);
        member("spawned", &SavePersonData::spawned);
        member("skin", &SavePersonData::skin, kIdOrNull);
        // Bounded far more tightly than an id: of a name with 40 characters in the file, 32 are
        // kept.
        member("name", &SavePersonData::name, NullableString<SavePersonData::kLongestName>{});
        member("action", &SavePersonData::action, kIdOrNull);
        member("target", &SavePersonData::target, kIdOrNull);
        member("work", &SavePersonData::work, kIdOrNull);
        member("tpos", &SavePersonData::tpos);
        member("growth", &SavePersonData::growth);
        // `attributes` is declared in `AttributeStore`, so in C++ this pointer has the type of a
        // member of that base, even though it is written with `SavePersonData`. The callback must
        // therefore accept members of a record's base classes.
        member("attributes", &SavePersonData::attributes);
        member("xps", &SavePersonData::xps);
        member("disabled_actions", &SavePersonData::disabled_actions);
    }
};

// Supplies the class name alone. Should colonists get a member of their own, a `Members` written
// here would hide the inherited one, so it would also have to pass on the shared members, for
// instance by calling `PersonSchema::Members`.
template <>
struct Schema<SaveColonistData> : PersonSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveColonistData";
};

template <>
struct Schema<SaveSoldierData> : PersonSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveSoldierData";
};

// `SaveNPCData` does not derive from `SavePersonData`, so it needs its own list although six names
// agree. A change to `PersonSchema` does not reach it.
template <>
struct Schema<SaveNPCData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveNPCData";
    static void Members(auto member) {
        member("id", &SaveNPCData::id, kIdOrNull);
        member("scene", &SaveNPCData::scene, kIdOrNull);
        member("spawned", &SaveNPCData::spawned);
        member("action", &SaveNPCData::action, kIdOrNull);
        member("target", &SaveNPCData::target, kIdOrNull);
        member("tpos", &SaveNPCData::tpos);
    }
};

// There is no `id` among these members: a zone is described by its scene, position and size alone.
template <>
struct Schema<SaveZoneData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveZoneData";
    static void Members(auto member) {
        member("scene", &SaveZoneData::scene, kIdOrNull);
        member("pos", &SaveZoneData::pos);
        member("size", &SaveZoneData::size);
        member("spawned", &SaveZoneData::spawned);
    }
};

template <>
struct Schema<SaveConstructionData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveConstructionData";
    static void Members(auto member) {
        member("id", &SaveConstructionData::id, kIdOrNull);
        member("scene", &SaveConstructionData::scene, kIdOrNull);
        member("pos", &SaveConstructionData::pos);
        member("rot", &SaveConstructionData::rot);
        member("spawned", &SaveConstructionData::spawned);
        // `built` and `paid` are true in a fresh record, unlike `spawned`, so a site still under
        // construction has to set `built` to false before it is saved.
        member("built", &SaveConstructionData::built);
        member("paid", &SaveConstructionData::paid);
        member("build_progress", &SaveConstructionData::build_progress);
        member("upgraded_from", &SaveConstructionData::upgraded_from, kIdOrNull);
    }
};

template <>
struct Schema<SaveItemData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveItemData";
    static void Members(auto member) {
        member("id", &SaveItemData::id, kIdOrNull);
        member("scene", &SaveItemData::scene, kIdOrNull);
        member("pos", &SaveItemData::pos);
        member("quantity", &SaveItemData::quantity);
        member("spawned", &SaveItemData::spawned);
    }
};

template <>
struct Schema<SaveCityData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveCityData";
    static void Members(auto member) {
        member("owner", &SaveCityData::owner, kIdOrNull);
        member("attack", &SaveCityData::attack);
        member("defence", &SaveCityData::defence);
        member("relationshipWithPlayer", &SaveCityData::relationshipWithPlayer);
        // The spelling is part of the format, as with `waring` below and `citys` in the schema of
        // `SaveData`. Correcting the text here would lose the list from existing saves, whereas
        // the C++ member may be renamed freely.
        member("allys", &SaveCityData::allys);
        member("waring", &SaveCityData::waring);
    }
};

template <>
struct Schema<SaveEquipItemData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveEquipItemData";
    static void Members(auto member) { member("equipId", &SaveEquipItemData::equipId, kIdOrNull); }
};

template <>
struct Schema<SaveRandomTechData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveRandomTechData";
    // The capital R is in the stored name too, so it has to stay as it is.
    static void Members(auto member) { member("RandomTechId", &SaveRandomTechData::RandomTechId, kIdOrNull); }
};

template <>
struct Schema<SaveQuestData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveQuestData";
    static void Members(auto member) {
        // The states are stored as plain numbers, so a completed quest is a 2 in the file.
        // Renumbering `SaveQuestData::Status` would change the meaning of existing saves.
        member("quests_status", &SaveQuestData::quests_status);
        member("quests_progress", &SaveQuestData::quests_progress);
    }
};

template <>
struct Schema<SaveEventData> : GameSchema {
    // The stored name has an extra `Events` part that the other classes lack. It is plain text,
    // and does not follow the namespace of the C++ type.
    static constexpr std::string_view kName = "Marrowvale.Events.SaveEventData";
    static void Members(auto member) {
        member("trigger_counts", &SaveEventData::trigger_counts);
        member("trigger_interval", &SaveEventData::trigger_interval);
        member("custom_values_int", &SaveEventData::custom_values_int);
        member("custom_values_float", &SaveEventData::custom_values_float);
        member("custom_values_str", &SaveEventData::custom_values_str);
        member("current_event", &SaveEventData::current_event, kId);
    }
};

// Shared by both kinds of inventory. The pointer names `StockData`, so a record that uses this
// schema must have that as a base.
struct StockSchema : GameSchema {
    static void Members(auto member) { member("items", &StockData::items); }
};

template <>
struct Schema<InventoryData> : StockSchema {
    static constexpr std::string_view kName = "Marrowvale.InventoryData";
};

// The same content as `InventoryData` under another class name, which keeps the two kinds apart in
// the file.
template <>
struct Schema<BarrackInventoryData> : StockSchema {
    static constexpr std::string_view kName = "Marrowvale.BarrackInventoryData";
};

// The root record, through which the others are reached. Its order matters for speed as well:
// `SaveSystem::PeekHeader` reads 16 KB of a file, then 64 KB, then 256 KB, until the header is
// complete. The header consists of the first members, so large maps placed ahead of them would
// make each listing of saves read much more.
template <>
struct Schema<SaveData> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveData";
    static void Members(auto member) {
        member("filename", &SaveData::filename, TextCodec<kLongestFileName>{});
        member("version", &SaveData::version, TextCodec<kLongestVersion>{});
        member("last_save", &SaveData::last_save);
        member("camera_pos", &SaveData::camera_pos);
        member("camera_rot", &SaveData::camera_rot);
        // Uses `kId`, where `start_city_id` below uses `kIdOrNull`: only the latter is declared as
        // a text that may be null.
        member("current_scene", &SaveData::current_scene, kId);
        member("start_city_id", &SaveData::start_city_id, kIdOrNull);
        member("world_seed", &SaveData::world_seed);
        member("day", &SaveData::day);
        member("day_time", &SaveData::day_time);
        member("play_time", &SaveData::play_time);
        member("master_volume", &SaveData::master_volume);
        member("music_volume", &SaveData::music_volume);
        member("sfx_volume", &SaveData::sfx_volume);
        member("event_data", &SaveData::event_data);
        member("quest_data", &SaveData::quest_data);
        member("unique_ints", &SaveData::unique_ints);
        member("unique_floats", &SaveData::unique_floats);
        member("unique_strings", &SaveData::unique_strings);
        member("removed_ids", &SaveData::removed_ids);
        member("hidden_ids", &SaveData::hidden_ids);
        member("spawned_objects", &SaveData::spawned_objects);
        member("characters", &SaveData::characters);
        member("colonists", &SaveData::colonists);
        member("soldiers", &SaveData::soldiers);
        member("npcs", &SaveData::npcs);
        member("zones", &SaveData::zones);
        member("buildings", &SaveData::buildings);
        member("items", &SaveData::items);
        member("inventories", &SaveData::inventories);
        member("barrack_inventories", &SaveData::barrack_inventories);
        member("attributes", &SaveData::attributes);
        member("tech_progress", &SaveData::tech_progress);
        member("tech_completed", &SaveData::tech_completed);
        member("citys", &SaveData::citys);
        // Slots beyond their number are not read, and so are gone at the next save.
        member("item_equips", &SaveData::item_equips,
               ArrayCodec<std::optional<SaveEquipItemData>, SaveData::kEquipSlots>{});
        // Bounded like `item_equips`, but by `kTechOffers`. Raising either constant lets longer
        // arrays through; lowering it drops the slots at the end of existing saves.
        member("techRandom", &SaveData::techRandom,
               ArrayCodec<std::optional<SaveRandomTechData>, SaveData::kTechOffers>{});
    }
};

}  // namespace Marrowvale::Nrbf
