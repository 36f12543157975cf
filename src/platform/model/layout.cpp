/*
 * Works out the places where a part appears within its group. LayOut starts from the repeats
 * written in the part, shakes each place by `vary`, sets it between the part's `at` and its own
 * turn and scale, and then adds the mirror images. The random numbers come from one generator
 * seeded by the caller and are drawn in a fixed order, so one more draw would shift those that
 * follow.
 */
#include "platform/model/layout.h"

#include "platform/math/random.h"
#include "platform/model/shape.h"

namespace Marrowvale {
namespace {

using Places = std::vector<Transform>;

float Number(const Node& map, std::string_view key, float fallback) {
    const Node* node = map.Find(key);
    return node ? node->AsFloat() : fallback;
}

Places Row(const Node& row, Random&) {
    const std::vector<float> numbers = ReadNumbers(row, 2, 4);
    const int count = ReadCount(row.AsList()[0], 1);
    if (numbers.size() == 3) row.Expected("[count, x step] or [count, x, y, z step]");
    const Vector3 step =
        numbers.size() == 2 ? Vector3{numbers[1]} : Vector3{numbers[1], numbers[2], numbers[3]};
    Places places;
    for (int i = 0; i < count; ++i) {
        // Only the flat part of the step is centred. Three copies with an x step of 2 stand at -2,
        // 0 and 2.
        const Vector3 centred = step.Flat() * (static_cast<float>(1 - count) / 2);
        places.push_back({centred + step * static_cast<float>(i)});
    }
    return places;
}

Places Grid(const Node& grid, Random&) {
    const std::vector<float> numbers = ReadNumbers(grid, 4, 4);
    const int columns = ReadCount(grid.AsList()[0], 1);
    const int rows = ReadCount(grid.AsList()[1], 1);
    // Measured in steps from the centre: four columns get -1.5, -0.5, 0.5 and 1.5.
    const auto offset = [](int index, int count) { return static_cast<float>(2 * index + 1 - count) / 2; };
    Places places;
    for (int i = 0; i < columns * rows; ++i) {
        places.push_back(
            {{offset(i % columns, columns) * numbers[2], 0, offset(i / columns, rows) * numbers[3]}});
    }
    return places;
}

Places Ring(const Node& ring, Random&) {
    const std::vector<float> numbers = ReadNumbers(ring, 2, 4);
    const int count = ReadCount(ring.AsList()[0], 1);
    const float start = numbers.size() > 2 ? numbers[2] : 0;
    // Without a step of its own the ring closes: 8 copies stand 45 degrees apart. A written step
    // can leave it open as an arc.
    const float step = numbers.size() > 3 ? numbers[3] : 360 / numbers[0];
    Places places;
    for (int i = 0; i < count; ++i) {
        const Quaternion turn = Quaternion::Yaw(start + step * static_cast<float>(i));
        places.push_back({turn * Vector3{0, 0, numbers[1]}, turn});
    }
    return places;
}

Places Around(const Node& around, Random&) {
    const std::vector<float> size = ReadNumbers(around, 2, 2);
    Places places;
    for (const int side : {0, 1, 2, 3}) {
        const Quaternion turn = Quaternion::Yaw(90 * static_cast<float>(side));
        // The size is x by z: with [6, 4], sides 0 and 2 lie 2 from the centre, and sides 1 and 3
        // lie 3 from it.
        places.push_back({turn * Vector3{0, 0, size[side % 2 ? 0 : 1] / 2}, turn});
    }
    return places;
}

Places Scatter(const Node& scatter, Random& random) {
    const std::vector<float> numbers = ReadNumbers(scatter, 2, 3);
    const int count = ReadCount(scatter.AsList()[0], 1);
    constexpr float kGoldenAngle = 137.5f;
    const float start = random.Range(0.0f, 360.0f);
    Places places;
    for (int i = 0; i < count; ++i) {
        // Each copy keeps to its own share of the ground, so that none hides another.
        const float share = (static_cast<float>(i) + random.Value()) / static_cast<float>(count);
        const float angle = start + kGoldenAngle * static_cast<float>(i);
        // In a disc the square root keeps the spread even, since area grows with the square of the
        // distance: a share of 0.25 lies at half the radius. In a rectangle the share runs along
        // x, and the angle, taken as a part of a full turn, along z.
        const Vector3 position =
            numbers.size() == 2
                ? Quaternion::Yaw(angle) * Vector3{0, 0, numbers[1] * std::sqrt(share)}
                : Vector3{numbers[1] * (share - 0.5f), 0, numbers[2] * (Wrap(angle, 360) / 360 - 0.5f)};
        places.push_back({position, Quaternion::Yaw(random.Range(0.0f, 360.0f))});
    }
    return places;
}

Places Listed(const Node& list, Random&) {
    Places places;
    for (const Node& entry : list.AsList()) {
        const std::vector<float> n = ReadNumbers(entry, 3, 5);
        places.push_back({{n[0], n[1], n[2]},
                          Quaternion::Yaw(n.size() > 3 ? n[3] : 0),
                          Vector3::One() * (n.size() > 4 ? n[4] : 1)});
    }
    return places;
}

/// Each repeat multiplies those that are written before it.
Places Repeats(const Node& part, Random& random) {
    static constexpr std::pair<std::string_view, Places (*)(const Node&, Random&)> kRepeats[] = {
        {"row", Row},       {"grid", Grid},       {"ring", Ring},
        {"around", Around}, {"scatter", Scatter}, {"places", Listed}};
    // One unmoved place to begin with, so a part without repeats appears once.
    Places places(1);
    for (const Node& entry : part.AsMap()) {
        for (const auto& [name, repeat] : kRepeats) {
            if (entry.Key() != name) continue;
            Places multiplied;
            // A later repeat goes outside: a row of 3 followed by a ring of 4 puts the whole row
            // at each of the ring's places, 12 in all.
            for (const Transform& outer : repeat(entry, random)) {
                for (const Transform& inner : places) multiplied.push_back(outer * inner);
            }
            places = std::move(multiplied);
        }
    }
    return places;
}

Transform Jitter(const Node& vary, Random& random) {
    vary.AllowOnly({"size", "turn", "tilt", "move"});
    // A number is drawn even for a key that is absent, so adding `tilt` leaves the other draws as
    // they were. The braces below evaluate from left to right, which fixes the order.
    const auto draw = [&](std::string_view key) { return Number(vary, key, 0) * random.Range(-1.0f, 1.0f); };
    return {{draw("move"), 0, draw("move")},
            Quaternion::Euler({draw("tilt"), draw("turn"), draw("tilt")}),
            Vector3::One() * (1 + draw("size"))};
}

Transform OwnTransform(const Node& part) {
    Transform own;
    if (const Node* turn = part.Find("turn")) {
        own.rotation =
            turn->IsList() ? Quaternion::Euler(ReadPoint(*turn)) : Quaternion::Yaw(turn->AsFloat());
    }
    if (const Node* scale = part.Find("scale")) {
        own.scale = scale->IsList() ? ReadPoint(*scale) : Vector3::One() * scale->AsFloat();
    }
    return own;
}

void Mirror(const Node& mirror, std::vector<PartCopy>& copies) {
    const std::string& axes = mirror.AsString();
    if (axes != "x" && axes != "z" && axes != "xz") mirror.Expected("x, z or xz");
    for (const char axis : axes) {
        const PartFrame flip = PartFrame::Of({.scale = axis == 'x' ? Vector3{-1, 1, 1} : Vector3{1, 1, -1}});
        // The loop runs over a copy, because push_back may move the vector it would otherwise be
        // reading. With `xz` the second pass also mirrors the images of the first, so one place
        // becomes four.
        for (const PartCopy& copy : std::vector(copies)) {
            // The flip stands outside the whole frame, so it mirrors about the group's centre,
            // with `at` included.
            copies.push_back({flip * copy.frame, copy.index, copy.other_side != (axis == 'x')});
        }
    }
}

}  // namespace

PartFrame PartFrame::Of(const Transform& transform) {
    const auto& [position, rotation, scale] = transform;
    return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
            rotation * Vector3{0, 0, scale.z}, position};
}

std::vector<PartCopy> LayOut(const Node& part, std::uint64_t seed) {
    Random random(seed);
    const Node* at = part.Find("at");
    const Node* vary = part.Find("vary");
    const PartFrame centre{.origin = at ? ReadPoint(*at) : Vector3{}};
    const PartFrame own = PartFrame::Of(OwnTransform(part));
    std::vector<PartCopy> copies;
    for (Transform place : Repeats(part, random)) {
        if (vary) place = place * Jitter(*vary, random);
        // Read from the right: the part's own turn and scale come first, so its scale does not
        // stretch the steps of a repeat, and `at` comes last.
        copies.push_back({centre * PartFrame::Of(place) * own, static_cast<int>(copies.size())});
    }
    // Mirroring follows `vary`, so an image repeats the shake of its source.
    if (const Node* mirror = part.Find("mirror")) Mirror(*mirror, copies);
    return copies;
}

}  // namespace Marrowvale
