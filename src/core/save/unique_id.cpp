/*
 * Gives scene objects a lasting text id, finds them by it, and keeps small values for them in the
 * current game. `Assign` changes the uid and drops what depended on the old one, and `Register`
 * enters the object in `dict_id`, which all instances share. Values go through `Sub`, which turns
 * a tag into a key, and then to `SaveData`. With no current game, setters store nothing and
 * getters give 0, false or an empty string.
 */
#include "core/save/unique_id.h"

#include <unordered_map>
#include <unordered_set>

#include "core/save/save_data.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
/// Whatever starts this soon after launch was placed by an author, who should have given it a uid.
constexpr double kLaunchSeconds = 0.1;

// Needs no reset: it is empty whenever the scene is.
std::unordered_map<std::string, UniqueID*, StringHash, std::equal_to<>> dict_id;

}  // namespace

// The length is drawn first, from `min` and `max`, then each character. The result is not compared
// with ids in use; `GenerateAll` does that for its own list.
std::string UniqueID::GenerateUniqueID(int min, int max) {
    std::string id;
    for (int left = Random::Shared().Range(min, max); left > 0; --left)
        id += Random::Shared().Pick(kAlphabet);
    return id;
}

// The first pass keeps the first holder of each uid and empties later duplicates; the second fills
// the empty ones. Were it a single pass, a new uid could match one further down the list. Given
// "a", "a" and an empty uid, the first object keeps "a" and the others get new ones.
void UniqueID::GenerateAll(const std::vector<UniqueID*>& objects) {
    std::unordered_set<std::string> taken;
    for (UniqueID* object : objects) {
        if (object->HasUID() && !taken.insert(object->uid).second) object->Assign({});
    }
    for (UniqueID* object : objects) {
        if (object->HasUID()) continue;
        do {
            object->GenerateUIDEditor();
        } while (!taken.insert(object->uid).second);
    }
}

void UniqueID::ClearAll(const std::vector<UniqueID*>& objects) {
    for (UniqueID* object : objects) object->Assign({});
}

// Returns a reference, so the empty text for a null `id` is static and outlives the call.
const std::string& UniqueID::Of(const UniqueID* id) {
    static const std::string none;
    return id ? id->uid : none;
}

bool UniqueID::HasID(std::string_view id) {
    return dict_id.contains(id);
}

SceneObject* UniqueID::GetByID(std::string_view id) {
    const auto found = dict_id.find(id);
    return found == dict_id.end() ? nullptr : &found->second->Object();
}

UniqueID::~UniqueID() {
    Unregister();  // `SetUID` also registers a component that is never created
}

void UniqueID::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("uid_prefix", uid_prefix);
    fields("uid", uid);
}

void UniqueID::SetUID(std::string id) {
    Assign(std::move(id));
    Register();
}

void UniqueID::GenerateUID() {
    SetUID(uid_prefix + GenerateUniqueID());
}

// Unlike `GenerateUID`, this does not register the object, so `GetByID` cannot find it until
// `OnCreate` or `SetUID` runs.
void UniqueID::GenerateUIDEditor() {
    Assign(uid_prefix + GenerateUniqueID());
}

const std::string& UniqueID::GetSubUID(std::string_view tag) {
    return Sub(tag).key;
}

void UniqueID::RemoveSubUID(std::string_view tag) {
    if (SaveData* save = SaveData::Get()) save->RemoveAllCustom(GetSubUID(tag));
}

// Reaches the tags used since the uid was last assigned, as `sub_ids` holds no others. Each is
// found there again, so `Sub` appends nothing during the loop.
void UniqueID::RemoveAllSubUIDs() {
    for (const SubID& sub : sub_ids) RemoveSubUID(sub.tag);
    sub_ids.clear();
}

void UniqueID::SetInt(std::string_view tag, int value) {
    const SubID& sub = Sub(tag);
    if (SaveData* save = SaveData::Get()) save->SetCustomInt(sub.key, value, sub.hint);
}

int UniqueID::GetInt(std::string_view tag) {
    const SubID& sub = Sub(tag);
    return SaveData::Get() ? SaveData::Get()->GetCustomInt(sub.key, sub.hint) : 0;
}

bool UniqueID::HasInt(std::string_view tag) {
    const SubID& sub = Sub(tag);
    return SaveData::Get() && SaveData::Get()->HasCustomInt(sub.key, sub.hint);
}

void UniqueID::SetFloat(std::string_view tag, float value) {
    const SubID& sub = Sub(tag);
    if (SaveData* save = SaveData::Get()) save->SetCustomFloat(sub.key, value, sub.hint);
}

float UniqueID::GetFloat(std::string_view tag) {
    const SubID& sub = Sub(tag);
    return SaveData::Get() ? SaveData::Get()->GetCustomFloat(sub.key, sub.hint) : 0;
}

bool UniqueID::HasFloat(std::string_view tag) {
    const SubID& sub = Sub(tag);
    return SaveData::Get() && SaveData::Get()->HasCustomFloat(sub.key, sub.hint);
}

void UniqueID::SetString(std::string_view tag, std::string value) {
    const SubID& sub = Sub(tag);
    if (SaveData* save = SaveData::Get()) save->SetCustomString(sub.key, std::move(value), sub.hint);
}

std::string UniqueID::GetString(std::string_view tag) {
    const SubID& sub = Sub(tag);
    return SaveData::Get() ? SaveData::Get()->GetCustomString(sub.key, sub.hint) : std::string();
}

bool UniqueID::HasString(std::string_view tag) {
    const SubID& sub = Sub(tag);
    return SaveData::Get() && SaveData::Get()->HasCustomString(sub.key, sub.hint);
}

// The save remembers the uid, so `OnStart` switches the object off again when its scene is next
// loaded.
void UniqueID::Hide() {
    if (SaveData* save = SaveData::Get()) save->HideObject(uid);
    Object().SetActive(false);
}

void UniqueID::Show() {
    if (SaveData* save = SaveData::Get()) save->ClearHiddenObject(uid);
    Object().SetActive(true);
}

void UniqueID::OnCreate() {
    Register();
}

void UniqueID::OnStart() {
    if (HasUID()) {
        if (SaveData::Get() && SaveData::Get()->IsObjectHidden(uid)) Object().SetActive(false);
    } else if (Time::Now() < kLaunchSeconds) {
        Log::Warning("UID is empty on " + Object().name +
                     ". Make sure to generate UIDs with Marrowvale->Generate UID");
    }
}

void UniqueID::OnDestroy() {
    Unregister();
}

// `registered_as` keeps the key of the entry apart from `uid`. If two objects share a uid, the
// later one takes the entry.
void UniqueID::Register() {
    Unregister();
    registered_as = uid;
    if (HasUID()) dict_id[uid] = this;
}

void UniqueID::Unregister() {
    if (registered_as.empty()) return;
    // A newer object may have taken the uid over, and then the entry is that one's.
    const auto found = dict_id.find(std::exchange(registered_as, {}));
    // `registered_as` is already empty here, so a second call, as from the destructor after
    // `OnDestroy`, returns at once.
    if (found != dict_id.end() && found->second == this) dict_id.erase(found);
}

// The cached keys begin with the old uid and must go with it. Values saved under them are not
// moved to the new one.
void UniqueID::Assign(std::string id) {
    Unregister();
    uid = std::move(id);
    sub_ids.clear();
}

// Uid "ab12" and tag "open" give the key "ab12_open", built once and then reused. Without a uid
// nothing is cached, so a uid assigned later starts with fresh keys. The reference lasts no longer
// than the entry in `sub_ids`.
const UniqueID::SubID& UniqueID::Sub(std::string_view tag) {
    static const SubID none;
    for (const SubID& sub : sub_ids) {
        if (sub.tag == tag) return sub;
    }
    if (!HasUID()) return none;
    return sub_ids.emplace_back(SubID{std::string(tag), (uid + '_').append(tag)});
}

}  // namespace Marrowvale
