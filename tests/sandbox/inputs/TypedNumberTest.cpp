/*
 * Checks which typed texts count as numbers and where their values stop.
 */
#include "sandbox/inputs/TypedNumber.h"

#include <limits>

#include "support/TestSupport.h"

namespace tussle {
namespace {

TEST(TypedNumber, WhatIsNoNumberCountsAsEmptyAndWhatIsHugeSaturates) {
  for (const char* text : {"", "-", ".", "-.", "1-", "1.2.3", "1,5", "1e9", "nan", "inf"}) {
    EXPECT_EQ(parseDecimal(text), std::nullopt) << text;
    EXPECT_EQ(parseWhole(text), std::nullopt) << text;
  }
  EXPECT_EQ(parseDecimal(".5"), 0.5f);
  EXPECT_EQ(parseDecimal("-2."), -2);
  // This is 2^24 + 1, the first whole number that a float cannot hold, so a detour through float
  // would lose it.
  EXPECT_EQ(parseWhole("16777217"), 16'777'217);
  EXPECT_EQ(parseWhole(std::string(40, '9')), std::numeric_limits<int>::max());
  EXPECT_LT(parseWhole("-" + std::string(39, '9')), 0);
  // Forty nines exceed the largest float, about 3.4e38.
  EXPECT_TRUE(std::isfinite(*parseDecimal(std::string(40, '9'))));
}

}  // namespace
}  // namespace tussle
