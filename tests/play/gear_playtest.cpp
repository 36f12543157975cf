/*
 * Spawns colonists in rows before the camera and checks that goods turn into models on them. Each
 * test recruits a colonist, puts an item in its inventory, lets a few frames pass and then reads
 * the result from the colonist's own objects. The recruit counter gives each newcomer a free
 * place, so screenshots show them side by side.
 */
#include "core/services/the_camera.h"
#include "platform/render/model_renderer.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "units/character/character.h"
#include "units/character/character_equip.h"
#include "units/colonists/colonist.h"
#include "world/economy/inventory.h"

namespace Marrowvale {
namespace {

/// Lines colonists up before the camera, to see that all gear has a place on them.
class Gear : public Playtest {
protected:
    static constexpr Vector3 kParadeGround{0, 0, -17};

    void SetUp() override {
        Start("Colony_Bagdad");
        TheCamera::Get()->MoveToTarget(kParadeGround);
        TurnWheel(30);
        Wait(1);
    }

    // Fills rows of six: recruit 0 stands at x -5.5, z -3 from the parade ground, recruit 5 at x
    // 5.5, and recruit 6 opens the next row at z 0.
    Character& Recruit() {
        const Vector3 place{static_cast<float>(recruits % 6) * 2.2f - 5.5f, 0,
                            static_cast<float>(recruits / 6) * 3 - 3};
        ++recruits;
        Colonist& colonist =
            *Colonist::Create(ColonistData::Get("settler"), Terrain::Get()->OnGround(kParadeGround + place),
                              Quaternion::Yaw(140));
        // An order to stay put, with all jobs switched off below, keeps the recruit from walking
        // out of the row.
        colonist.MoveTo(colonist.Position());
        for (const WorkBasic* job : WorkBasic::GetAll()) colonist.SData().SetActionEnabled(job->id, false);
        return *colonist.GetCharacter();
    }

    int recruits = 0;
};

TEST_F(Gear, EveryPieceShowsOnAColonist) {
    std::vector<std::pair<Character*, ItemEquipData*>> wearers;
    for (ItemData* item : ItemData::GetAll()) {
        if (item->Type() != ItemType::Equipment) continue;
        Character& unit = Recruit();
        wearers.emplace_back(&unit, static_cast<ItemEquipData*>(item));
        unit.GetInventory()->AddItem(item, 1);
        unit.GetEquip()->EquipItem(wearers.back().second);
    }
    WaitFrames(3);
    for (const auto& [unit, item] : wearers) {
        const EquipItem* model = unit->GetEquip()->GetEquipItemObject(item->equip_slot);
        EXPECT_TRUE(model && model->GetCharacter() == unit) << item->id;
    }
    Shot("worn");
}

TEST_F(Gear, LoadsLookLikeWhatIsCarried) {
    std::vector<const Model*> seen;
    for (const char* id : {"wood", "clay", "gold", "stone", "wheat", "reed", "food_fish", "food_date",
                           "olive", "food_water", "plank", "wool"}) {
        Character& porter = Recruit();
        porter.GetInventory()->AddItem(ItemData::Get(id), 5);
        WaitFrames(2);
        const Model* load = porter.Object().FindChild("Load")->GetComponent<ModelRenderer>()->GetModel();
        // A model counted in seen already belongs to an earlier good, so two loads would look
        // alike.
        EXPECT_EQ(std::ranges::count(seen, load), 0) << id;
        seen.push_back(load);
    }
    Wait(0.3f);
    Shot("carried");
}

}  // namespace
}  // namespace Marrowvale
