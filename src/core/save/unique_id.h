#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_map.h"
#include "platform/scene/component.h"

namespace Marrowvale {

/// The key under which an object's state is saved, and by which the object is found again.
/// An object without a uid saves nothing.
class UniqueID : public Component {
public:
    static constexpr int kMinLength = 11;
    static constexpr int kLengthLimit = 17;

    /// Letters and digits from the shared random source, from `min` up to but without `max` of them.
    static std::string GenerateUniqueID(int min = kMinLength, int max = kLengthLimit);
    /// Gives a new uid to each that has none or repeats an earlier one. Registers nothing.
    static void GenerateAll(const std::vector<UniqueID*>& objects);
    static void ClearAll(const std::vector<UniqueID*>& objects);

    /// Empty for none.
    static const std::string& Of(const UniqueID* id);
    static bool HasID(std::string_view id);
    static SceneObject* GetByID(std::string_view id);

    ~UniqueID() override;

    void Describe(Fields& fields) override;

    bool HasUID() const { return !uid.empty(); }
    void SetUID(std::string id);
    void GenerateUID();
    /// For authoring: draws a uid without registering it.
    void GenerateUIDEditor();

    /// The key of one of this object's small saved values; empty without a uid.
    const std::string& GetSubUID(std::string_view tag);
    void RemoveSubUID(std::string_view tag);
    /// Reaches only the tags that were used since this object was made.
    void RemoveAllSubUIDs();

    // Small saved values by tag, cheap enough for every frame.
    void SetInt(std::string_view tag, int value);
    int GetInt(std::string_view tag);
    bool HasInt(std::string_view tag);
    void SetFloat(std::string_view tag, float value);
    float GetFloat(std::string_view tag);
    bool HasFloat(std::string_view tag);
    void SetString(std::string_view tag, std::string value);
    std::string GetString(std::string_view tag);
    bool HasString(std::string_view tag);

    /// Switches the object off, also for later loads.
    void Hide();
    void Show();

    std::string uid_prefix;
    std::string uid;  // once the object is created, change it through `SetUID`

private:
    struct SubID {
        std::string tag;
        std::string key;
        LookupHint hint;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Register();
    void Unregister();
    void Assign(std::string id);
    const SubID& Sub(std::string_view tag);

    std::string registered_as;
    std::list<SubID> sub_ids;  // a list, since callers hold on to the keys
};

}  // namespace Marrowvale
