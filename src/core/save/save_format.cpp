#include "core/save/save_format.h"

#include <algorithm>
#include <array>

#include "core/save/save_schema.h"
#include "platform/storage/files.h"

namespace Marrowvale::SaveFormat {
namespace {

// Writing a game takes about as many bytes as holding it, or fewer, and a file makes the reader hold at most
// 8 times its size: so only a file of more than a sixteenth of the largest can stand for a game too large to
// be written.
constexpr std::size_t kMeasuredFrom = Files::kMaxSize / (2 * Nrbf::Graph::kHeldPerByte);

constexpr std::array<std::string_view, 2> kHeaderMembers{"filename", "version"};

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

Header DecodeHeader(std::string_view start, std::size_t file_size) {
    Nrbf::Graph graph = Nrbf::Graph::Start(start, file_size);
    Nrbf::CheckClasses<SaveData>(graph);
    if (graph.Root().IsNull()) throw Nrbf::Error("no game");
    // Read into a game of its own, so that a member that the file lacks has the value that loading gives it.
    SaveData game;
    Nrbf::Codec<SaveData>::ReadMembers(graph, graph.Root(), game, [](std::string_view name) {
        return std::ranges::find(kHeaderMembers, name) != kHeaderMembers.end();
    });
    return {std::move(game.filename), std::move(game.version)};
}

}  // namespace Marrowvale::SaveFormat
