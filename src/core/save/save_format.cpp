#include "core/save/save_format.h"

#include "core/save/save_schema.h"

namespace Marrowvale::SaveFormat {

std::string Encode(const SaveData& data) {
    return Nrbf::Encode(data);
}

std::unique_ptr<SaveData> Decode(std::string_view bytes) {
    auto data = Nrbf::Decode<SaveData>(bytes);
    if (data) data->FixData();
    return data;
}

}  // namespace Marrowvale::SaveFormat
