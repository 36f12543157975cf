#include "app/registration.h"
#include "platform/resource/classes.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/research/tech.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

void RegisterWorldClasses() {
    Classes::Register<Exchange>();
    Classes::Register<Interactable>();
    Classes::Register<Inventory>();
    Classes::Register<Item>();
    Classes::Register<Selectable>();
    Classes::Register<Spawnable>();
    Classes::Register<Tech>();
    Classes::Register<TechManager>();
    Classes::Register<Trader>();
}

}  // namespace Marrowvale
