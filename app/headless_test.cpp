// The headless host as a person runs it: same arguments, same summary; another seed, another world.
#include <gtest/gtest.h>

#include <string>

#include "run_thresked.h"

namespace {

std::string run(const std::string& args) { return app::test::run_headless(args); }

std::string hash_of(const std::string& summary) {
  const auto at = summary.find("hash = ");
  return at == std::string::npos ? "" : summary.substr(at + 7, 16);
}

TEST(HeadlessHost, SameArgumentsGiveTheSameSummary) {
  const std::string a = run("--room rm_PlayTest --steps 240 --seed 3");
  const std::string b = run("--room rm_PlayTest --steps 240 --seed 3");
  ASSERT_FALSE(hash_of(a).empty()) << a;
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("steps = 240"), std::string::npos);
  EXPECT_NE(a.find("instances.obj_Controller = 1"), std::string::npos);
}

TEST(HeadlessHost, AnotherSeedGivesAnotherWorld) {
  EXPECT_NE(hash_of(run("--room rm_PlayTest --steps 240 --seed 3")),
            hash_of(run("--room rm_PlayTest --steps 240 --seed 4")));
}

TEST(HeadlessHost, BadArgumentsAreRefusedWithAClearError) {
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--room rm_NoSuchRoom", "no room called rm_NoSuchRoom"},
      {"--steps abc", "--steps: Value abc not in range 1 to"},
      {"--steps 0", "--steps: Value 0 not in range 1 to"},
      {"--input /no/such/replay.txt", "--input: File does not exist"},
  };
  for (const auto& c : cases) {
    const auto r = app::test::run_thresked(std::string("--headless ") + c.args, true);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST(HeadlessHost, DebugModeIsOffUnlessAskedFor) {
  EXPECT_NE(app::test::run_thresked("--help").out.find("--debug"), std::string::npos);
  const std::string on = "engine: debug mode on";
  const auto debug =
      app::test::run_thresked("--headless --room rm_PlayTest --steps 1 --debug", true);
  EXPECT_EQ(debug.status, 0);
  EXPECT_NE(debug.out.find(on), std::string::npos) << debug.out;
  const auto plain = app::test::run_thresked("--headless --room rm_PlayTest --steps 1", true);
  EXPECT_EQ(plain.out.find(on), std::string::npos);
}

}  // namespace

namespace {

// Two days of the test map: dusk at 20:00 and dawn at 06:00 by the top bar's clock (one clock
// minute every 8 steps), and at each dawn the colony of one eats 60 food.
TEST(HeadlessHost, TwoDaysShowBothDuskAndDawnWithTheFoodUpkeep) {
  const std::string out = run("--room rm_PlayTest --steps 23100");
  EXPECT_NE(out.find("dayChange.1 = dusk at step 6720\n"), std::string::npos) << out;
  EXPECT_NE(out.find("dayChange.2 = dawn at step 11520, food 200 -> 140, famine 0\n"),
            std::string::npos);
  EXPECT_NE(out.find("dayChange.3 = dusk at step 18240\n"), std::string::npos);
  EXPECT_NE(out.find("dayChange.4 = dawn at step 23040, food 140 -> 80, famine 0\n"),
            std::string::npos);
  EXPECT_NE(out.find("Level = 2\n"), std::string::npos);
}

}  // namespace
