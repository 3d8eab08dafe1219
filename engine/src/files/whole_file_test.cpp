// Whole-file reads: every reader of the engine takes one size limit, so a damaged or endless
// file (a device, a huge dump) is refused with a line naming it instead of filling the memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/test_support.h"
#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/filesystem.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "files/file_test_support.h"
#include "files/paths.h"
#include "input/replay_format.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A file of `size` bytes that takes no room on the disk.
void sparse(const fs::path& p, std::uintmax_t size) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).flush();
  fs::resize_file(p, size);
}

using WholeFileReads = test::FilesTest;

TEST_F(WholeFileReads, AFileIsReadWholeUpToTheLimitAndRefusedPastIt) {
  constexpr std::uintmax_t kLimit = 1000;
  put(user("empty"), "");
  put(user("at_limit"), std::string(kLimit, 'a'));
  put(user("past_limit"), std::string(kLimit + 1, 'a'));
  fs::create_directories(user("folder"));
  const struct {
    fs::path path;
    std::size_t bytes;  // read when `why` is empty
    std::string why;
  } cases[] = {
      {user("empty"), 0, ""},
      {user("at_limit"), kLimit, ""},
      {user("past_limit"), 0, "more than 1000 bytes"},
      {"/dev/zero", 0, "more than 1000 bytes"},  // a device never ends
      {user("missing"), 0, "No such file"},
      {user("folder"), 0, "Is a directory"},
  };
  for (const auto& c : cases) {
    std::string why;
    const std::optional<std::string> bytes = files::read_whole_file(c.path, why, kLimit);
    if (c.why.empty()) {
      ASSERT_TRUE(bytes) << c.path << ": " << why;
      EXPECT_EQ(bytes->size(), c.bytes) << c.path;
    } else {
      EXPECT_FALSE(bytes) << c.path;
      EXPECT_TRUE(holds(why, c.why)) << c.path << ": " << why;
    }
  }
}

class OversizedFiles : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    std::string tmpl = (fs::temp_directory_path() / "thresked-oversized-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    set_debug_sink([this](const std::string& line) { messages += line + "\n"; });
  }
  void TearDown() override {
    set_debug_sink(nullptr);
    set_data_dir("");
    std::error_code ec;
    fs::remove_all(root, ec);
    test::EngineTest::TearDown();
  }
  static constexpr std::uintmax_t kPast = files::kMaxFileBytes + 1;
  static constexpr const char* kRefusal = "more than 256 MB";
  fs::path root;
  std::string messages;
};

TEST_F(OversizedFiles, EveryReaderRefusesAFilePastTheLimitAndNamesIt) {
  // The data a run starts from: an object list and a room far past the limit.
  const fs::path data = root / "data";
  fs::create_directories(data / "index");
  std::ofstream(data / "index" / "rooms.tsv") << "0\trm_Big\n";
  std::ofstream(data / "assets.json") << "{}";
  sparse(data / "index" / "objects.tsv", kPast);
  sparse(data / "rooms" / "rm_Big.json", kPast);
  EngineOptions o;
  o.data_dir = data.string();
  EXPECT_FALSE(engine_init(o));
  EXPECT_TRUE(holds(messages, "objects.tsv") && holds(messages, kRefusal)) << messages;
  EXPECT_EQ(room_data(0), nullptr);
  EXPECT_TRUE(holds(room_load_error(0), "rm_Big.json") && holds(room_load_error(0), kRefusal))
      << room_load_error(0);

  // A manifest and an index list of the registry.
  for (const std::string file : {"assets.json", "index/sprites.tsv"}) {
    const fs::path dir = root / ("registry of " + fs::path(file).filename().string());
    fs::create_directories(dir / "index");
    std::ofstream(dir / "assets.json") << "{}";
    sparse(dir / file, kPast);
    AssetRegistry a;
    EXPECT_FALSE(a.load(dir.string())) << file;
    EXPECT_TRUE(holds(a.load_error(), fs::path(file).filename().string()) &&
                holds(a.load_error(), kRefusal))
        << a.load_error();
  }

  // Replays: a huge file and a device that never ends.
  sparse(root / "big.replay", kPast);
  for (const std::string& path : {(root / "big.replay").string(), std::string("/dev/zero")}) {
    const std::string error = replay_open(path);
    EXPECT_TRUE(holds(error, "cannot read replay " + path) && holds(error, kRefusal)) << error;
    EXPECT_FALSE(replay_active()) << path;
  }
}

// The replay reader hands out each step as the whole-text parse reads it, holding only what the
// current step needs.
TEST(ReplayReading, StepByStepGivesTheStepsTheWholeTextHolds) {
  const std::string text =
      "replay 1\nseed 3\n# taps and clicks reach into the next step\n"
      "@2 key tap A\n@3 key down B\n@3 click right 10 20\n@4 text \"hi\"\n@4 key up B\n"
      "@9 wheel up 2\n@9 key tap vk_enter\n";
  input::ReplayScript whole;
  std::string error;
  ASSERT_TRUE(input::parse_replay(text, "r", "", whole, error)) << error;
  input::ReplayReader reader(text, "r", "");
  ASSERT_TRUE(reader.check(error)) << error;
  EXPECT_EQ(reader.header().seed, whole.header.seed);
  EXPECT_EQ(reader.last_step(), 10u);
  for (std::uint64_t step = 1; step <= 11; ++step) {
    const input::ReplayStep got = reader.step(step);
    const auto it = whole.steps.find(step);
    const input::ReplayStep want = it == whole.steps.end() ? input::ReplayStep{} : it->second;
    EXPECT_EQ(got.frame, want.frame) << "step " << step;
    EXPECT_EQ(got.pointer, want.pointer) << "step " << step;
  }

  input::ReplayReader damaged("replay 1\n@2 key tap A\n@1 key tap B\n", "bad", "");
  EXPECT_FALSE(damaged.check(error));
  EXPECT_EQ(error, "bad line 3: step 1 comes after step 2");
}

}  // namespace
}  // namespace eng
