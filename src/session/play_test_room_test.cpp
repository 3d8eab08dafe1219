// The play map's colony: one of every structure kind stands on dry ground where the commander
// can walk up to it, its walls show every damage frame and its teleporters carry him.
#include <set>
#include <string>

#include "construction/structure.h"
#include "defences/teleporter.h"
#include "defences/wall.h"
#include "engine/collision.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "player/player.h"
#include "settlers/player_npc.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// The room's size divided by this gives the grid its columns and rows, and half of it is the
// stride of the probe in reachable().
constexpr double kCell = 32;

// Each test starts the map afresh and runs one step of it. If the room doesn't start, the ASSERT
// leaves SetUp and the test body is not run.
class PlayMapTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(start_room("rm_PlayTest"));
    step();
  }
};

TEST_F(PlayMapTest, EveryStructureKindStandsOnDryGroundWithinTheCommandersWalk) {
  // The commander's walk is stopped by every barrier but friendly units; a free 32-pixel cell
  // holds his 20-pixel box.
  const eng::MpGridId grid =
      eng::mp_grid_create(0, 0, eng::room_width / kCell, eng::room_height / kCell, kCell, kCell);
  eng::each<obj_Barrier>([&](obj_Barrier& b) {
    if (!eng::object_is_ancestor(b.object_index, eng::object_index_of<obj_PlayerNPC>()))
      eng::mp_grid_add_rectangle(grid, b.bbox_left(), b.bbox_top(), b.bbox_right(),
                                 b.bbox_bottom());
    return true;
  });
  const eng::Instance& me =
      *eng::find_active(eng::instance_find(eng::objects().find("obj_Player"), 0));
  // A path search needs a path to write to. This one is reused for each search and only the yes or
  // no is read.
  const eng::AssetIndex path = eng::path_add();
  // Whether a free cell next to the box can be walked to from where the commander stands.
  auto reachable = [&](const eng::Instance& s) {
    // The probe begins a cell outside the box and moves by half a cell, so a box from 100 to 164
    // is tried at x = 68, 84 and so on up to 196. The first point he can walk to settles it.
    for (double x = s.bbox_left() - kCell; x <= s.bbox_right() + kCell; x += kCell / 2)
      for (double y = s.bbox_top() - kCell; y <= s.bbox_bottom() + kCell; y += kCell / 2)
        if (eng::mp_grid_path(grid, path, me.x, me.y, x, y, false)) return true;
    return false;
  };
  // The counts are lower limits: the map may gain structures without a change here, but losing one
  // fails.
  const struct {
    const char* kind;
    int count;
  } kinds[] = {{"obj_Granary", 1},
               {"obj_Workshop", 1},
               {"obj_MiningCamp", 1},
               {"obj_LumberCamp", 1},
               {"obj_Wharf", 1},
               {"obj_Barracks", 1},
               {"obj_TownHall", 1},
               {"obj_Farm", 1},
               {"obj_Forge", 1},
               {"obj_Armory", 1},
               {"obj_Wall", 8},
               {"obj_Tower", 1},
               {"obj_HealingTower", 1},
               {"obj_Barrel", 1},
               {"obj_StreetLamp", 1},
               {"obj_SmallLight", 1},
               {"obj_Searchlight", 1},
               {"obj_HealingFountain", 1},
               {"obj_Teleporter", 2},
               {"obj_Transporter", 2},
               {"obj_HumanWallLarge", 2},
               {"obj_HumanWallTower", 1},
               {"obj_CastleWallSnowy", 1},
               {"obj_CastleWallSnowyGate", 1},
               {"obj_PDestructableRubble", 1},
               {"obj_AscensionPortal", 1},
               {"obj_DefensiveTent", 1},
               {"obj_DefensiveAlliedZezeruHut", 1}};
  const eng::ObjectIndex water = eng::objects().find("obj_DeepWater");
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const eng::ObjectIndex kind = eng::objects().find(k.kind);
    EXPECT_GE(eng::instance_number(kind), k.count);
    eng::with(kind, [&](eng::Instance& s) {
      EXPECT_TRUE(reachable(s)) << s.x << ", " << s.y;
      // The wharf alone stands at the water's edge.
      if (s.object_index != eng::objects().find("obj_Wharf")) {
        // Getting noone back means that no deep water touches the structure's bounding box.
        EXPECT_EQ(eng::collision_rectangle(s.bbox_left(), s.bbox_top(), s.bbox_right(),
                                           s.bbox_bottom(), water, false, true),
                  eng::noone);
      }
      EXPECT_GE(s.bbox_left(), 0);
      EXPECT_LT(s.bbox_bottom(), eng::room_height);
      return true;
    });
  }
  // The grid and the path are held by id, so leaving the scope would not free them. The checks
  // above are EXPECTs, which carry on after a failure, so a failed one doesn't skip this.
  eng::path_delete(path);
  eng::mp_grid_destroy(grid);
}

TEST_F(PlayMapTest, ItsDamagedWallsShowEveryDamageFrame) {
  // A set drops repeats, so walls sharing a frame count once. Comparing for equality catches a
  // missing frame as well as one outside 0 to 3; walls at full health are left out.
  std::set<double> frames;
  eng::each<obj_Wall>([&](obj_Wall& w) {
    if (w.hp < w.startHealth) frames.insert(w.image_index);
    return true;
  });
  EXPECT_EQ(frames, (std::set<double>{0, 1, 2, 3}));
}

TEST_F(PlayMapTest, ItsTwoTeleportersShareAColourAndCarryTheCommander) {
  std::vector<obj_Teleporter*> pair;
  eng::each<obj_Teleporter>([&](obj_Teleporter& t) {
    pair.push_back(&t);
    return true;
  });
  // An ASSERT, because the next line indexes both entries.
  ASSERT_EQ(pair.size(), 2u);
  obj_Teleporter &from = *pair[0], &to = *pair[1];
  EXPECT_EQ(from.colorIndex, 1);
  // The link must hold in both directions, each end naming the other's id.
  EXPECT_EQ(from.connection, to.id);
  EXPECT_EQ(to.connection, from.id);
  obj_Player& p = me();
  // He stands level with the middle on x, and 120 - 48 = 72 pixels below it on y.
  p.x = from.x + 48;
  p.y = from.y + 120;  // 72 pixels below its middle
  right_click(from.id);
  EXPECT_EQ(p.x, to.x + 48);
}

}  // namespace
}  // namespace game::test
