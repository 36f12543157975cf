#pragma once

#include "platform/resource/asset.h"

namespace Marrowvale {

/// The assets that content has named and that nobody has prepared yet, oldest first.
class PreloadQueue {
public:
    /// An asset joins once in its life.
    static void Add(Asset& asset);
    /// Preloads one; false when none was waiting.
    static bool RunNext();
    static int Size();
    static void Clear();
};

}  // namespace Marrowvale
