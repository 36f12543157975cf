#include "army/soldiers/barrack.h"

#include "army/soldiers/barrack_inventory.h"
#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "world/construction/construction.h"
#include "world/objects/random_place.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

Barrack* Barrack::GetMain() {
    constexpr float kWholeMap = 9999;
    return GetNearest({}, kWholeMap);
}

Vector3 Barrack::DrawScatter() {
    return RandomOffset(0, 1);
}

void Barrack::OnCreate() {
    Dealer::OnCreate();
    barrack_inventory = GetComponent<BarrackInventory>();
}

void Barrack::OpenTrade(Character* character) {
    TheGame::Get()->PauseScript();
    onOpenTrade.Emit(character, this);
}

void Barrack::CloseTrade() {
    TheGame::Get()->UnpauseScript();
    onCloseTrade.Emit();
}

int BarrackHouse::CountMaxSoldierPopulation() {
    int places = 0;
    for (const BarrackHouse* house : GetAll()) {
        if (house->IsCompleted()) places += house->soldier_population;
    }
    return places;
}

void BarrackHouse::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("soldier_population", soldier_population);
}

void BarrackHouse::OnCreate() {
    select = GetComponent<Selectable>();
    construct = GetComponent<Construction>();
}

bool BarrackHouse::IsCompleted() const {
    return !construct || construct->IsCompleted();
}

}  // namespace Marrowvale
