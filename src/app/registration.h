#pragma once

namespace Marrowvale {

/// Makes every component and definition class known to content. Calling it again changes nothing.
void RegisterClasses();

void RegisterPlatformClasses();
void RegisterCoreClasses();
void RegisterWindowClasses();
void RegisterWorldClasses();
void RegisterUnitClasses();
void RegisterColonistClasses();
void RegisterBattleClasses();
void RegisterBattlefieldClasses();
void RegisterArmyClasses();
void RegisterNetworkClasses();
void RegisterEventClasses();
void RegisterInterfaceClasses();
void RegisterPanelClasses();
void RegisterFrontEndClasses();

}  // namespace Marrowvale
