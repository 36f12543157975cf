/*
 * Turns packets into bytes and back. Encode and Decode run the same Carry functions, one with a
 * Writer that appends the values and one with a Reader that overwrites them, so a layout cannot
 * differ between the directions. A word in front tells the kind of packet. The Reader does not
 * stop at a fault but remembers it, and Decode then discards the whole packet.
 */
#include "platform/net/packets.h"

#include <bit>
#include <utility>

#include "platform/math/shapes.h"

namespace Marrowvale::Packets {

namespace {

// Every value is one little-endian word, but for the letters of a text.
constexpr std::size_t kWordBytes = 4;
// The most letters, objects or properties that a Reader takes in one list. A greater length is
// refused before the list is resized.
constexpr std::uint32_t kLongestList = 255;

class Writer {
public:
    void operator()(std::uint32_t word) {
        // The lowest byte goes first: 0x01020304 becomes 04 03 02 01.
        for (std::size_t i = 0; i < kWordBytes; ++i)
            bytes.push_back(static_cast<std::uint8_t>(word >> 8 * i));
    }
    void operator()(float number) { (*this)(std::bit_cast<std::uint32_t>(number)); }
    void operator()(char letter) { bytes.push_back(static_cast<std::uint8_t>(letter)); }
    template <class List>
    void Length(const List& list) {
        (*this)(static_cast<std::uint32_t>(list.size()));
    }

    Bytes bytes;
};

/// Once anything is amiss it reads zeros, and says so at the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : left(bytes) {}

    void operator()(std::uint32_t& word) {
        word = 0;
        for (std::size_t i = 0; i < kWordBytes; ++i) word |= std::uint32_t{Next()} << 8 * i;
    }
    void operator()(float& number) {
        std::uint32_t word = 0;
        (*this)(word);
        number = std::bit_cast<float>(word);
        // One NaN or infinity spoils the whole packet.
        sound = sound && std::isfinite(number);
    }
    void operator()(char& letter) { letter = static_cast<char>(Next()); }
    template <class List>
    void Length(List& list) {
        std::uint32_t length = 0;
        (*this)(length);
        sound = sound && length <= kLongestList;
        // After a fault the list is left empty, so the loop over it in Carry ends at once.
        list.resize(sound ? length : 0);
    }

    // Bytes left over are a fault too, so a packet must have exactly the size that its layout
    // calls for.
    bool ReadAllSoundly() const { return sound && left.empty(); }

private:
    std::uint8_t Next() {
        // Once false this stays false, so a later good byte cannot hide an earlier fault.
        sound = sound && !left.empty();
        if (!sound) return 0;
        return std::exchange(left, left.subspan(1)).front();
    }

    std::span<const std::uint8_t> left;
    bool sound = true;
};

// The layouts, each written once for both directions.

void Carry(auto& stream, Vector3& v) {
    for (float* part : {&v.x, &v.y, &v.z}) stream(*part);
}

void Carry(auto& stream, Hello& hello) {
    // The host compares this number, so a change to a layout here needs a new kProtocolVersion to
    // keep unlike programs apart.
    stream(hello.version);
    stream.Length(hello.session);
    for (char& letter : hello.session) stream(letter);
}

void Carry(auto& stream, InputRecord& input) {
    for (Vector3& axis : input.axes) Carry(stream, axis);
    for (std::uint32_t& buttons : input.buttons) stream(buttons);
}

void Carry(auto& stream, Snapshot& snapshot) {
    stream(snapshot.receiver);
    stream.Length(snapshot.objects);
    for (ObjectState& object : snapshot.objects) {
        for (std::uint32_t* word : {&object.id, &object.kind, &object.input_authority}) stream(*word);
        Carry(stream, object.position);
        Quaternion& q = object.rotation;
        for (float* part : {&q.x, &q.y, &q.z, &q.w}) stream(*part);
        stream.Length(object.properties);
        for (std::uint32_t& word : object.properties) stream(word);
    }
}

void Tame(Packet& packet) {
    if (auto* input = std::get_if<InputRecord>(&packet)) {
        // The nearest point in the box clamps each part by itself: (3, 0, -2) becomes (1, 0, -1).
        for (Vector3& axis : input->axes) axis = Bounds{-Vector3::One(), Vector3::One()}.ClosestPoint(axis);
    } else if (auto* snapshot = std::get_if<Snapshot>(&packet)) {
        for (ObjectState& object : snapshot->objects) object.rotation = object.rotation.Normalized();
    }
}

}  // namespace

// Taken by value because Carry needs references that it could write through, even when a Writer
// only reads them.
Bytes Encode(Packet packet) {
    Writer writer;
    writer(static_cast<std::uint32_t>(packet.index()));
    std::visit([&writer](auto& body) { Carry(writer, body); }, packet);
    return std::move(writer.bytes);
}

std::optional<Packet> Decode(std::span<const std::uint8_t> bytes) {
    // The order must be that of the alternatives in Packet, whose index Encode writes: 0 for a
    // hello, 1 for an input, 2 for a snapshot.
    static const Packet kinds[] = {Hello{}, InputRecord{}, Snapshot{}};
    Reader reader(bytes);
    std::uint32_t kind = 0;
    reader(kind);
    if (kind >= std::size(kinds)) return std::nullopt;

    Packet packet = kinds[kind];
    std::visit([&reader](auto& body) { Carry(reader, body); }, packet);
    if (!reader.ReadAllSoundly()) return std::nullopt;
    Tame(packet);
    return packet;
}

}  // namespace Marrowvale::Packets
