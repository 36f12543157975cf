/*
 * Passes the values of a landscape and its parts to `Fields` by name, and states the ranges they
 * must keep. The landscape hands over its parts as fields of its own, and hills, flats and patches
 * begin with those of a spot. Each check follows the field it tests, so that it judges the value
 * as `Fields` left it.
 */
#include "platform/terrain/landscape.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void Landscape::Dunes::Describe(Fields& fields) {
    fields("height", height);
    fields("length", length);
    fields("direction", direction);
    fields.Check(height >= 0, "height", "a height of 0 or more");
    fields.Check(length >= 1, "length", "a length of 1 or more");
}

void Landscape::Rim::Describe(Fields& fields) {
    fields("ridges", ridges);
    fields("mesas", mesas);
    fields.Check(ridges >= 0, "ridges", "a height of 0 or more");
    fields.Check(mesas >= 0, "mesas", "a height of 0 or more");
}

void Landscape::Spot::Describe(Fields& fields) {
    fields.Required("at", at);
    fields.Required("radius", radius);
    // The bound is strict, so 0 is refused. NaN is too, as no comparison with it holds.
    fields.Check(radius > 0, "radius", "a radius above 0");
}

void Landscape::Hill::Describe(Fields& fields) {
    // The qualified name matters: a plain `Describe` would call this same method without end.
    Spot::Describe(fields);
    fields.Required("height", height);
    fields("mesa", mesa);
    fields.Check(height > 0, "height", "a height above 0");
}

void Landscape::Flat::Describe(Fields& fields) {
    Spot::Describe(fields);
    fields("blend", blend);
    fields.Check(blend > 0, "blend", "a width above 0");
}

void Landscape::Patch::Describe(Fields& fields) {
    Spot::Describe(fields);
    fields.Required("color", color);
}

void Landscape::Course::Describe(Fields& fields) {
    fields.Required("path", path);
    fields("width", width);
    // `EdgeMap` takes the first point without asking, and a single one would leave no mark there.
    fields.Check(path.size() >= 2, "path", "at least two points");
    fields.Check(width > 0, "width", "a width above 0");
}

void Landscape::Water::Describe(Fields& fields) {
    fields("level", level);
    fields("depth", depth);
    fields("banks", banks);
    fields("color", color);
    // Also strict: -0.1 passes and 0 does not.
    fields.Check(level < 0, "level", "a level below 0, where the dry land begins");
    fields.Check(depth > 0, "depth", "a depth above 0");
    fields.Check(banks >= 0, "banks", "a width of 0 or more");
}

void Landscape::Palette::Describe(Fields& fields) {
    fields("sand", sand);
    fields("crest", crest);
    fields("earth", earth);
    fields("rock", rock);
    fields("scrub", scrub);
    fields("grass", grass);
    fields("mud", mud);
    fields("road", road);
    fields("snow", snow);
}

void Landscape::Describe(Fields& fields) {
    fields("seed", seed);
    fields("center", center);
    fields("size", size);
    fields("margin", margin);
    fields("dunes", dunes);
    fields("rim", rim);
    fields("hills", hills);
    fields("flats", flats);
    fields("water", water);
    fields("rivers", rivers);
    fields("ponds", ponds);
    fields("fords", fords);
    fields("roads", roads);
    fields("patches", patches);
    fields("colors", colors);
    fields("snow_line", snow_line);
    // Both ends are allowed: 8 and 500 pass. Nothing here compares the places of hills, ponds or
    // roads with the size, so code that uses them must cope with some lying outside, as `EdgeMap`
    // does by cutting each stamp to its lattice.
    fields.Check(size >= 8 && size <= 500, "size", "a size from 8 to 500");
    fields.Check(margin >= 0 && margin <= 500, "margin", "a margin from 0 to 500");
}

}  // namespace Marrowvale
