// The campaign progress file: written whole, read back safely, never lost to a failed read.
#include "missions/campaign_progress.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_test_support.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Works on an actual file in the user folder and compares its bytes where the exact content
// matters. put() plants a file, campaign_read or campaign_unlock acts on it, and slurp() and the
// captured debug lines show what is left on disk and what was reported. Both helpers open the file
// in binary mode, so the \r\n endings are compared as they are written.
class CampaignProgressTest : public GameTest {
 protected:
  static fs::path file(const char* name = kCampaignFile) { return fs::path(user_dir()) / name; }
  static void put(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Counts the lines that hold the words anywhere; a line adds 1 at most, however often the words
  // occur in it.
  int lines_saying(const std::string& words) const {
    int n = 0;
    for (const std::string& l : debug_lines) n += l.find(words) != std::string::npos;
    return n;
  }
};

TEST_F(CampaignProgressTest, AnUnlockedMissionReadsBackAndTheFirstIsAlwaysOpen) {
  EXPECT_TRUE(campaign_unlock("rm_P01M02"));
  EXPECT_TRUE(campaign_unlock("rm_P02M01"));
  EXPECT_TRUE(campaign_unlock("rm_P01M02"));  // again: the same value in the same place
  // Unlocking rm_P01M02 again replaces its key, so there are two keys and not three. rm_P02M01
  // stands first though it was unlocked later, so the order in the file is not the order of play
  // or of unlocking.
  EXPECT_EQ(slurp(file()), "[missions]\r\nrm_P02M01=\"1.000000\"\r\nrm_P01M02=\"1.000000\"\r\n");
  const CampaignProgress p = campaign_read();
  EXPECT_TRUE(p.is_open("rm_P01M01"));
  EXPECT_TRUE(p.is_open("rm_P01M02"));
  EXPECT_TRUE(p.is_open("rm_P02M01"));
  EXPECT_FALSE(p.is_open("rm_P01M03"));
  for (const auto& e : fs::directory_iterator(user_dir()))
    EXPECT_EQ(e.path().filename(), kCampaignFile) << "no temporary file is left behind";
}

TEST_F(CampaignProgressTest, AKeyHoldingZeroStaysLocked) {
  // A key's presence is not enough: the value 0 fails the non-zero test in campaign_read, while 1
  // passes it.
  put("[missions]\r\nrm_P01M02=\"0.000000\"\r\nrm_P01M03=\"1.000000\"\r\n");
  const CampaignProgress p = campaign_read();
  EXPECT_FALSE(p.is_open("rm_P01M02"));
  EXPECT_TRUE(p.is_open("rm_P01M03"));
}

TEST_F(CampaignProgressTest, AMissingEmptyOrDamagedFileMeansNoProgressWithOneLineAndIsNotWritten) {
  struct Case {
    const char* name;
    bool exists;
    std::string text;
    const char* says;
  };
  // The text cut short still holds a whole key for rm_P01M02, yet nothing may be unlocked, because
  // one damaged line rules out the entire file. The garbage text is given its length of 16 since
  // it contains zero bytes, at the first of which a plain C string would end.
  const Case cases[] = {
      {"missing", false, "", "no progress file"},
      {"empty", true, "", "holds no missions"},
      {"another section only", true, "[settings]\r\nmusic=\"1\"\r\n", "holds no missions"},
      {"cut short", true, "[missions]\r\nrm_P01M02=\"1.000000\"\r\nrm_P01M03=\"1.00", "damaged"},
      {"garbage", true, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a file; for "missing" that is the very state being tested.
    fs::remove(file());
    if (c.exists) put(c.text);
    debug_lines.clear();
    capture_debug();
    const CampaignProgress p = campaign_read();
    EXPECT_TRUE(p.unlocked.empty());
    EXPECT_TRUE(p.is_open("rm_P01M01"));
    EXPECT_EQ(debug_lines.size(), 1u);
    EXPECT_EQ(lines_saying(c.says), 1);
    EXPECT_EQ(fs::exists(file()), c.exists);
    if (c.exists) {
      EXPECT_EQ(slurp(file()), c.text) << "a failed read never writes";
    }
  }
}

TEST_F(CampaignProgressTest, AWinOverADamagedFileKeepsTheDamagedOneAside) {
  const std::string damaged = "[missions]\r\nrm_P03M01=\"1.000000\"\r\nrm_P03M02=\"1.0";
  put(damaged);
  capture_debug();
  EXPECT_TRUE(campaign_unlock("rm_P01M02"));
  EXPECT_EQ(slurp(file(kCampaignDamagedFile)), damaged);
  // rm_P03M01 was whole in the damaged text but is absent here: the new file starts afresh and
  // carries nothing over from the one set aside.
  EXPECT_EQ(slurp(file()), "[missions]\r\nrm_P01M02=\"1.000000\"\r\n");
  EXPECT_EQ(lines_saying(kCampaignDamagedFile), 1);
  EXPECT_TRUE(campaign_read().is_open("rm_P01M02"));
}

// Each damaged file met by a win is kept under a name of its own: an older copy is never lost.
TEST_F(CampaignProgressTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  const std::string kept[] = {kCampaignDamagedFile, std::string(kCampaignDamagedFile) + ".1",
                              std::string(kCampaignDamagedFile) + ".2"};
  capture_debug();
  for (int n = 0; n < 3; ++n) {
    // Each pass plants a different room, rm_P02M01, then rm_P03M01, then rm_P04M01, so a copy that
    // was overwritten or kept under the wrong name shows by its content.
    put("[missions]\r\nrm_P0" + std::to_string(n + 2) + "M01=\"1.0");
    EXPECT_TRUE(campaign_unlock("rm_P01M02")) << n;
  }
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(slurp(file(kept[n].c_str())),
              "[missions]\r\nrm_P0" + std::to_string(n + 2) + "M01=\"1.0")
        << kept[n];
    // Whole lines are compared because the first kept name is the beginning of the other two; a
    // search for it within the lines would find three.
    EXPECT_EQ(std::count(debug_lines.begin(), debug_lines.end(),
                         "Campaign progress: the damaged progress file is kept as " + kept[n]),
              1)
        << kept[n];
  }
  // Three damaged files take the plain name, .1 and .2. The good file that each unlock leaves
  // behind must not be set aside too.
  EXPECT_FALSE(fs::exists(file((kept[0] + ".3").c_str())));
  EXPECT_TRUE(campaign_read().is_open("rm_P01M02"));
}

}  // namespace
}  // namespace game::test
