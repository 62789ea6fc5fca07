/*
 * Checks how the lab values a template in legionnaires. winsHalf settles one matchup by asking a
 * callback about seeds in turn, and largestBeaten looks for the largest count that a callback
 * calls beaten. Both are tried on made-up outcomes, and measureWorth then on templates given by
 * index.
 */
#include "lab/units/Worth.h"

#include <set>

#include "support/TestSupport.h"

namespace tussle::lab {
namespace {

TEST(Worth, HalfOfTheSeedsIsSureAsSoonAsTheOutcomeCannotChange) {
  struct Case {
    int seeds;
    std::string outcomes;  // by seed from 1: W won, L lost
    bool wins;
    std::size_t asked;
  };
  // Half rounds up: of 10 seeds the fifth win or the sixth loss decides, of 3 the second win or
  // the second loss. LLWLWLWLWL has its sixth loss at seed 10, so every seed is asked.
  for (const Case& c : {Case{10, "WWWWWWWWWW", true, 5}, Case{10, "LLLLLLLLLL", false, 6},
                        Case{10, "WLWLWLWLWL", true, 9}, Case{10, "LWLWLWLWLW", true, 10},
                        Case{10, "LLWLWLWLWL", false, 10}, Case{3, "LWW", true, 3}, Case{3, "LWL", false, 3}}) {
    std::string asked;
    const bool wins = winsHalf(c.seeds, [&](int seed) {
      asked += c.outcomes.at(static_cast<std::size_t>(seed - 1));
      return asked.back() == 'W';
    });
    EXPECT_EQ(wins, c.wins) << c.outcomes;
    EXPECT_EQ(asked.size(), c.asked) << c.outcomes;
  }
}

TEST(Worth, TheSearchFindsTheLargestCountBeatenInFewTries) {
  constexpr int kMost = 400;
  for (const int largest : {0, 1, 2, 7, 21, 64, 399, kMost}) {
    for (const int guess : {1, 17, kMost}) {
      std::set<int> asked;
      // Beaten up to `largest` and never beyond it, with 0 for not even one. Halving 401 possible
      // answers takes 9 tries, so 18 leaves room for a poor guess.
      const int found = largestBeaten(guess, kMost, [&](int count) {
        EXPECT_TRUE(asked.insert(count).second) << "asked twice about " << count;
        EXPECT_THAT(count, testing::AllOf(testing::Ge(1), testing::Le(kMost)));
        return count <= largest;
      });
      EXPECT_EQ(found, largest) << "guess " << guess;
      EXPECT_LE(asked.size(), 18u) << largest << ", guess " << guess;
    }
  }
}

TEST(Worth, ASquadOfLegionnairesIsWorthAboutAsManyLegionnaires) {
  const Worth worth = measureWorth({.index = 33});
  EXPECT_EQ(worth.group, 3);
  EXPECT_THAT(worth.legionnaires, testing::AllOf(testing::Ge(2), testing::Le(4)));
  EXPECT_FLOAT_EQ(worth.ratio(), worth.worth() / 30);
  EXPECT_EQ(worth.faults, 0);
  EXPECT_THROW(measureWorth({.index = 33, .seeds = 0}), std::invalid_argument);
  EXPECT_THROW(measureWorth({.index = 1064}), std::invalid_argument);
}

TEST(Worth, ABlockThatFallsToTheBombOfTheBomberItKilledCountsAsBeaten) {
  const Worth worth = measureWorth({.index = 26, .seeds = 3});
  EXPECT_GE(worth.legionnaires, 1);
  EXPECT_EQ(worth.faults, 0);
}

}  // namespace
}  // namespace tussle::lab
