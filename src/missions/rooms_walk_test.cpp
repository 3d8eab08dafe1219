// Every room the game ships (data/rooms, not the test rooms) as the player gets it: it loads, every
// object it names is one the game has, the room refuses none of its settings, each configured
// instance stands where the room puts it, and the commander can walk from his start to every
// trigger, destination zone and objective plot of the mission.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "engine/collision.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "player/player.h"
#include "world/psoldier_grid.h"

namespace game::test {
namespace {

constexpr double kCell = 32;

/// The shipped play rooms: every room that places the game controller (the main menu and the
/// story intro are screens, with no commander to walk).
std::vector<std::string> shipped_rooms() {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(eng::default_data_dir() + "/rooms")) {
    if (!f.is_regular_file() || f.path().extension() != ".json") continue;
    // Read at once: every test process lists the rooms before its first test.
    std::ifstream in(f.path());
    std::ostringstream text_stream;
    text_stream << in.rdbuf();
    const std::string text = text_stream.str();
    if (text.find("\"obj_Controller\"") != std::string::npos)
      names.push_back(f.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What the commander clears out of his own way: he mines rock, breaks rubble apart, opens the
// hidden doors and shoots the enemy's walls down. The walk counts their cells as ground.
constexpr const char* kClearable[] = {
    "obj_MineableBlock", "obj_PDestructableRubble", "obj_DestructableRubble", "hidden_door",
    "obj_ZezeruWall",    "obj_WallEnemy",           "obj_DemonWall"};

// Configured instances that are not where the room placed them once it has started, and why.
struct Moved {
  const char* room;
  const char* name;
  const char* why;
};
constexpr Moved kMoved[] = {
    {"rm_P01M04", "cityTurret",
     "its creation code upgrades it, which puts the next turret in its place"},
};
bool moved(const std::string& room, const std::string& name) {
  return std::any_of(std::begin(kMoved), std::end(kMoved),
                     [&](const Moved& m) { return room == m.room && name == m.name; });
}

// What the mission sends the commander to.
constexpr const char* kGoals[] = {"obj_Trigger", "obj_destination_objective",
                                  "obj_BuildingObjectivePlot"};

/// The cells, column and row, that an instance's bounding box covers.
struct Cells {
  int left, top, right, bottom;
};
Cells cells_of(const eng::Instance& i) {
  return {static_cast<int>(std::floor(i.bbox_left() / kCell)),
          static_cast<int>(std::floor(i.bbox_top() / kCell)),
          static_cast<int>(std::floor(i.bbox_right() / kCell)),
          static_cast<int>(std::floor(i.bbox_bottom() / kCell))};
}

/// The player's walk grid as the friendly units plan on it (every barrier's cells blocked), with
/// what the commander can clear himself taken off.
class WalkGrid {
 public:
  WalkGrid() {
    const auto* ai = eng::first<obj_PSoldierAIController>();
    columns_ = static_cast<int>(std::floor(eng::room_width / kCell));
    rows_ = static_cast<int>(std::floor(eng::room_height / kCell));
    blocked_.assign(static_cast<std::size_t>(columns_ * rows_), false);
    if (!ai) return;
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < columns_; ++c)
        blocked_[index(c, r)] = eng::mp_grid_get_cell(ai->blockgridWalls, c, r) < 0;
    for (const char* name : kClearable) {
      const eng::ObjectIndex obj = eng::objects().find(name);
      if (obj < 0) continue;
      for (const eng::Instance* i : eng::collect(obj)) {
        const Cells b = cells_of(*i);
        for (int r = b.top; r <= b.bottom; ++r)
          for (int c = b.left; c <= b.right; ++c)
            if (inside(c, r)) blocked_[index(c, r)] = false;
      }
    }
  }

  /// Every cell reached from (x, y) by steps to the four neighbours over free cells.
  std::vector<bool> reached_from(double x, double y) const {
    std::vector<bool> seen(blocked_.size(), false);
    std::queue<std::pair<int, int>> open;
    const int c0 = static_cast<int>(std::floor(x / kCell)),
              r0 = static_cast<int>(std::floor(y / kCell));
    if (inside(c0, r0)) {
      seen[index(c0, r0)] = true;
      open.emplace(c0, r0);
    }
    while (!open.empty()) {
      const auto [c, r] = open.front();
      open.pop();
      for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nc = c + dc, nr = r + dr;
        if (!inside(nc, nr) || seen[index(nc, nr)] || blocked_[index(nc, nr)]) continue;
        seen[index(nc, nr)] = true;
        open.emplace(nc, nr);
      }
    }
    return seen;
  }

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
  std::size_t index(int c, int r) const { return static_cast<std::size_t>(r * columns_ + c); }

 private:
  int columns_ = 0, rows_ = 0;
  std::vector<bool> blocked_;
};

class RoomsWalkTest : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  /// The room file as the game reads it; false (with the reason) when it cannot be read.
  ::testing::AssertionResult read(eng::RoomData& data) {
    std::ifstream in(eng::default_data_dir() + "/rooms/" + GetParam() + ".json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in || !eng::parse_room(text.str(), data, error))
      return ::testing::AssertionFailure() << GetParam() << ": " << error;
    data.name = GetParam();
    return ::testing::AssertionSuccess();
  }
};

TEST_P(RoomsWalkTest, LoadsWithEveryObjectAndSettingAndEveryGoalInTheCommandersReach) {
  eng::RoomData data;
  ASSERT_TRUE(read(data));
  for (const auto& p : data.instances)
    EXPECT_GE(eng::objects().find(p.object), 0) << "no object " << p.object;

  capture_debug();
  const std::vector<eng::PlacedInstance> placed = data.instances;
  ASSERT_TRUE(eng::room_start_run(eng::room_add(std::move(data))));
  for (const auto& line : debug_lines)
    for (const char* refused : {"has no field", "unknown object"})
      EXPECT_TRUE(line.find(refused) == std::string::npos) << line;

  // Each configured instance (one with settings or a name) where the room placed it.
  for (const auto& p : placed) {
    if ((p.fields.empty() && p.name.empty()) || moved(GetParam(), p.name)) continue;
    const eng::ObjectIndex obj = eng::objects().find(p.object);
    bool stands = false;
    for (const eng::Instance* i : eng::collect(obj))
      stands |= i->object_index == obj && i->x == p.x && i->y == p.y;
    EXPECT_TRUE(stands) << p.object << " " << p.name << " at (" << p.x << ", " << p.y << ")";
  }

  // The ground laid is the climate's own: a snow mission's room lies on snow.
  if (const auto* controller = eng::first<obj_Controller>()) {
    EXPECT_EQ(controller->tileIndex, controller->tileset)
        << "the room's ground is not its climate's (" << controller->biome << ")";
  }

  const obj_Player* commander = eng::first<obj_Player>();
  ASSERT_NE(commander, nullptr);
  const WalkGrid grid;
  const std::vector<bool> reached = grid.reached_from(commander->x, commander->y);
  for (const char* name : kGoals) {
    const eng::ObjectIndex obj = eng::objects().find(name);
    if (obj < 0) continue;
    for (const eng::Instance* goal : eng::collect(obj)) {
      const Cells b = cells_of(*goal);
      bool touched = false;
      for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right; ++c)
          touched |= grid.inside(c, r) && reached[grid.index(c, r)];
      EXPECT_TRUE(touched) << "the commander cannot walk to the " << name << " at (" << goal->x
                           << ", " << goal->y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedRooms, RoomsWalkTest, ::testing::ValuesIn(shipped_rooms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace game::test
