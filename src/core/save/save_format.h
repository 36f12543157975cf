#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Marrowvale {

class SaveData;

/// The bytes of a save file.
namespace SaveFormat {

/// What the start of a save tells of it: the first members of the game's own record.
struct Header {
    std::string filename;  // the name that the game had when it was written
    std::string version;
};

std::string Encode(const SaveData& data);
/// A complete game, or null when the graph's root is null. Safe for any bytes: what is not a save, or is a
/// game that could not be encoded again within the size of a file, throws `Nrbf::Error`.
std::unique_ptr<SaveData> Decode(std::string_view bytes);
/// The header from the first bytes of a file of `file_size`, read by the rules of `Decode`, so that a file
/// that decodes gives the same values, each text cut where the game's record cuts it. Throws
/// `Nrbf::Truncated` when they are too few to tell, and `Nrbf::Error` for what is no save. A file whose
/// header reads may still be damaged further on.
Header DecodeHeader(std::string_view start, std::size_t file_size);

}  // namespace SaveFormat
}  // namespace Marrowvale
