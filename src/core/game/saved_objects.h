#pragma once

namespace Marrowvale {

class SaveData;

/// Brings back every object of the running scene that was made during play, kind by kind, under a new
/// object "SaveFileSpawns".
void RestoreSavedObjects(SaveData& save);

}  // namespace Marrowvale
