#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Marrowvale {

class SaveData;

/// The bytes of a save file.
namespace SaveFormat {

std::string Encode(const SaveData& data);
/// A complete game, or null when the graph's root is null. Safe for any bytes: what is not a save, or is a
/// game that could not be encoded again within the size of a file, throws `Nrbf::Error`.
std::unique_ptr<SaveData> Decode(std::string_view bytes);

}  // namespace SaveFormat
}  // namespace Marrowvale
