// scripts/play on a machine without a display: one line saying so, before it builds or starts
// anything.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

TEST(PlayScript, WithoutADisplayItSaysSoInOneLineAndStops) {
  const std::string cmd = std::string("cd ") + THRESKED_SOURCE_DIR +
                          " && env -u DISPLAY -u WAYLAND_DISPLAY scripts/play 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 512> buf;
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = pclose(p);
  EXPECT_NE(status, 0);
  EXPECT_EQ(out.rfind("play: no display to open a window on", 0), 0u) << out;
  EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line:\n" << out;
  EXPECT_NE(out.find("--screenshot shot.png"), std::string::npos) << "it says how to see the game";
}

}  // namespace
