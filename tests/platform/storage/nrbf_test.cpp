/*
 * Writes binary record streams by hand and checks that Graph refuses the malformed and the overly
 * costly ones with the right message. Record and Int lay down the raw fields, Array and
 * NullMembers build declarations from them, and Stream adds the header and the end mark. Small
 * streams that claim huge contents are the main concern, both when a graph is loaded and when its
 * strings are read.
 */
#include <gmock/gmock.h>

#include "platform/storage/nrbf/graph.h"

namespace Marrowvale::Nrbf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Int(std::int32_t value) {
    // Copies the bytes as they lie in memory, which matches the format's little-endian numbers on
    // a little-endian machine.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Record(RecordType type, std::int32_t first) {
    return static_cast<char>(type) + Int(first);
}

std::string Array(std::int32_t id, std::int32_t length) {
    return Record(RecordType::ArraySingleObject, id) + Int(length);
}

/// A class of `members` members that hold records, all of them null.
std::string NullMembers(std::int32_t id, std::int32_t members) {
    // The name is one length byte and the letter X, which is no hex digit and so ends the escape.
    std::string declaration = Record(RecordType::SystemClassWithMembersAndTypes, id) + "\x01X" + Int(members);
    declaration += std::string(std::size_t(members), '\0');  // names, all empty
    declaration += std::string(std::size_t(members), static_cast<char>(BinaryType::Object));
    return declaration + Record(RecordType::ObjectNullMultiple, members);
}

/// The root has the id 1.
std::string Stream(const std::string& records) {
    return Record(RecordType::StreamHeader, 1) + Int(-1) + Int(1) + Int(0) + records +
           static_cast<char>(RecordType::MessageEnd);
}

TEST(NrbfGraph, RefusesHostileStreams) {
    using enum RecordType;
    constexpr std::int32_t kHuge = 0x7FFFFFFF;
    std::string nested;
    for (int id = 1; id < 100'000; ++id) nested += Array(id, 1);
    // Each value takes a byte at least, bar runs of nulls, which pay for every value they stand for.
    constexpr int kMany = 100'000;
    // The three bytes are the length in groups of seven bits, lowest first: 32 + 13 * 128 + 6 *
    // 16384 = 100,000.
    const std::string padding = Record(ObjectString, 2) + "\xa0\x8d\x06" + std::string(kMany, 'x');
    // A class costs for each member, whatever it is called.
    std::string classes;
    for (int id = 1; id <= 100; ++id) classes += NullMembers(id, 1000);
    // The list of values fits, but not while it moves to the larger list that it outgrows.
    const std::string thousand_nulls = Record(ObjectNullMultiple, 1000);
    std::string growing = padding + Array(1, 1000) + thousand_nulls;
    // The padding has taken id 2. With the first array this makes 40 arrays, or 40,000 nulls.
    for (int id = 3; id < 42; ++id) growing += Array(id, 1000) + thousand_nulls;

    // The fragment pins down the reason, as a stream refused for another fault would otherwise
    // pass.
    const std::pair<std::string, const char*> cases[] = {
        {Array(1, kHuge) + Record(ObjectNullMultiple, kHuge), "more values than"},
        {Array(1, -1), "more values than"},
        {padding + Array(1, kMany) + Record(ObjectNullMultiple, kMany), "more values than"},
        {classes, "more values than"},
        {growing, "more values than"},
        {NullMembers(1, 1025), "more members than"},
        {Array(1, 2) + Record(ObjectNullMultiple, 3), "run of nulls"},
        {Array(1, 2) + Record(ObjectNullMultiple, 0), "run of nulls"},
        {Array(1, 1) + Record(MemberReference, 7), "missing object"},
        {Array(1, 0) + Array(1, 0), "one id"},
        {nested, "too deeply"},
        {Record(ObjectString, 1) + "\xff\xff\xff\xff\x07", "too soon"},
        {Record(ObjectString, 1) + "\xff\xff\xff\xff\xff\xff", "string length"},
        {Record(ClassWithId, 1) + Int(1), "undeclared class"},
        {Record(ClassWithMembersAndTypes, 1) + "\x01X" + Int(0) + Int(2), "undeclared library"},
        {Record(ClassWithMembersAndTypes, 1) + "\x01X" + Int(kHuge), "more members than"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Graph graph(Stream(hostile.first)); },
                    ThrowsMessage<Error>(HasSubstr(hostile.second)));
    }
    EXPECT_NO_THROW(Graph graph(Stream(NullMembers(1, 1000) + padding)));
}

TEST(NrbfGraph, ASharedObjectCannotUnfoldWithoutEnd) {
    constexpr int kReferences = 1000;
    // 4096 is 0 + 32 * 128, hence the length bytes 80 20.
    std::string records = Record(RecordType::ObjectString, 2) + "\x80\x20" + std::string(4096, 'a');
    records += Array(1, kReferences);
    for (int index = 0; index < kReferences; ++index) records += Record(RecordType::MemberReference, 2);
    const std::string bytes = Stream(records);

    Graph graph(bytes);
    const auto elements = graph.AsArray(graph.Root());
    EXPECT_EQ(graph.AsString(elements.back()).size(), 4096u);
    // One string may be read, but all 1000 would unfold about 9 KB of stream into 4,096,000
    // characters, so the cost of reads has to add up across calls.
    EXPECT_THROW(for (const Value& element : elements) graph.AsString(element), Error);
}

}  // namespace
}  // namespace Marrowvale::Nrbf
