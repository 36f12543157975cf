#include "core/save/save_format.h"

#include "core/save/save_schema.h"
#include "platform/storage/files.h"

namespace Marrowvale::SaveFormat {
namespace {

// Writing a game takes about as many bytes as holding it, or fewer, and a file makes the reader hold at most
// 8 times its size: so only a file of more than a sixteenth of the largest can stand for a game too large to
// be written.
constexpr std::size_t kMeasuredFrom = Files::kMaxSize / (2 * Nrbf::Graph::kHeldPerByte);

}  // namespace

std::string Encode(const SaveData& data) {
    return Nrbf::Encode(data);
}

std::unique_ptr<SaveData> Decode(std::string_view bytes) {
    auto data = Nrbf::Decode<SaveData>(bytes);
    if (!data) return data;
    data->FixData();
    // Such a game would be lost at the next save, and at every one after it.
    if (bytes.size() > kMeasuredFrom && Nrbf::EncodedSize(*data) > Files::kMaxSize) {
        throw Nrbf::Error("a game too large to be saved again");
    }
    return data;
}

}  // namespace Marrowvale::SaveFormat
