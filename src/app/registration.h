#pragma once

namespace Marrowvale {

/// Makes every component and definition class known to content. Calling it again changes nothing.
void RegisterClasses();

void RegisterPlatformClasses();
void RegisterCoreClasses();
void RegisterWorldClasses();
void RegisterNetworkClasses();

}  // namespace Marrowvale
