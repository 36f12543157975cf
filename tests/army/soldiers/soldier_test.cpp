/*
 * Plays short scenes with a small army and checks the roster, the saved records and the stock
 * after each one. A test starts a colony, enlists men, lets time pass with Step or RunFor, and
 * compares the result with fixed numbers. Several tests then save and load, because the same facts
 * must hold for soldiers rebuilt from their records. The objects belong to the loaded scene, so
 * soldiers are fetched anew through Soldier::GetAll() after a load.
 */
#include "army/soldiers/barrack.h"
#include "army/soldiers/soldier_attribute.h"
#include "core/services/the_controls.h"
#include "support/army_fixture.h"
#include "units/character/character.h"
#include "units/combat/destructible.h"

namespace Marrowvale {
namespace {

using SoldierTest = ArmyFixture;

TEST_F(SoldierTest, ComesBackFromASaveAsHeWasAndStillCounts) {
    StartColony();
    // The name is copied, since the soldier it comes from does not outlast the load below.
    const std::string first = Enlist("footman", 1, {3, 0, 4}).GetName();
    EXPECT_NE(Enlist("footman").GetName(), first);
    ASSERT_TRUE(MVObject::Create(SoldierData::Get("rider"), {}));
    // A wound dealt before the save lets the health check below tell a restored man from a freshly
    // made one.
    Soldier::GetAll()[0]->GetCharacter()->GetDestructible()->TakeDamage(13);

    SaveAndLoad();
    const Soldier& veteran = *Soldier::GetAll()[0];
    EXPECT_EQ(veteran.GetName(), first);
    EXPECT_EQ(veteran.Position(), (Vector3{3, 0, 4}));
    EXPECT_EQ(veteran.Object().Child(0).tag, "look");
    EXPECT_EQ(veteran.GetCharacter()->GetDestructible()->GetHP(), 90);
    // Two enlisted footmen and the created rider make 3; a load that both restored and created
    // them would count more.
    EXPECT_EQ(Counts(), "soldier 3, footman 2, rider 1");
    EXPECT_EQ(Enrolled("footman"), 2);
    EXPECT_EQ(Enrolled("rider"), 1);
}

// Three causes of death run side by side: heavy damage, a direct Kill, and a health attribute set
// to 0. Of four footmen and a rider, 4 - 2 = 2 footmen remain.
TEST_F(SoldierTest, TheFallenLeaveTheRosterOnceHoweverTheyDie) {
    StartColony();
    Enlist("footman", 4);
    Enlist("rider").GetCharacter()->GetDestructible()->TakeDamage(1000);
    Soldier::GetAll()[0]->Kill();
    Soldier::GetAll()[1]->GetAttributes()->SetAttribute(AttributeType::Health, 0);
    Step();
    // The first pass checks the running game, the second the game after a load. A further load
    // then precedes the count of saved records, so a dead man who came back from the save would
    // show.
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(Counts(), "soldier 2, footman 2");
        EXPECT_EQ(Enrolled("footman"), 2);
        EXPECT_EQ(Enrolled("rider"), 0);
        SaveAndLoad();
    }
    EXPECT_EQ(Saved().soldiers.size(), 2u);
}

TEST_F(SoldierTest, GrowingUpIsNoDeath) {
    StartColony();
    // Kept as a copy to prove that the footman found later is the same person as the levy, with
    // one place in the barrack's count: the change neither strikes him off nor enrols him twice.
    const std::string uid = Enlist("levy").UID();
    RunFor(26, 0.1f);
    ASSERT_EQ(Soldier::CountPopulation(), 1);
    EXPECT_EQ(Soldier::GetAll()[0]->UID(), uid);
    EXPECT_EQ(Soldier::GetAll()[0]->data->id, "footman");
    EXPECT_EQ(BarrackInventory::GetGlobal()->CountItems(), 1);
}

TEST_F(SoldierTest, TheSelectedStandInAGridWithAPlaceForEach) {
    // Each row holds the offsets for one more column than the row before. Neighbouring files stand
    // 4 apart around 0; odd counts begin in the middle, as in 0, -4, 4, while even counts run from
    // one side to the other.
    const std::vector<std::vector<float>> files = {
        {0}, {-2, 2}, {0, -4, 4}, {-6, -2, 2, 6}, {0, -4, -8, 4, 8}, {-10, -6, -2, 2, 6, 10}};
    for (const std::vector<float>& offsets : files) {
        const int columns = static_cast<int>(offsets.size());
        for (int column = 0; column < columns; ++column)
            EXPECT_EQ(Soldier::GetColumnOffset(column, columns), offsets[column]) << columns << " columns";
    }

    StartColony();
    for (int i = 0; i < 4; ++i) Enlist("footman").GetSelectable()->Select();
    TheControls::Get()->onRClickFloor.Emit({0, 0, 20});
    // Four men make two files and two rows: x is 2 or -2 around the clicked 0, the first row
    // stands at the clicked z of 20, and the second at 20 - 4 = 16.
    const Vector3 places[] = {{2, 0, 20}, {-2, 0, 20}, {2, 0, 16}, {-2, 0, 16}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Soldier::GetAll()[i]->GetCharacter()->GetMoveTargetPos(), places[i]);
}

TEST_F(SoldierTest, HealthFallsWithHungerAndReturnsOnlyWithFood) {
    StartColony();
    SoldierAttribute& needs = *Enlist("footman").GetAttributes();
    needs.SetAttribute(AttributeType::Health, 50);
    needs.SetAttribute(AttributeType::Hunger, 0);
    RunFor(25, 0.1f);
    EXPECT_NEAR(needs.GetAttributeValue(AttributeType::Health), 48, 0.05f);
    EXPECT_TRUE(needs.IsDepletingHP());

    Goods().AddItem("bread", 1);
    Step();
    // The loaf is eaten within one step without any order from the test: health goes from 48 to 48
    // + 10, and hunger from 0 to 20.
    EXPECT_NEAR(needs.GetAttributeValue(AttributeType::Health), 58, 0.05f);
    EXPECT_NEAR(needs.GetAttributeValue(AttributeType::Hunger), 20, 0.05f);
}

TEST_F(SoldierTest, ThoseInRangeGoForAnEnemyAlsoAfterALoad) {
    StartColony(
        "Foe: {position: [40, 0, 0], Selectable: {}, Interactable: {actions: [attack]}, "
        "Destructible: {target_team: Enemy}}");
    Enlist("footman");
    // At x -30 the rider is 70 away from the foe at x 40, too far to join in, so he must still be
    // idle at the end.
    Enlist("rider", 1, {-30, 0, 0});
    RunFor(2);
    SaveAndLoad();
    EXPECT_EQ(Soldier::CountWorkingOn(Destructible::GetNearest({40, 0, 0}, 1)->GetInteractable()), 1);
    EXPECT_TRUE(Soldier::GetAll()[0]->GetCharacter()->IsAttackMode());
    EXPECT_TRUE(Soldier::GetAll()[1]->IsIdle());
}

TEST_F(SoldierTest, UpkeepIsPaidAsFarAsTheStockGoesOncePerMidnight) {
    struct Purse {
        int coin, bread, barley;
    };
    // Stock before and after one midnight for three footmen and two riders, whose full upkeep is
    // 13 coin, 340 bread and 20 barley. What falls short ends at 0, not below, and does not reduce
    // the rest: with 5 coin the bread still goes from 400 to 60.
    const std::pair<Purse, Purse> days[] = {
        {{100, 400, 50}, {100 - 7 - 6, 400 - 180 - 160, 30}},
        {{5, 400, 50}, {0, 60, 30}},
        {{13, 200, 5}, {0, 0, 0}},
    };
    StartColony();
    Enlist("footman", 3);
    Enlist("rider", 2);
    for (const auto& [before, after] : days) {
        Goods().SetItem("coin", before.coin);
        Goods().SetItem("bread", before.bread);
        Goods().SetItem("barley", before.barley);
        SaveAndLoad();
        RunFor(0.1f);
        EXPECT_EQ(Goods().GetQuantity("coin"), before.coin) << "a load is no new day";
        PassMidnight();
        RunFor(0.1f);
        EXPECT_EQ(Goods().GetQuantity("coin"), after.coin);
        EXPECT_EQ(Goods().GetQuantity("bread"), after.bread);
        EXPECT_EQ(Goods().GetQuantity("barley"), after.barley);
    }
}

// Unlike the day above with 5 coin, where part of the wages still draws full rations, a lone levy
// leaves all 100 loaves.
TEST_F(SoldierTest, AnArmyWithoutWagesTakesNoRationsEither) {
    StartColony();
    Enlist("levy");
    Goods().SetItem("bread", 100);
    PassMidnight();
    EXPECT_EQ(Goods().GetQuantity("bread"), 100);
}

TEST_F(SoldierTest, ABarrackOffersWhatIsUnlockedAndIsNeverRestocked) {
    StartColony(R"(Yard:
  UniqueID: {uid: yard}
  Barrack: {}
  BarrackHouse: {soldier_population: 5}
  BarrackInventory: {global: false, starting_items: {footman: 2, rider: 1}})");
    EXPECT_EQ(BarrackHouse::CountMaxSoldierPopulation(), 5);
    // The rider is among the starting items but is not offered yet.
    EXPECT_EQ(BarrackInventory::Get("yard")->GetItemsByOrder(),
              (std::vector<ItemSet>{{ItemData::Get("footman"), 2}}));

    Saved().SetCustomInt("footman", 1);
    // This empties the footmen. The load must not refill them from starting_items, while the rider
    // now appears because of the value set above.
    BarrackInventory::Get("yard")->AddItem(ItemData::Get("footman"), -2);
    SaveAndLoad();
    EXPECT_EQ(Barrack::GetMain()->GetBarrackInventory()->GetItemsByOrder(),
              (std::vector<ItemSet>{{ItemData::Get("rider"), 1}}));
}

TEST_F(SoldierTest, EachRepatriationInOneFrameSendsAManHomeAndIsPaidOnce) {
    StartColony(
        R"(Yard: {UniqueID: {uid: yard}, Barrack: {currency: coin, sell_group: soldier}, BarrackInventory: {global: false}})");
    Barrack& yard = *Barrack::GetMain();
    ItemData* footman = ItemData::Get("footman");
    const int price = yard.GetSellCost(footman);
    // With a price of 0 the payment checks below would pass even if nothing were paid.
    ASSERT_GT(price, 0);
    Enlist("footman", 3);
    Enlist("rider");
    // Two presses in a frame with three men, then with the one who is left.
    for (const auto& [sent, left] : {std::pair{2, 1}, {1, 0}}) {
        const int coin = Goods().GetQuantity("coin");
        // Both presses fall before the step, so the second must not choose the man already
        // leaving. With one man left it finds nobody, and he is paid for once.
        for (int press = 0; press < 2; ++press) yard.Repatriate(footman);
        Step();
        EXPECT_EQ(Goods().GetQuantity("coin"), coin + sent * price);
        EXPECT_EQ(Enrolled("footman"), left);
        EXPECT_EQ(Soldier::CountPopulation(), left + 1);
        EXPECT_EQ(yard.GetBarrackInventory()->CountItem(footman), 3 - left);
    }
    EXPECT_EQ(Saved().soldiers.size(), 1u) << "only the rider is saved";
}

}  // namespace
}  // namespace Marrowvale
