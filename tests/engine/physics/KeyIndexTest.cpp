/*
 * Checks an index from 64-bit keys to things: lookups after many erasures, shrinking, and two
 * things under one key. The index hands back the address of what was inserted, so the tests keep
 * their things in place for as long as they use it.
 */
#include <gtest/gtest.h>

#include "engine/physics/dynamics/KeyIndex.h"

namespace tussle::physics {
namespace {

/// Enough that the table grows twice and its searches run into each other.
constexpr std::uint64_t kCount = 3000;

TEST(KeyIndex, FindsEveryThingThatIsLeftWhateverWasErasedAroundIt) {
  std::vector<int> things(kCount);
  KeyIndex<int> index;
  // The low 32 bits are i, so no two keys are equal, while the high bits repeat. For i = 1, 7919 %
  // 97 is 62, which gives 63 << 32 | 1.
  const auto keyOf = [](std::uint64_t i) { return (i * 7919 % 97 + 1) << 32 | i; };
  for (std::uint64_t i = 0; i < kCount; ++i) index.insert(keyOf(i), things[i]);
  for (std::uint64_t i = 0; i < kCount; i += 3) index.erase(keyOf(i), things[i]);
  for (std::uint64_t i = 0; i < kCount; ++i) EXPECT_EQ(index.find(keyOf(i)), i % 3 == 0 ? nullptr : &things[i]) << i;
  EXPECT_EQ(index.find(keyOf(kCount)), nullptr);
}

TEST(KeyIndex, ShrinksAfterMostIsErasedKeepingSlackUnlessToldNotTo) {
  std::vector<int> things(kCount);
  const auto thinnedOut = [&] {
    KeyIndex<int> index;
    for (std::uint64_t i = 0; i < kCount; ++i) index.insert(i + 1, things[i]);
    for (std::uint64_t i = 300; i < kCount; ++i) index.erase(i + 1, things[i]);
    return index;
  };
  // 3000 took 8192 slots; the 300 left need 1024 at most half full.
  KeyIndex<int> withSlack = thinnedOut();
  withSlack.trim(Slack::Twice);
  EXPECT_EQ(withSlack.room(), 4096u);
  KeyIndex<int> without = thinnedOut();
  without.trim(Slack::None);
  EXPECT_EQ(without.room(), 1024u);
  for (std::uint64_t i = 0; i < 300; ++i) EXPECT_EQ(without.find(i + 1), &things[i]) << i;
}

TEST(KeyIndex, KeepsWhatTookAnotherThingsPlace) {
  int first = 0;
  int second = 0;
  KeyIndex<int> index;
  index.insert(5, first);
  index.insert(5, second);
  // Erasing names the thing as well: the key now belongs to second, so this must change nothing.
  index.erase(5, first);
  EXPECT_EQ(index.find(5), &second);
  index.erase(5, second);
  EXPECT_EQ(index.find(5), nullptr);
}

}  // namespace
}  // namespace tussle::physics
