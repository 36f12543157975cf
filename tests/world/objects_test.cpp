/*
 * Checks selecting objects by box and by click, where users of an object stand, and what a load
 * restores. The constructor provides the templates, then starts a scene whose positions, sizes and
 * priorities the expected values depend on. The save test makes, destroys and removes objects
 * first, so that what returns can be told from what must stay gone.
 */
#include <gmock/gmock.h>

#include "core/data/random_group.h"
#include "platform/resource/resources.h"
#include "support/game_fixture.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"

namespace Marrowvale {
namespace {

class ObjectsTest : public GameFixture {
protected:
    ObjectsTest() {
        Resources::Provide("templates/heap.yaml", "{UniqueID: {}, Selectable: {}, Item: {}}");
        Resources::Provide("templates/cairn.yaml", "{rotation: 40, UniqueID: {}, Spawnable: {}}");
        StartGame(R"(
ItemData: {wood: {template: heap}}
SpawnData: {cairn: {template: cairn}}
CraftGroupData: {outer: {values: [inner]}, inner: {values: [wood]}, nothing: {}}
)",
                  R"(
Stock: {Inventory: {starting_items: {wood: 57}}}
Ground: {layer: Floor, BoxCollider: {center: [0, -1, 0], size: [100, 2, 100]}}
Near: {position: [1, 0, 1], UniqueID: {uid: near}, Selectable: {selection_size: 1}}
Far: {position: [3, 0, 3], UniqueID: {uid: far}, Selectable: {}}
Chief: {position: [8, 0, 8], UniqueID: {uid: chief}, Selectable: {select_priority: 1}}
Well:
  Interactable: {use_max: 4, use_range: 2, interact_points: [Left, Right]}
  children: {Left: {position: [-10, 5, 0]}, Right: {position: [10, 5, 0]}}
)");
    }

    // Clears the selection first, so calls do not add up. The corners span a square from the
    // origin along x and z.
    static std::vector<std::string> SelectedBy(float size) {
        Selectable::UnselectAll();
        Selectable::SelectAll({}, {0, 0, size}, {size, 0, 0});
        std::vector<std::string> uids;
        for (const Selectable* object : Selectable::GetAllSelected()) uids.push_back(object->UID());
        return uids;
    }
};

TEST_F(ObjectsTest, ABoxTakesOnlyItsHighestPriority) {
    EXPECT_THAT(SelectedBy(5), testing::ElementsAre("near", "far"));
    // The larger box also covers the chief at 8, whose priority of 1 pushes out both objects of
    // lower priority.
    EXPECT_THAT(SelectedBy(10), testing::ElementsAre("chief"));
}

TEST_F(ObjectsTest, AClickFindsOnlyTheNearestActiveObjectAndOnlyWithinItsSize) {
    // The nearest object is about 1.41 away with a selection size of 1. The click then finds
    // nothing and does not fall through to the farther one, until the nearer is made inactive.
    EXPECT_EQ(Selectable::GetNearestBySize({0, 0, 0}, 999), nullptr);
    Selectable::Get("near")->selection_active = false;
    EXPECT_EQ(Selectable::GetNearestBySize({0, 0, 0}, 999), Selectable::Get("far"));
}

TEST_F(ObjectsTest, SlotsRingTheirPointsInTurnOnTheGround) {
    const std::vector<Vector3> slots =
        Interactable::GetAll()[0]->GetInteractPositions(LayerMask::Of(Layer::Floor));
    // Slots alternate between the two points while the angle advances a quarter turn per slot, at
    // the use range of 2. Their height drops from 5 to the ground at 0.
    const Vector3 expected[] = {{-8, 0, 0}, {10, 0, 2}, {-12, 0, 0}, {10, 0, -2}};
    ASSERT_EQ(slots.size(), 4u);
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_LT(Distance(slots[i], expected[i]), 0.01f) << i;
}

TEST_F(ObjectsTest, WhatWasMadeComesBackAndWhatWasRemovedStaysGone) {
    // The drop asks for 100, but the stock has 57, and that is what must lie there after the load.
    Inventory::GetGlobal()->DropItem(ItemData::Get("wood"), {4, 0, 0}, 100);
    MVObject::Create(CraftData::Get("outer"), {})->GetComponent<Item>()->Kill();
    EXPECT_EQ(MVObject::Create(CraftData::Get("nothing"), {}), nullptr);
    MVObject::Create(SpawnData::Get("cairn"), {9, 0, 0});
    // One record belongs to another scene and one names an unknown item. Neither appears as an
    // object, but both stay in the save; with the dropped heap they make the three records counted
    // below.
    Saved().GetItem("elsewhere") = {"wood", "another scene", {}, 1, true};
    Saved().GetItem("unknown") = {"no such item", "test", {}, 1, true};
    // Selected before its removal, so that a selection still holding the removed object would be
    // noticed.
    Selectable::Get("far")->Select();
    Selectable::Get("far")->Remove();
    SaveAndLoad();

    ASSERT_EQ(Item::GetAll().size(), 1u);
    EXPECT_EQ(Item::GetAll()[0]->quantity, 57);
    EXPECT_EQ(Saved().items.size(), 3u);
    EXPECT_EQ(MVObject::CountObjectsInRadius(SpawnData::Get("cairn"), {9, 0, 0}, 1), 1);
    EXPECT_NEAR(Scene::Find<Spawnable>()->Object().Rotation().EulerAngles().y, 40, 0.01f);
    EXPECT_EQ(Selectable::Get("far"), nullptr);
    EXPECT_EQ(Selectable::GetSelectionCount(), 0);
}

}  // namespace
}  // namespace Marrowvale
