#include "core/save/save_system.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "core/ui/warning_banner.h"
#include "platform/base/language.h"
#include "platform/base/log.h"
#include "platform/base/reset.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf/byte_reader.h"
#include "platform/storage/preferences.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale::SaveSystem {
namespace {

constexpr std::string_view kLastSaveKey = "last_save_colony";

bool last_name_lost = false;
const ResetHook kReset([] { last_name_lost = false; });

std::unique_ptr<SaveData> Read(std::string_view name) {
    if (!DoesFileExist(name)) return nullptr;
    // Taken first: a file replaced during the reading then counts as another game's, and is not written
    // over unasked.
    std::string stamp = Files::Stamp(GetPath(name));
    std::unique_ptr<SaveData> save = SaveFormat::Decode(Files::Read(GetPath(name)));
    if (save) save->file_stamp = std::move(stamp);
    return save;
}

std::string NameOf(std::string_view file) {
    return std::string(file.substr(0, file.find('.')));
}

// The game's own record comes first in the file, and its first members are those that a list shows. Its
// declaration, which lies before them, takes a few kilobytes.
constexpr std::string_view kRootClass = "Marrowvale.SaveData";
constexpr std::size_t kFirstLook = std::size_t{16} << 10;
constexpr std::size_t kWidestLook = std::size_t{1} << 20;
constexpr int kMostMembers = 1024;

/// Reads the members that a list shows from the start of a save, without the reader that builds the game.
/// Whatever else it meets before them, it gives up on with `Nrbf::Error`; where the bytes end too soon, with
/// `Nrbf::Truncated`.
class HeaderReader {
public:
    explicit HeaderReader(std::string_view bytes) : reader(bytes) {}

    Header Read() {
        using enum Nrbf::RecordType;
        Expect(Byte() == static_cast<std::uint8_t>(StreamHeader));
        Skip(4 * sizeof(std::int32_t));
        while (reader.Rest().starts_with(static_cast<char>(BinaryLibrary))) {
            Skip(1 + sizeof(std::int32_t));
            reader.ReadText();
        }
        Expect(Byte() == static_cast<std::uint8_t>(ClassWithMembersAndTypes));
        Skip(sizeof(std::int32_t));
        Expect(reader.ReadText() == kRootClass);
        const auto count = reader.Read<std::int32_t>();
        Expect(count > 0 && count <= kMostMembers);

        std::vector<Member> members(static_cast<std::size_t>(count));
        for (Member& member : members) member.name = reader.ReadText();
        for (Member& member : members) member.kind = static_cast<Nrbf::BinaryType>(Byte());
        for (Member& member : members) TypeDetails(member);
        Skip(sizeof(std::int32_t));  // the library

        Header header;
        int missing = 3;
        for (auto member = members.begin(); member != members.end() && missing > 0; ++member) {
            if (member->kind == Nrbf::BinaryType::Primitive) {
                const std::uint64_t bits = Primitive(member->primitive);
                if (member->name != "last_save") continue;
                Expect(member->primitive == Nrbf::PrimitiveType::DateTime);
                constexpr std::uint64_t kTickBits = ~std::uint64_t{0} >> 2;  // the top two tell the zone
                header.last_save.ticks = static_cast<std::int64_t>(bits & kTickBits);
                if (header.last_save.ticks > DateTime::kMaxTicks) header.last_save = {};
                --missing;
            } else {
                const std::string_view text = StringValue();
                if (member->name == "filename") header.filename = text;
                if (member->name == "version") header.version = text;
                missing -= member->name == "filename" || member->name == "version";
            }
        }
        Expect(missing == 0);
        return header;
    }

private:
    struct Member {
        std::string_view name;
        Nrbf::BinaryType kind{};
        Nrbf::PrimitiveType primitive = Nrbf::PrimitiveType::None;
    };

    void Expect(bool holds) const {
        if (!holds) throw Nrbf::Error(reader.At("not a save's header"));
    }

    void Skip(std::size_t count) { reader.Take(count); }
    std::uint8_t Byte() { return reader.Read<std::uint8_t>(); }

    void TypeDetails(Member& member) {
        using enum Nrbf::BinaryType;
        switch (member.kind) {
            case Primitive:
            case PrimitiveArray: member.primitive = static_cast<Nrbf::PrimitiveType>(Byte()); return;
            case SystemClass: reader.ReadText(); return;
            case Class:
                reader.ReadText();
                Skip(sizeof(std::int32_t));
                return;
            case String:
            case Object:
            case ObjectArray:
            case StringArray: return;
        }
        Expect(false);
    }

    std::uint64_t Primitive(Nrbf::PrimitiveType type) {
        const std::size_t size = Nrbf::SizeOf(type);
        Expect(size > 0);  // also for a number that names no type
        std::uint64_t bits = 0;
        std::memcpy(&bits, reader.Take(size).data(), size);
        return bits;
    }

    /// A string in full, a reference to one met before, or null, which reads as empty.
    std::string_view StringValue() {
        using enum Nrbf::RecordType;
        const auto type = static_cast<Nrbf::RecordType>(Byte());
        if (type == ObjectNull) return {};
        const auto id = reader.Read<std::int32_t>();
        if (type == ObjectString) return strings[id] = reader.ReadText();
        Expect(type == MemberReference && strings.contains(id));
        return strings[id];
    }

    Nrbf::ByteReader reader;
    std::unordered_map<std::int32_t, std::string_view> strings;
};

}  // namespace

bool IsValidFilename(std::string_view name) {
    using namespace std::string_view_literals;
    return !IsBlank(name) && name.find_first_of("./\0"sv) == std::string_view::npos;
}

std::string GetPath(std::string_view name) {
    std::string path = UserFolder::PathOf(name);
    return path.empty() ? path : path.append(kExtension);
}

std::optional<std::string> SaveFile(std::string_view name, const SaveData& data) {
    if (!IsValidFilename(name)) return std::nullopt;
    if (UserFolder::Path().empty()) {
        Log::Error("Error Saving Data there is no folder to keep saves in");
        return std::nullopt;
    }
    try {
        return Files::Replace(GetPath(name), SaveFormat::Encode(data));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error Saving Data {}", error.what()));
        return std::nullopt;
    }
}

std::unique_ptr<SaveData> LoadFile(std::string_view name) {
    try {
        return Read(name);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error Loading Data {}{}: {}", name, kExtension, error.what()));
        return nullptr;
    }
}

std::unique_ptr<SaveData> PeekFile(std::string_view name) {
    try {
        return Read(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<Header> PeekHeader(std::string_view name) {
    if (!DoesFileExist(name)) return std::nullopt;
    const std::string path = GetPath(name);
    try {
        for (std::size_t look = kFirstLook;; look *= 4) {
            const std::string start = Files::ReadStart(path, look);
            try {
                return HeaderReader(start).Read();
            } catch (const Nrbf::Truncated&) {
                if (start.size() < look || look >= kWidestLook) return std::nullopt;
            }
        }
    } catch (const Files::Error&) {
        return std::nullopt;
    } catch (const Nrbf::Error&) {
        return std::nullopt;
    }
}

void DeleteFile(std::string_view name) {
    if (DoesFileExist(name) && !Files::Remove(GetPath(name))) Log::Error("Cannot delete " + GetPath(name));
}

bool DoesFileExist(std::string_view name) {
    return IsValidFilename(name) && Files::Exists(GetPath(name));
}

std::vector<std::string> GetAllSave() {
    std::vector<std::string> names;
    std::unordered_set<std::string> listed;
    for (const Files::Listed& file : Files::ListEnding(UserFolder::Path(), kExtension)) {
        std::string name = NameOf(file.name);
        if (listed.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}

bool IsKeptForTheStory(std::string_view name) {
    return name.find(SaveData::kSnapshotName) != std::string_view::npos;
}

std::vector<std::string> ListPlayerSaves() {
    std::vector<Files::Listed> files = Files::ListEnding(UserFolder::Path(), kExtension);
    std::ranges::sort(files, [](const Files::Listed& a, const Files::Listed& b) {
        return a.written != b.written ? a.written > b.written : a.name < b.name;
    });
    std::vector<std::string> names;
    std::unordered_set<std::string> listed;
    for (const Files::Listed& file : files) {
        std::string name = NameOf(file.name);
        if (!IsKeptForTheStory(name) && listed.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}

bool SetLastSave(std::string_view name) {
    if (!IsValidFilename(name)) return false;
    last_name_lost = !Preferences::SetString(kLastSaveKey, name);
    return !last_name_lost;
}

bool IsLastNameLost() {
    return last_name_lost;
}

void TellOfTheLostName() {
    WarningBanner::Announce(
        Localize("Saved, but the settings file cannot be written. Continue takes up the newest save.",
                 "已保存，但无法写入设置文件。“继续游戏”将读取最新的存档。"));
}

std::string GetLastSave() {
    // A name that no save can have was not stored by the game, and a new game could never be saved under it.
    const std::string name = Preferences::GetString(kLastSaveKey);
    return IsValidFilename(name) ? name : std::string();
}

}  // namespace Marrowvale::SaveSystem
