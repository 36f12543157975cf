/*
 * Checks the save codec from both sides: records go through `Encode` and `Decode` and have to come
 * back with the same values, and files that the encoder itself would not write show how the
 * decoder takes them. Those files come from a fixture, from small structs whose schemas bear the
 * name of the game's record, or from bytes put together by hand. `Listing` turns a decoded record
 * into text, so that whole records can be compared. `DecodeHeader`, which sees only the start of a
 * file, has to agree with a full decode of the same bytes.
 */
#include "core/save/save_format.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/save/save_schema.h"
#include "platform/base/enum_names.h"
#include "platform/math/random.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"

namespace Marrowvale {
namespace {

/// What another writer might leave: few members, in another order, with nulls and a stranger among them.
struct SparseSave {
    using Zones = std::vector<std::pair<std::string, std::optional<SaveZoneData>>>;

    // Not the day of a new game, which is 1, so a day that was not read cannot pass for this one.
    int day = 9;
    int stranger = 0;
    Zones zones;
    std::optional<SaveQuestData> quest_data;
    std::vector<std::optional<SaveEquipItemData>> item_equips;
};

/// The first members of a game's record as another writer might lay them out: in another order, and with one
/// of them twice.
template <int kLayout>
struct ShuffledHeader {
    Vector3Data camera_pos{Vector3{1, 2, 3}};
    std::string current_scene = "Colony_Bagdad";
    std::string filename = "first";
    std::string version = "9.9";
    std::string repeated = "second";
    DateTime last_save{637'000'000'000'000'000};
};

}  // namespace

// The specialisations stand outside the unnamed namespace, because one may only be declared in a
// namespace that encloses the primary template. `kLayout` changes nothing in the fields; it makes
// two types of one struct, so that each can be encoded with its own order of members.
template <int kLayout>
struct Nrbf::Schema<ShuffledHeader<kLayout>> : GameSchema {
    using Header = ShuffledHeader<kLayout>;
    // The same name as the game's record, so the decoder takes the bytes for a save.
    static constexpr std::string_view kName = "Marrowvale.SaveData";
    static void Members(auto member) {
        member("camera_pos", &Header::camera_pos);
        member("last_save", &Header::last_save);
        // Layout 0 writes filename "first", version "9.9", filename "second".
        if constexpr (kLayout == 0) {  // the name on either side of the version
            member("filename", &Header::filename);
            member("version", &Header::version);
            member("filename", &Header::repeated);
        } else {  // the version on either side of the name, which holds "first" then
            // The fields keep their values and trade names: version "first", filename "9.9",
            // version "second".
            member("version", &Header::filename);
            member("filename", &Header::version);
            member("version", &Header::repeated);
        }
        member("current_scene", &Header::current_scene);
    }
};

template <>
struct Nrbf::Schema<SparseSave> : GameSchema {
    static constexpr std::string_view kName = "Marrowvale.SaveData";
    static void Members(auto member) {
        member("item_equips", &SparseSave::item_equips);
        member("stranger", &SparseSave::stranger);
        // The codec has the pairs written as a dictionary with string keys, while the vector
        // behind it can also hold a null zone.
        member("zones", &SparseSave::zones,
               DictionaryCodec<SparseSave::Zones, std::string, std::optional<SaveZoneData>>{});
        member("quest_data", &SparseSave::quest_data);
        member("day", &SparseSave::day);
    }
};

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Prints every value of a record as a line "path = value".
class Listing {
public:
    // Starts from an empty path. Each member appends ".name" and each entry "[key]", so a line
    // reads `item_equips[0].equipId = "helmet"`.
    explicit Listing(const SaveData& data) { Add("", data); }

    std::string text;

private:
    // Drops the dot that the outermost member put in front: ".day" becomes "day". `substr(1)`
    // throws on an empty path, but the record itself prints no line, only what lies in it.
    void Line(const std::string& path, std::string_view value) {
        text += fmt::format("{} = {}\n", path.substr(1), value);
    }
    static std::string KeyName(const std::string& key) { return key; }
    static std::string KeyName(AttributeType key) { return std::string(EnumName(key)); }

    void Add(const std::string& path, bool value) { Line(path, value ? "True" : "False"); }
    void Add(const std::string& path, int value) { Line(path, std::to_string(value)); }
    // `{}` prints the shortest text that reads back as the same float, so two finite values list
    // alike only if they are equal.
    void Add(const std::string& path, float value) { Line(path, fmt::format("{}", value)); }
    void Add(const std::string& path, const std::string& value) { Line(path, '"' + value + '"'); }
    void Add(const std::string& path, DateTime value) { Line(path, value.Format("%Y-%m-%dT%H:%M:%S")); }
    template <class T>
    void Add(const std::string& path, const std::vector<T>& values) {
        // Without a line of its own an empty list would leave no trace in the text, and a list
        // that lost its entries would show only by missing lines.
        if (values.empty()) Line(path, "[]");
        for (std::size_t i = 0; i < values.size(); ++i) Add(fmt::format("{}[{}]", path, i), values[i]);
    }
    template <class T>
    void Add(const std::string& path, const T& value) {
        // The form follows from what the type offers: what can be dereferenced prints its content
        // or null, what has `Keys()` prints entry by entry, and the rest counts as a record and is
        // walked through its schema. Plain values go to the overloads above, which win over a
        // template on an exact match.
        if constexpr (requires { *value; }) {
            value ? Add(path, *value) : Line(path, "null");
        } else if constexpr (requires { value.Keys(); }) {
            if (value.empty()) Line(path, "{}");
            for (const auto& [key, entry] : value) Add(fmt::format("{}[{}]", path, KeyName(key)), entry);
        } else {
            // The trailing `auto...` takes the codec that some members pass along; it bears on the
            // bytes, not on the value.
            Nrbf::Schema<T>::Members(
                [&](const char* name, auto member, auto...) { Add(path + '.' + name, value.*member); });
        }
    }
};

std::string ForeignSave() {
    return Files::Read(FixturePath("saves/foreign_writer.colony"));
}

/// A null string reads as an empty one; the null entries of arrays stay.
std::string ForeignValues() {
    std::string text = Files::Read(FixturePath("saves/foreign_writer.txt"));
    const std::string null = " = null";
    // `version = null` becomes `version = ""`, while `item_equips[3] = null` keeps its null,
    // because a bracket stands before the match. The text shrinks behind `at` only, so going on
    // from `at + 1` passes over no later match.
    for (auto at = text.find(null); at != std::string::npos; at = text.find(null, at + 1)) {
        if (text[at - 1] != ']') text.replace(at, null.size(), " = \"\"");
    }
    return text;
}

// Copies the value in the machine's own byte order, which has to be little-endian as in the file:
// 2 becomes the bytes 2, 0, 0, 0. The explicit length of 4 keeps the zeros.
std::string Number(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), 4};
}

// Puts the length in front, seven bits to a byte and the lowest first, with the top bit set while
// more follow. A word of 300 bytes gets 0xAC 0x02: 300 & 0x7f is 0x2C, and 2 is left over. An
// empty word still gets its one zero byte, since the loop runs until `length` holds something.
std::string Text(std::string_view word) {
    std::string length;
    for (std::size_t left = word.size(); length.empty() || left > 0; left >>= 7) {
        length += static_cast<char>((left & 0x7f) | (left > 0x7f ? 0x80 : 0));
    }
    return length + std::string(word);
}

/// The start of a file whose library has the id 2.
std::string Preamble() {
    // The first number is the id of the root record, which the builders below give to the save.
    // The `s` suffix keeps the zero byte, at which a plain literal would end.
    return "\0"s + Number(1) + Number(-1) + Number(1) + Number(0) + "\x0c"s + Number(2) +
           Text(Nrbf::GameSchema::kLibrary);
}

/// A save whose slots and offers share one array of `count` nulls, in a file that ends in junk up to `size`
/// bytes.
std::string SharedSlots(std::int32_t count, std::size_t size) {
    std::string bytes = Preamble();
    // Declares a save with just two members, both of the general object type, in the library 2.
    bytes += "\x05"s + Number(1) + Text("Marrowvale.SaveData") + Number(2) + Text("item_equips") +
             Text("techRandom") + "\2\2"s + Number(2);
    // Both members are references to the record 3, which comes only after them.
    bytes += "\x09"s + Number(3) + "\x09"s + Number(3);
    // The \2 closes the declaration of the array, as its element type; \x0e then starts a run of
    // nulls. The run takes five bytes whatever `count` is, so a tiny file can stand for a million
    // slots.
    bytes += "\x07"s + Number(3) + "\0"s + Number(1) + Number(count) + "\2\x0e"s + Number(count) + "\x0b"s;
    // The larger of the two sizes is taken, so the padding cannot cut the records off; a `size` of
    // 0 adds nothing.
    bytes.resize(std::max(bytes.size(), size), '\0');
    return bytes;
}

/// A save whose dictionary `member`, of values of the class `mapped`, has `count` keys, which all point at
/// the one record `shared`, of the id 9. Strings stand for themselves as a class.
std::string SharedByKeys(std::string_view member, std::string_view mapped, int count,
                         const std::string& shared) {
    const std::string arguments = fmt::format("`2[[System.String],[{}]]", mapped);
    const std::string dictionary = "System.Collections.Generic.Dictionary" + arguments;
    const std::string pair = "System.Collections.Generic.KeyValuePair" + arguments;
    // A string has a type code of its own, while a class needs its name and the id of its library.
    const std::string value_type = mapped == "System.String" ? "\1"s : "\4"s + Text(mapped) + Number(2);

    std::string bytes = Preamble();
    bytes += "\x05"s + Number(1) + Text("Marrowvale.SaveData") + Number(1) + Text(member) + "\3"s +
             Text(dictionary) + Number(2) + "\x09"s + Number(3);
    // The four type codes come first, one for each member, and then the details that some of them
    // need: two for the plain numbers and the class name for the array of pairs. The order has to
    // follow that of the names.
    bytes += "\x04"s + Number(3) + Text(dictionary) + Number(4) + Text("Version") + Text("Comparer") +
             Text("HashSize") + Text("KeyValuePairs") + "\0\2\0\3\x08\x08"s + Text(pair + "[]");
    // The values in the order of the names: version, a null comparer, size, and a reference to the
    // array 4.
    bytes += Number(count) + "\x0a"s + Number(count) + "\x09"s + Number(4);
    bytes += "\x07"s + Number(4) + "\0"s + Number(1) + Number(count) + "\3"s + Text(pair);
    for (int key = 0; key < count; ++key) {
        // Each pair takes two ids, one for itself and one for its key: 10 and 11, then 12 and 13.
        // They start above 9, so that none collides with the shared record.
        const std::int32_t id = 10 + 2 * key;
        // Only the first pair spells out its class; the later ones refer back to it by its id 10,
        // which keeps a key at little more than twenty bytes.
        bytes += key == 0 ? "\x04"s + Number(id) + Text(pair) + Number(2) + Text("key") + Text("value") +
                                "\1"s + value_type
                          : "\x01"s + Number(id) + Number(10);
        // Keys are hexadecimal, so the last of 15,000 is "3a97", which is 14,999.
        bytes += "\x06"s + Number(id + 1) + Text(fmt::format("{:x}", key)) + "\x09"s + Number(9);
    }
    // The shared record comes after all the references to it, and the end mark after that.
    return bytes + shared + "\x0b"s;
}

std::string SharedColonist(int count) {
    // A colonist without a single member, so the record is small while the colonist read from it
    // has all its fields.
    const std::string colonist =
        "\x05"s + Number(9) + Text("Marrowvale.SaveColonistData") + Number(0) + Number(2);
    return SharedByKeys("colonists", "Marrowvale.SaveColonistData", count, colonist);
}

/// In a file that ends in junk up to `size` bytes.
std::string SharedText(int count, std::size_t length, std::size_t size = 0) {
    std::string bytes = SharedByKeys("unique_strings", "System.String", count,
                                     "\x06"s + Number(9) + Text(std::string(length, 'x')));
    bytes.resize(std::max(bytes.size(), size), '\0');
    return bytes;
}

// A set, so neither the order of the classes nor a repeated declaration counts. The views are
// returned after `graph` is gone and rely on the text in `bytes`, so pass a string that outlives
// the result.
std::set<std::string_view> Declarations(const std::string& bytes) {
    std::set<std::string_view> declarations;
    const Nrbf::Graph graph(bytes);
    for (const Nrbf::StreamClass& type : graph.Classes()) declarations.insert(type.declaration);
    return declarations;
}

TEST(SaveFormat, ReadsAnotherWritersFileExactly) {
    const auto data = SaveFormat::Decode(ForeignSave());
    EXPECT_EQ(Listing(*data).text, ForeignValues());
    EXPECT_EQ(data->GetColonist("colonist0002").name, "哈桑");
    EXPECT_EQ(data->GetColonist("colonist0002").GetAttributeValue(AttributeType::Hunger), 40);
}

TEST(SaveFormat, WritesEveryValueBackInTheSameForms) {
    const std::string theirs = ForeignSave();
    const std::string ours = SaveFormat::Encode(*SaveFormat::Decode(theirs));
    EXPECT_EQ(Listing(*SaveFormat::Decode(ours)).text, ForeignValues());

    EXPECT_EQ(Declarations(ours), Declarations(theirs));
    const std::size_t preamble = theirs.find("Marrowvale.SaveData");
    // Everything ahead of the class name has to agree byte for byte, including the ids that the
    // header and the first records use.
    EXPECT_EQ(ours.substr(0, preamble), theirs.substr(0, preamble));
    // The escapes are octal: \13 is the 11 slots of the array, and \34 is 28, the length of the
    // class name that follows. The \2 after the name is the id of the library.
    const std::string equipment_array = "\0\1\0\0\0\13\0\0\0\4\34Marrowvale.SaveEquipItemData\2\0\0\0"s;
    EXPECT_THAT(theirs, HasSubstr(equipment_array));
    EXPECT_THAT(ours, HasSubstr(equipment_array));
}

// All 200 values are equal, and the last one is looked up, so nothing may run out on the way
// there.
TEST(SaveFormat, ALongTextSharedByManyRecordsSurvives) {
    const std::string text(Nrbf::kLongestText, 'x');
    SaveData data;
    for (int index = 0; index < 200; ++index) data.SetCustomString(std::to_string(index), text);
    EXPECT_EQ(SaveFormat::Decode(SaveFormat::Encode(data))->GetCustomString("199"), text);
}

TEST(SaveFormat, RefusesASaveCutAtAnyByte) {
    SaveData data;
    data.GetColonist("layla").SetAttributeValue(AttributeType::Health, 50);
    // A list inside a dictionary entry, so that some of the cuts fall into nested records.
    data.citys.GetOrCreate("damascus").allys = {"bagdad"};
    const std::string bytes = SaveFormat::Encode(data);
    // Tries each proper prefix, the empty one included; the whole file is left out, as it must
    // decode.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_THROW(SaveFormat::Decode(std::string_view(bytes).substr(0, length)), Nrbf::Error) << length;
    }
}

TEST(SaveFormat, AcceptsOnlyItsOwnClassesInTheirOwnPlaces) {
    EXPECT_THAT([] { SaveFormat::Decode(Nrbf::Encode(SaveZoneData{})); },
                ThrowsMessage<Nrbf::Error>(HasSubstr("found Marrowvale.SaveZoneData")));

    // Nothing is ever read from a comparer, yet its class is checked.
    std::string bytes = ForeignSave();
    // "Evil" is as long as the "Enum" it replaces, so the length in front of the name still holds
    // and only the name itself is wrong. `rfind` picks the last place where the name occurs.
    bytes.replace(bytes.rfind("EnumEqualityComparer"), 4, "Evil");
    EXPECT_THAT([&] { SaveFormat::Decode(bytes); }, ThrowsMessage<Nrbf::Error>(HasSubstr("unknown class")));
}

TEST(SaveFormat, CompletesASparseFile) {
    SparseSave sparse;
    sparse.zones = {{"gone", std::nullopt}, {"field", SaveZoneData{.size = 40}}};
    sparse.item_equips = {SaveEquipItemData{"helmet"}};

    const auto data = SaveFormat::Decode(Nrbf::Encode(sparse));
    // The day comes from the file, while the volume, which the file lacks, keeps its default. The
    // null zone "gone" is dropped. Both slot lists reach their full length, 11 from a single entry
    // and 7 from no member at all.
    EXPECT_EQ(data->day, 9);
    EXPECT_EQ(data->master_volume, 1);
    EXPECT_THAT(data->zones.Keys(), ElementsAre("field"));
    ASSERT_EQ(data->item_equips.size(), 11u);
    EXPECT_EQ(data->item_equips[0]->equipId, "helmet");
    EXPECT_EQ(data->techRandom.size(), 7u);
}

/// The header that `DecodeHeader` reads from the start of `bytes` which is `length` long, if it can tell.
std::optional<SaveFormat::Header> HeaderOfStart(std::string_view bytes, std::size_t length) {
    // Only a start that is too short counts as "cannot tell"; any other exception goes on to the
    // caller. The size of the whole file is passed beside the cut start.
    try {
        return SaveFormat::DecodeHeader(bytes.substr(0, length), bytes.size());
    } catch (const Nrbf::Truncated&) {
        return std::nullopt;
    }
}

/// Whether the header from the start of `bytes` is that of the whole game, wherever the start is cut.
testing::AssertionResult ReadsAsTheWhole(const std::string& bytes) {
    constexpr std::size_t kEveryByteUpTo = 8192;
    constexpr std::size_t kThenEvery = 61;
    const auto game = SaveFormat::Decode(bytes);
    // Tries every length up to 8192 and then every 61st. For 20,000 bytes the last steps are
    // 19,965 and 20,000, where `min` stops short of 20,026 so that the whole file is tried too.
    // From there the step is 1 again, since `min` would otherwise stay at the end for ever.
    for (std::size_t length = 0; length <= bytes.size();
         length = length < kEveryByteUpTo || length == bytes.size()
                      ? length + 1
                      : std::min(length + kThenEvery, bytes.size())) {
        const std::optional<SaveFormat::Header> header = HeaderOfStart(bytes, length);
        // No answer is fine while bytes are missing, but not for the whole file; a wrong answer
        // fails at any length.
        if (!header && length < bytes.size()) continue;
        if (!header || header->filename != game->filename || header->version != game->version) {
            return testing::AssertionFailure()
                   << "from " << length
                   << " bytes: " << (header ? header->filename + " " + header->version : "nothing")
                   << ", where the game has " << game->filename << " " << game->version;
        }
    }
    return testing::AssertionSuccess();
}

TEST(SaveFormat, TheHeaderReadsAsTheWholeGameDoesInAnyLayout) {
    SaveData game("mine");
    // Makes the file longer than the part that is tried byte by byte.
    game.SetCustomString("diary", std::string(20'000, 'x'));
    EXPECT_TRUE(ReadsAsTheWhole(SaveFormat::Encode(game)));
    EXPECT_TRUE(ReadsAsTheWhole(ForeignSave()));
    EXPECT_TRUE(ReadsAsTheWhole(Nrbf::Encode(SparseSave{}))) << "a header that the file lacks";

    // Of a member written twice, both readers take the first.
    const std::string name_twice = Nrbf::Encode(ShuffledHeader<0>{});
    EXPECT_TRUE(ReadsAsTheWhole(name_twice));
    EXPECT_EQ(SaveFormat::Decode(name_twice)->filename, "first");
    const std::string version_twice = Nrbf::Encode(ShuffledHeader<1>{});
    EXPECT_TRUE(ReadsAsTheWhole(version_twice));
    EXPECT_EQ(SaveFormat::Decode(version_twice)->version, "first");
}

TEST(SaveFormat, TheHeaderAgreesWithTheWholeGameOnDamagedFiles) {
    SaveData game("mine");
    game.GetColonist("layla").SetAttributeValue(AttributeType::Health, 50);
    const std::string whole = SaveFormat::Encode(game);
    // The fixed seed lets a round that fails be run again by its number.
    Random chance(7);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = whole;
        // The upper bounds count as excluded, as the index below needs: one to three bytes change,
        // at 0 up to `size() - 1`. A change may hit the same place twice or put back the old
        // value.
        for (int change = chance.Range(1, 4); change > 0; --change) {
            const auto at = static_cast<std::size_t>(chance.Range(0, static_cast<int>(bytes.size())));
            bytes[at] = static_cast<char>(chance.Range(0, 256));
        }
        std::unique_ptr<SaveData> data;
        try {
            data = SaveFormat::Decode(bytes);
        } catch (const Nrbf::Error&) {
            // A refused file has no game to compare with. The header may still be readable then,
            // so nothing is asked of it.
            continue;
        }
        if (!data) continue;
        ++decoded;
        const std::optional<SaveFormat::Header> header = HeaderOfStart(bytes, bytes.size());
        ASSERT_TRUE(header) << round;
        ASSERT_EQ(header->filename, data->filename) << round;
        ASSERT_EQ(header->version, data->version) << round;
    }
    // Goes to the report without being checked; it tells how many rounds reached the comparison.
    RecordProperty("decoded", decoded);
}

TEST(SaveFormat, AHeaderHoldsShortTexts) {
    SaveData game(std::string(300, 'x'));
    game.version = std::string(1 << 20, 'v');
    const SaveFormat::Header header = SaveFormat::DecodeHeader(SaveFormat::Encode(game), 0);
    EXPECT_EQ(header.version, std::string(Nrbf::kLongestVersion, 'v'));
    EXPECT_EQ(header.filename, std::string(Nrbf::kLongestFileName, 'x'));
}

TEST(SaveFormat, KeepsAsManySlotsAsTheGameHas) {
    // One array of 20 nulls is more than either list holds, and each list cuts it to its own
    // length.
    const auto shared = SaveFormat::Decode(SharedSlots(20, 0));
    EXPECT_EQ(shared->item_equips.size(), SaveData::kEquipSlots);
    EXPECT_EQ(shared->techRandom.size(), SaveData::kTechOffers);

    SaveData longer;
    longer.item_equips.assign(30, SaveEquipItemData{"spear"});
    longer.techRandom = {SaveRandomTechData{"irrigation"}};
    // The first decode cuts the 30 spears and fills up the single offer with nulls; the second
    // shows that this is also what gets written.
    const std::string bytes = SaveFormat::Encode(*SaveFormat::Decode(SaveFormat::Encode(longer)));
    const auto data = SaveFormat::Decode(bytes);
    ASSERT_EQ(data->item_equips.size(), SaveData::kEquipSlots);
    EXPECT_EQ(data->item_equips.back().value().equipId, "spear");
    ASSERT_EQ(data->techRandom.size(), SaveData::kTechOffers);
    EXPECT_EQ(data->techRandom[0]->RandomTechId, "irrigation");
    EXPECT_FALSE(data->techRandom[1]);
    EXPECT_LT(bytes.size(), SaveFormat::Encode(longer).size()) << "the slots beyond are not written again";
}

TEST(SaveFormat, RefusesAFileThatStandsForFarMoreThanItHolds) {
    constexpr int kMillion = 1'000'000;
    // Each key gets a record of its own, and each record is written out in full. Junk makes the file large
    // enough for its budget to hold them.
    constexpr std::size_t kPadded = std::size_t{10} << 20;
    const std::pair<std::string, const char*> cases[] = {
        {SharedSlots(kMillion, kMillion + 100), "more values than the data can hold"},
        {SharedColonist(10'000), "a game far larger than the data"},
        {SharedText(17'000, Nrbf::kLongestText, kPadded), "too large to be saved again"},
    };
    for (const auto& [bytes, problem] : cases) {
        EXPECT_THAT([&] { SaveFormat::Decode(bytes); }, ThrowsMessage<Nrbf::Error>(HasSubstr(problem)));
    }

    // The counterparts: sharing as such is allowed, and 15,000 long texts still fit where 17,000
    // do not. What was accepted must also fit into a file when it is written out in full.
    EXPECT_EQ(SaveFormat::Decode(SharedColonist(3))->colonists.size(), 3u);
    const auto most = SaveFormat::Decode(SharedText(15'000, Nrbf::kLongestText, kPadded));
    EXPECT_EQ(most->GetCustomString("3a97").size(), Nrbf::kLongestText);
    EXPECT_LE(SaveFormat::Encode(*most).size(), Files::kMaxSize);
}

TEST(SaveFormat, EachTextIsReadOnlyAsFarAsTheGameWritesSuchATextAndNeverWithinACharacter) {
    const std::string latin(100'000, 'a');
    std::string chinese;
    for (int i = 0; i < 1000; ++i) chinese += "萨";
    SaveData written;
    written.filename = written.version = written.current_scene = written.event_data.current_event = latin;
    written.GetColonist("colonist").name = latin;
    written.GetSoldier("soldier").name = chinese;
    written.SetCustomString("diary", latin);
    written.SetCustomInt(latin, 1);
    written.citys.GetOrCreate("baghdad").allys = {latin};

    const auto read = SaveFormat::Decode(SaveFormat::Encode(written));
    // Each kind of text has its own limit, so one long text is put through them all, a dictionary
    // key and a list entry included.
    const std::pair<std::string, std::size_t> cases[] = {
        {read->GetColonist("colonist").name, SavePersonData::kLongestName},
        {read->filename, Nrbf::kLongestFileName},
        {read->version, Nrbf::kLongestVersion},
        {read->current_scene, Nrbf::kLongestId},
        {read->event_data.current_event, Nrbf::kLongestId},
        {read->unique_ints.Keys().at(0), Nrbf::kLongestId},
        {read->citys.Find("baghdad")->allys.at(0), Nrbf::kLongestId},
        {read->GetCustomString("diary"), Nrbf::kLongestText},
    };
    for (const auto& [text, length] : cases) EXPECT_EQ(text, latin.substr(0, length));
    // The limit of a name counts characters. This one takes three bytes in UTF-8, hence three
    // times the limit in bytes.
    EXPECT_EQ(read->GetSoldier("soldier").name, chinese.substr(0, 3 * SavePersonData::kLongestName));
}

TEST(SaveFormat, MendsImpossibleNumbers) {
    SaveData broken;
    broken.day_time = std::nanf("");
    broken.camera_pos.y = kInfinity;
    broken.SetCustomFloat("luck", -kInfinity);
    broken.last_save.ticks = -1;
    // Set directly on the items, beside a valid amount that has to survive; the entry below zero
    // goes altogether rather than becoming 0.
    broken.GetGlobalInventory().items["debt"] = -5;
    broken.GetGlobalInventory().items["wood"] = 5;

    const auto data = SaveFormat::Decode(SaveFormat::Encode(broken));
    EXPECT_EQ(data->day_time, 0);
    EXPECT_EQ(data->camera_pos.y, 0);
    EXPECT_EQ(data->GetCustomFloat("luck"), 0);
    EXPECT_EQ(data->last_save, DateTime{});
    EXPECT_THAT(data->GetGlobalInventory().items.Keys(), ElementsAre("wood"));
}

}  // namespace
}  // namespace Marrowvale
