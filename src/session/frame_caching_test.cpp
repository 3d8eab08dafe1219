// What the frame keeps from one frame to the next (the fog's and the chunk layers' pictures of the
// view, the kept light map and its filters) changes nothing a player sees: the rooms of the frame
// benchmark played twice at 1920 x 1080 on headless OpenGL, once with frame caching on and once
// with it off, show the same picture at every frame, while lights move, a tree falls, a rock is
// mined, the fog lifts and the view follows the commander about. The two games run side by side:
// the one without caching is this test program started again for the same case (a drawing context
// does not outlive a fork), and it hands each frame over a pipe.
//
// Pixel for pixel, except where the kept path lays the light map, its ambient occlusion and the
// brightness over the world in one pass where the frame without caching rounds after each of the
// three: there a channel may differ by one level, never more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/world_state.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "hud_panels/top_panel.h"
#include "player/player.h"
#include "settlers/thresk.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game {
namespace {

enum class When { AsItStarts, Noon, Midnight, Night };

struct Case {
  const char* name;
  const char* room;
  When when;
};

const Case kCases[] = {
    {"P01M01", "rm_P01M01", When::AsItStarts},
    {"LakeNoon", "rm_Lake", When::Noon},
    {"LakeMidnight", "rm_Lake", When::Midnight},
    {"RiverwatchNight", "rm_Riverwatch", When::Night},
};

constexpr int kSettleSteps = 60;  // the room's own start, without pixels
constexpr int kFrames = 48;
// What happens in which frame.
constexpr int kFellTree = 4, kMineRock = 8, kWalkEast = 12, kWalkSouth = 28, kStopWalking = 40;
constexpr int kTurnPointer = 20;

void tap(int vk) {
  eng::window_input::key_down(vk);
  eng::run_step();
  eng::window_input::key_up(vk);
  eng::run_step();
}

void console(const char* command) {
  tap(eng::vk_f12);
  eng::window_input::text(command);
  eng::run_step();
  tap(eng::vk_enter);
  tap(eng::vk_f12);
}

/// The nearest instance of T to the commander, within the view.
template <class T>
T* nearest_in_view() {
  const obj_Player* p = eng::first<obj_Player>();
  if (!p) return nullptr;
  T* best = nullptr;
  double best_d = 0;
  eng::each<T>([&](T& t) {
    const bool seen = t.x > eng::view_xview[0] && t.x < eng::view_xview[0] + eng::view_wview[0] &&
                      t.y > eng::view_yview[0] && t.y < eng::view_yview[0] + eng::view_hview[0];
    const double d = eng::point_distance(t.x, t.y, p->x, p->y);
    if (seen && (!best || d < best_d)) best = &t, best_d = d;
  });
  return best;
}

/// What the game ended with, for the two runs to compare besides their pictures.
struct Ending {
  std::uint64_t hash = 0;
  int felled = 0, mined = 0;
};

/// Plays the case, calling `frame` after every step drawn with pixels.
Ending play(const Case& c, const std::function<void(int)>& frame) {
  Ending end;
  eng::gfx_set_frame_pixels(false);
  if (!test::GameTest::start_room(c.room)) return end;
  for (int i = 0; i < kSettleSteps; ++i) eng::run_step();
  switch (c.when) {
    case When::AsItStarts:
      break;
    case When::Noon:
      if (!eng::is_true(global.Day)) console("day");
      break;
    case When::Midnight:
    case When::Night:
      if (eng::is_true(global.Day)) console("night");
      break;
  }
  if (c.when == When::Noon || c.when == When::Midnight) {
    eng::each<obj_TopPanel>([&](obj_TopPanel& clock) {
      clock.cntMinutes = c.when == When::Noon ? 12 : 24;
      clock.cntTens = clock.cntSeconds = 0;
    });
  }
  // The flashlight on at night, a light that follows the commander and turns with the pointer.
  if (c.when == When::Midnight || c.when == When::Night) tap('F');
  eng::gfx_set_frame_pixels(true);
  for (int f = 0; f < kFrames; ++f) {
    // The commander's last stroke at the nearest tree and the nearest rock.
    const obj_Player* commander = eng::first<obj_Player>();
    if (f == kFellTree && commander) {
      if (obj_TreeParent* tree = nearest_in_view<obj_TreeParent>()) {
        tree->woodBank = 1;
        scr_thresk_node(commander->id, tree->id, 1);
        end.felled += eng::real_eq(tree->image_index, 1);
      }
    }
    if (f == kMineRock && commander) {
      if (obj_MineableBlock* rock = nearest_in_view<obj_MineableBlock>()) {
        const eng::InstanceId id = rock->id;
        rock->stoneBank = 1;
        scr_thresk_node(commander->id, id, 1);
        end.mined += !eng::instance_exists(id);
      }
    }
    if (f == kWalkEast) eng::window_input::key_down(eng::vk_right);
    if (f == kWalkSouth) {
      eng::window_input::key_up(eng::vk_right);
      eng::window_input::key_down(eng::vk_down);
    }
    if (f == kStopWalking) eng::window_input::key_up(eng::vk_down);
    if (f >= kTurnPointer) eng::window_input::pointer(900 + 20 * (f - kTurnPointer), 300);
    eng::run_step();
    frame(f);
  }
  end.hash = eng::world_hash();
  return end;
}

bool write_all(int fd, const void* data, std::size_t n) {
  const auto* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = write(fd, p, n);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool read_all(int fd, void* data, std::size_t n) {
  auto* p = static_cast<char*>(data);
  while (n > 0) {
    const ssize_t r = read(fd, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// Set in the programs started for the two sides: "1" (caching on) or "0", then the pipe's number.
constexpr const char* kSideVariable = "THRESKED_FRAME_CACHING_SIDE";

/// One side's game: every frame's picture, then the ending, down the pipe.
[[noreturn]] void play_side(const Case& c, bool caching, int fd) {
  bool ok = eng::gfx_start(eng::BackendKind::HeadlessGl);
  eng::gfx_set_frame_caching(caching);
  const Ending end = play(c, [&](int) {
    int w = 0, h = 0;
    const std::vector<unsigned char> px = eng::gfx_test::screen_pixels(w, h);
    const std::int32_t size[2] = {w, h};
    ok = ok && write_all(fd, size, sizeof size) && write_all(fd, px.data(), px.size());
  });
  ok = ok && write_all(fd, &end, sizeof end);
  _exit(ok ? 0 : 1);
}

/// A side: this test program started again for this case alone, writing into a pipe.
struct Side {
  pid_t pid = -1;
  int fd = -1;
  bool ok = true;

  explicit Side(bool caching) {
    int fds[2];
    if (pipe(fds) != 0) {
      ok = false;
      return;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const std::string side = std::string(caching ? "1" : "0") + std::to_string(fds[1]);
    pid = fork();
    if (pid == 0) {
      close(fds[0]);
      // Its own report of the case would only repeat this one's.
      if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDOUT_FILENO);
      setenv(kSideVariable, side.c_str(), 1);
      // Run as one part of a sharded whole run, the program would keep only its shard's share of
      // the filter, which may not hold this case.
      unsetenv("GTEST_TOTAL_SHARDS");
      unsetenv("GTEST_SHARD_INDEX");
      execl("/proc/self/exe", "game_tests", filter.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    fd = fds[0];
    ok = pid > 0;
  }
  ~Side() {
    if (fd >= 0) close(fd);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  /// The next frame: false when the game ended or failed instead.
  bool frame(std::vector<unsigned char>& px, std::int32_t (&size)[2]) {
    ok = ok && read_all(fd, size, sizeof size);
    if (ok) px.resize(static_cast<std::size_t>(size[0]) * size[1] * 4);
    ok = ok && read_all(fd, px.data(), px.size());
    return ok;
  }
  bool ending(Ending& e) {
    ok = ok && read_all(fd, &e, sizeof e);
    close(fd);
    fd = -1;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

class FrameCachingTest : public test::GameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FrameCachingTest, ThePictureIsTheSameWithTheFrameCachingOnAndOff) {
  const Case& c = GetParam();
  if (const char* side = std::getenv(kSideVariable))
    play_side(c, side[0] == '1', std::atoi(side + 1));
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  eng::gfx_start(eng::BackendKind::Null);
  // Both from a fresh program, so their games begin alike.
  Side cached(true), uncached(false);
  std::vector<unsigned char> a, b;
  int differing_frames = 0, most = 0, frames = 0;
  for (std::int32_t sa[2], sb[2]; frames < kFrames && cached.frame(a, sa) && uncached.frame(b, sb);
       ++frames) {
    ASSERT_TRUE(sa[0] == sb[0] && sa[1] == sb[1] && !a.empty()) << "frame " << frames;
    int off = 0, worst = 0, first = -1;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const int d = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
      if (d == 0) continue;
      ++off;
      if (d > worst) worst = d, first = static_cast<int>(i / 4);
    }
    most = std::max(most, worst);
    if (worst > 1 && ++differing_frames <= 3)
      ADD_FAILURE() << c.name << " frame " << frames << ": " << off << " channels differ, by up to "
                    << worst << " levels, the first such at (" << first % sa[0] << ", "
                    << first / sa[0] << ")";
  }
  Ending with, without;
  ASSERT_TRUE(cached.ending(with)) << "the game with caching did not show every frame";
  ASSERT_TRUE(uncached.ending(without)) << "the game without caching did not show every frame";
  EXPECT_EQ(frames, kFrames);
  EXPECT_EQ(differing_frames, 0) << "the largest difference: " << most << " levels";
  // Caching left the game itself alone, and the frames showed what they were to show.
  EXPECT_EQ(with.hash, without.hash);
  EXPECT_EQ(with.felled, without.felled);
  EXPECT_EQ(with.mined, without.mined);
  RecordProperty("largest_difference", most);
  RecordProperty("trees_felled", with.felled);
  RecordProperty("rocks_mined", with.mined);
}

INSTANTIATE_TEST_SUITE_P(FrameBenchRooms, FrameCachingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
