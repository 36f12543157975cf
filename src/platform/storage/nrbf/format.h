#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Object graphs in the record format of [MS-NRBF], whose terms and numbers this file follows.
namespace Marrowvale::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

/// The bytes are not a graph, or not the graph that was asked for.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stream ended before what it declared, or what was asked for lies beyond the part that was read.
class Truncated : public Error {
public:
    using Error::Error;
};

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
/// The kind of `BinaryArray` that has one dimension and starts at 0.
inline constexpr std::uint8_t kSingleArray = 0;

// A string's length comes seven bits to a byte, the lowest first; the top bit says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kMoreLength = 0x80;

inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// The declared type of a member or an array's elements.
struct Type {
    /// `System.Collections.Generic.<name>` of these arguments.
    static Type Generic(std::string_view name, const std::vector<Type>& arguments);
    Type ArrayOf() const;

    BinaryType kind;
    std::string name;
    std::string_view library = kSystemLibrary;
    PrimitiveType primitive = PrimitiveType::None;
};

/// A class as a stream declares it ahead of its first instance.
struct Layout {
    struct Member {
        std::string_view name;
        Type type;
    };

    Type type;
    std::vector<Member> members;
};

/// A class name without the libraries of its generic arguments, which vary from writer to writer.
std::string PlainName(std::string_view name);

}  // namespace Marrowvale::Nrbf
