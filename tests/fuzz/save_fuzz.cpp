#include <cstdlib>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "platform/storage/nrbf/format.h"

using namespace Marrowvale;

/// Any bytes are either refused, or give a game that can be saved and loaded again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::unique_ptr<SaveData> data;
    try {
        data = SaveFormat::Decode({reinterpret_cast<const char*>(bytes), size});
    } catch (const Nrbf::Error&) {
        return 0;
    }
    if (!data) return 0;
    const std::string saved = SaveFormat::Encode(*data);
    if (SaveFormat::Encode(*SaveFormat::Decode(saved)) != saved) std::abort();
    return 0;
}
