/*
 * Builds the layouts of a dictionary's classes once, then writes its record up to the pairs, the
 * empty and filled layouts differing only in the pairs member.
 */
#include "platform/storage/nrbf/collections.h"

namespace Marrowvale::Nrbf {
namespace {

// Dividing rather than squaring the divisor cannot overflow. Numbers below 2 would pass as prime,
// but `HashSize` starts at 3.
bool IsPrime(int number) {
    for (int divisor = 2; divisor <= number / divisor; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

/// Other readers size their hash table by this: a prime with room for every entry.
int HashSize(int count) {
    constexpr int kSmallest = 3;
    if (count == 0) return 0;
    // A count of 8 tries 8, 9 and 10, then settles on 11.
    int size = std::max(count, kSmallest);
    while (!IsPrime(size)) ++size;
    return size;
}

}  // namespace

DictionaryForm::DictionaryForm(const Type& key, const Type& value)
    : comparer{Type::Generic(
          key.kind == BinaryType::Class ? "EnumEqualityComparer" : "GenericEqualityComparer", {key})},
      pair{Type::Generic("KeyValuePair", {key, value}), {{"key", key}, {"value", value}}},
      empty{Type::Generic("Dictionary", {key, value}),
            {{"Version", Codec<int>::GetType()},
             {"Comparer", comparer.type},
             {"HashSize", Codec<int>::GetType()}}},
      filled(empty),
      plain_name(PlainName(empty.type.name)),
      plain_pair_name(PlainName(pair.type.name)) {
    // Comes last, so that the pairs follow the three values that `Begin` writes.
    filled.members.push_back({"KeyValuePairs", pair.type.ArrayOf()});
}

void DictionaryForm::Allow(ClassNames& names) const {
    names.insert({plain_name, plain_pair_name, PlainName(comparer.type.name)});
}

void DictionaryForm::Begin(Writer& writer, std::int32_t id, std::size_t count) const {
    // The calls below pass no member names, so they must keep the order of the layout's members.
    writer.BeginObject(id, count == 0 ? empty : filled);
    writer.Primitive(static_cast<int>(count));  // the version counts changes: one for each addition
    writer.Shared(comparer);
    writer.Primitive(HashSize(static_cast<int>(count)));
}

}  // namespace Marrowvale::Nrbf
