/*
 * Builds the class layouts that the map codec writes dictionaries with, and picks their hash
 * sizes.
 */
#include "engine/storage/nrbf/Codec.h"

namespace tussle::nrbf {
namespace {

// Trying divisors up to the square root is enough, as a larger factor comes with a smaller one.
bool isPrime(int number) {
  for (int divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

}  // namespace

DictionaryLayouts::DictionaryLayouts(const Type& key, const Type& value) {
  const bool keyIsEnumeration = key.kind == TypeKind::Class;
  const Type count = Codec<int>::type();
  comparer.type = Type::generic(keyIsEnumeration ? "EnumEqualityComparer" : "GenericEqualityComparer", {key});
  pair = {Type::generic("KeyValuePair", {key, value}), {{"key", key}, {"value", value}}};
  // The member order must match the order in which the map codec's `write` puts out the values:
  // changes, comparer, hash size, then the pairs.
  neverFilled = {Type::generic("Dictionary", {key, value}),
                 {{"Version", count}, {"Comparer", comparer.type}, {"HashSize", count}}};
  // An empty map is written without the pairs member, so only this layout has it.
  filled = neverFilled;
  filled.members.push_back({"KeyValuePairs", pair.type.array()});
}

void DictionaryLayouts::addClasses(ClassNames& names) {
  // Which comparer is the default one differs from writer to writer.
  names.insert(names.end(), {"Dictionary", "KeyValuePair", "GenericEqualityComparer", "EnumEqualityComparer",
                             "ObjectEqualityComparer", "InternalStringComparer"});
}

// No pairs give 0, and 1 to 3 pairs give 3. For 8 pairs the search passes 8, 9 and 10 and stops at
// 11.
int DictionaryLayouts::hashSize(std::size_t pairs) {
  constexpr int kSmallest = 3;
  if (pairs == 0) return 0;
  int size = std::max(static_cast<int>(pairs), kSmallest);
  while (!isPrime(size)) ++size;
  return size;
}

}  // namespace tussle::nrbf
