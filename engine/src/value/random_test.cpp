// The random generator: fixed sequences per seed, ranges and inclusive ends.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {
namespace {

// Every test in this fixture starts from the same seed, so the counts checked below come out the
// same on each run instead of varying by chance.
class Random : public ::testing::Test {
 protected:
  void SetUp() override { random_set_seed(12345); }
};

TEST_F(Random, SameSeedSameSequence) {
  std::vector<double> first;
  for (int i = 0; i < 50; ++i) first.push_back(random(1) + irandom(100) + irandom_range(-5, 5));
  random_set_seed(12345);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(random(1) + irandom(100) + irandom_range(-5, 5), first[static_cast<size_t>(i)]);
  }
  // Seeds one apart must already part at the first draws, which relies on splitmix64 spreading the
  // seed over the whole state.
  random_set_seed(12346);
  const double other = random(1) + irandom(100) + irandom_range(-5, 5);
  EXPECT_NE(other, first[0]);
}

TEST_F(Random, KnownFirstDraws) {
  // The sequence is part of every recorded replay: changing the generator breaks them.
  random_set_seed(0);
  EXPECT_EQ(random_next_u64(), 0x99EC5F36CB75F2B4ULL);
  EXPECT_EQ(random_next_u64(), 0xBF6E1F784956452AULL);
  // The seed is stored signed beside the state, so a negative one reads back unchanged although
  // the mixing works on unsigned words.
  random_set_seed(-1);
  EXPECT_EQ(random_get_seed(), -1);
  // The fraction is dropped before seeding, so 7.9 and 7 start the same sequence.
  random_set_seed(7.9);
  EXPECT_EQ(random_get_seed(), 7);
}

TEST_F(Random, RealsStayInHalfOpenRanges) {
  for (int i = 0; i < 2000; ++i) {
    const double r = random(90);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 90);
    // A negative argument mirrors the range: zero can be reached, -2 cannot.
    const double n = random(-2);
    EXPECT_LE(n, 0);
    EXPECT_GT(n, -2);
    const double rr = random_range(0.75, 1.25);
    EXPECT_GE(rr, 0.75);
    EXPECT_LT(rr, 1.25);
  }
  EXPECT_EQ(random(0), 0);
}

TEST_F(Random, IntegersReachBothEnds) {
  std::map<double, int> seen, seen_neg, seen_range, seen_swapped;
  for (int i = 0; i < 3000; ++i) {
    ++seen[irandom(2)];
    ++seen_neg[irandom(-3)];
    ++seen_range[irandom_range(-3, 3)];
    // The ends are given high to low on purpose; the results must still cover 2 to 4.
    ++seen_swapped[irandom_range(4, 2)];
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 2);
  EXPECT_EQ(seen_neg.begin()->first, -3);
  EXPECT_EQ(seen_neg.rbegin()->first, 0);
  EXPECT_EQ(seen_range.size(), 7u);
  EXPECT_EQ(seen_swapped.begin()->first, 2);
  EXPECT_EQ(seen_swapped.rbegin()->first, 4);
  for (const auto& [value, count] : seen) EXPECT_GT(count, 800) << value;  // about 1000 each
  EXPECT_EQ(irandom(0), 0);
  // 0.9 becomes 0 before the draw, which leaves 0 as the sole outcome.
  EXPECT_EQ(irandom(0.9), 0);
}

TEST_F(Random, BelowIsUniformAndBounded) {
  EXPECT_EQ(random_below(0), 0u);
  std::vector<int> counts(6);
  for (int i = 0; i < 6000; ++i) {
    const auto r = random_below(6);
    // An assertion that stops the test, since `r` is used as an index on the next line.
    ASSERT_LT(r, 6u);
    ++counts[r];
  }
  // 6000 draws over six values average 1000 each; 850 leaves room for scatter.
  for (int c : counts) EXPECT_GT(c, 850);
}

TEST_F(Random, ChooseNumbersOrValues) {
  std::set<double> numbers;
  std::set<std::string> texts;
  for (int i = 0; i < 300; ++i) {
    const double n = choose(0, 1, 2.5);  // every argument a number: a double
    numbers.insert(n);
    const Value v = choose("a", 2, Value());
    texts.insert(v.str());
  }
  // Comparing whole sets fails both when an argument is never chosen and when some other value
  // turns up.
  EXPECT_EQ(numbers, (std::set<double>{0, 1, 2.5}));
  EXPECT_EQ(texts, (std::set<std::string>{"a", "2", "undefined"}));
  EXPECT_EQ(choose(7), 7);
}

// Uses no fixture because randomize sets the seed itself.
TEST(RandomSeed, RandomizeReturnsTheSeedItSet) {
  const double seed = randomize();
  EXPECT_EQ(random_get_seed(), seed);
  EXPECT_GE(seed, 0);
  // The limit is 2^32, matching the mask in randomize.
  EXPECT_LT(seed, 4294967296.0);
  const double a = random(1);
  // Seeding again with the returned number must repeat the draw just taken.
  random_set_seed(seed);
  EXPECT_EQ(random(1), a);
}

}  // namespace
}  // namespace eng
