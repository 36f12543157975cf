#include <cstdlib>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "platform/storage/nrbf/format.h"

using namespace Marrowvale;

/// Any bytes are either refused, or give a game that can be saved and loaded again unchanged, and whose
/// header, read from the same bytes, says what the game does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view stream(reinterpret_cast<const char*>(bytes), size);
    std::unique_ptr<SaveData> data;
    try {
        data = SaveFormat::Decode(stream);
    } catch (const Nrbf::Error&) {
        return 0;
    }
    if (!data) return 0;
    const SaveFormat::Header header = SaveFormat::DecodeHeader(stream, size);
    if (header.filename != data->filename || header.version != data->version) std::abort();
    const std::string saved = SaveFormat::Encode(*data);
    if (SaveFormat::Encode(*SaveFormat::Decode(saved)) != saved) std::abort();
    return 0;
}
