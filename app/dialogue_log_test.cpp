// The first mission's start as a headless run reports it: each dialogue line in the summary as it
// started, in the order queued, its speaker and clip with it, each after the clip before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "run_thresked.h"

namespace {

struct Line {
  int step;
  std::string speaker, clip, text;
};

std::vector<Line> dialog_lines(const std::string& summary) {
  static const std::regex line(R"re(\ndialog\.(\d+) = at step (\d+) by (\S+), (\S+), "(.*)")re");
  std::vector<Line> out;
  for (std::sregex_iterator m(summary.begin(), summary.end(), line), end; m != end; ++m) {
    EXPECT_EQ(std::stoul((*m)[1]), out.size() + 1) << "numbered from 1";
    out.push_back({std::stoi((*m)[2]), (*m)[3], (*m)[4], (*m)[5]});
  }
  return out;
}

/// A clip's length in steps, from the asset manifest.
double clip_steps(const std::string& clip) {
  const auto manifest = nlohmann::json::parse(std::ifstream(THRESKED_DATA_DIR "/assets.json"));
  return manifest["sounds"][clip]["length"].get<double>() * 30;
}

TEST(DialogueLog, TheFirstMissionsLinesAndItsTriggersPlayInTheirOrder) {
  const std::string summary = app::test::run_headless(
      "--room rm_P01M01 --input data/replays/first_mission_lines.txt --steps 917");
  const std::vector<Line> lines = dialog_lines(summary);
  struct Said {
    std::string speaker, clip, text;
  };
  const std::vector<Said> expected = {
      {"scientist", "sfx_P01M01_001",
       "Scientist: You made it! I thought no one else had survived."},
      {"scientist", "sfx_P01M01_002",
       "Scientist: The Zezeru closed the road when they attacked. We have to get to safety."},
      {"scientist", "sfx_P01M01_003",
       "Scientist: I know another way to the supply depot. There may be others there."},
      // The bridge's trigger, walked into while the first line played.
      {"scientist", "sfx_P01M01_004", "Scientist: Cross the bridge.  I'll be right behind you.."},
  };
  ASSERT_EQ(lines.size(), expected.size()) << summary;
  EXPECT_EQ(lines[0].step, 48)
      << "the controller's first look, a second after the briefing is dismissed in step 18";
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(lines[i].speaker, expected[i].speaker);
    EXPECT_EQ(lines[i].clip, expected[i].clip);
    EXPECT_EQ(lines[i].text, expected[i].text);
    if (i > 0) {
      EXPECT_GE(lines[i].step, lines[i - 1].step + clip_steps(lines[i - 1].clip));
    }
  }
}

}  // namespace
