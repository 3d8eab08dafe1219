// Room set-up and tear-down: the view, the game-over buttons, the drop lists, the ground tiles and
// what a play room leaves behind.
#include "session/room_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "game/particles.h"
#include "lighting/controllers.h"
#include "menus/main_menu/long_text_buttons.h"

namespace game {
namespace {

// The fixture finds leaks by counting: it asks the engine about a range of ids and adds up those
// that are live, so a test can compare the totals before and after a room change.
class RoomSetupTest : public test::GameTest {
 protected:
  // Needs a running play room, since the result of the search is dereferenced unchecked.
  obj_Controller& controller() { return *eng::first<obj_Controller>(); }

  /// Live structures of one kind (ids are handed out from 0, lowest free first).
  static int live(eng::DsType kind) {
    // Since freed ids are handed out again, the live ones stay low and a thousand probes cover
    // them.
    int n = 0;
    for (int id = 0; id < 1000; ++id) n += eng::ds_exists(id, kind) ? 1 : 0;
    return n;
  }
  static int live_particle_systems() {
    int n = 0;
    for (int id = 1; id < 100; ++id) n += eng::part_system_exists(id) ? 1 : 0;
    return n;
  }
  static int live_particle_types() {
    int n = 0;
    for (int id = 1; id < 1000; ++id) n += eng::part_type_exists(id) ? 1 : 0;
    return n;
  }
  // Keeps the list's order, so comparisons check the sequence as well as the contents.
  static std::vector<double> list_values(eng::DsId list) {
    std::vector<double> v;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      v.push_back(eng::ds_list_find_value(list, i).real());
    return v;
  }
  /// A room that is not a play room, to leave one for.
  static eng::AssetIndex empty_room() {
    // It lists no instances, so no controller sets anything up in it and whatever is still live
    // there came from the room before.
    eng::RoomData r;
    r.name = "rm_GameTestEmpty";
    return eng::room_add(std::move(r));
  }
};

TEST_F(RoomSetupTest, ViewAndGuiTakeTheResolutionAndFollowTheCommander) {
  // Set before the room starts, because the view set-up copies these values while it starts.
  global.r_width = 1920;
  global.r_height = 1080;
  start_room(play_room({at("obj_Player", 1024, 1024)}));
  EXPECT_TRUE(eng::view_enabled);
  EXPECT_TRUE(eng::view_visible[0]);
  EXPECT_EQ(eng::view_wview[0], 1920);
  EXPECT_EQ(eng::view_hview[0], 1080);
  EXPECT_EQ(eng::view_wport[0], 1920);
  EXPECT_EQ(eng::view_hport[0], 1080);
  EXPECT_EQ(eng::view_object[0], eng::objects().find("obj_Player"));
  EXPECT_EQ(eng::view_hborder[0], 1000);
  EXPECT_EQ(eng::view_vborder[0], 1920);
  EXPECT_EQ(eng::display_get_gui_width(), 1920);
  EXPECT_EQ(eng::display_get_gui_height(), 1080);
  // Both borders pass half the view, so the view centres on the commander.
  eng::update_views();
  // The view is 1920 by 1080, so half of it is 960 by 540 and its corner lands at 64, 484.
  EXPECT_EQ(eng::view_xview[0], 1024 - 960);
  EXPECT_EQ(eng::view_yview[0], 1024 - 540);
}

TEST_F(RoomSetupTest, GameOverButtonsWaitDeactivatedInTheBox) {
  start_room(play_room());
  const obj_Controller& c = controller();
  const double w = eng::sprite_get_width(eng::asset_get_index("spr_BtnSquareSmallLong"));
  const double h = eng::sprite_get_height(eng::asset_get_index("spr_BtnSquareSmallLong"));
  // With a width of 0 the expected places would still match those of the set-up, and the test
  // would prove nothing.
  ASSERT_GT(w, 0);
  struct Case {
    eng::InstanceId id;
    const char* command;
    double x;
  };
  // The buttons sit 10 pixels inside a span four button widths wide, centred on 960. With a width
  // of 200 they would start at 570 and 1150.
  const Case cases[] = {{c.btnGORestart, "btnRestart", 960 - 2 * w + 10},
                        {c.btnGOQuit, "btnMainMenu", 960 + 2 * w - w - 10}};
  for (const Case& k : cases) {
    EXPECT_FALSE(eng::instance_exists(k.id));  // deactivated
    // find_instance still reaches a deactivated instance, which instance_exists passes over. The
    // cast gives null for a missing button or one of another type, hence the ASSERT before it is
    // used.
    const auto* btn = dynamic_cast<const obj_BtnSquareSmallLong*>(eng::find_instance(k.id));
    ASSERT_NE(btn, nullptr) << k.command;
    EXPECT_EQ(btn->uiControlName, k.command);
    EXPECT_EQ(btn->x, k.x) << k.command;
    EXPECT_EQ(btn->y, 540 + 50 - h - 10) << k.command;
  }
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_GameGui")), 1);
}

TEST_F(RoomSetupTest, DropListsHoldTheLootKinds) {
  start_room(play_room());
  const obj_Controller& c = controller();
  EXPECT_EQ(list_values(c.commonItemsList), (std::vector<double>{0, 3, 2, 4, 1}));
  EXPECT_EQ(list_values(c.uncommonItemsList), (std::vector<double>{2, 4}));
  EXPECT_EQ(list_values(c.rareItemsList), (std::vector<double>{1}));
}

TEST_F(RoomSetupTest, GroundBackgroundIsRepeatedPastTheRoomEdge) {
  eng::BackgroundInfo ground;
  ground.name = "bgd_GameTestGround";
  ground.width = ground.height = 512;
  // Added before the room starts, since laying the ground reads the picture's size. No tile size
  // is given, so the picture repeats whole.
  eng::assets().add_background(ground);
  eng::RoomData r;
  r.name = "rm_GameTest";
  r.width = 2000;
  r.height = 1000;
  r.backgrounds = {"bgd_GameTestGround"};
  r.instances = play_room();
  eng::room_start_run(eng::room_add(std::move(r)));

  const std::vector<eng::TileId> tiles = eng::tile_get_ids_at_depth(kGroundTileDepth);
  // 2000 / 512 rounds up to 4 columns and 1000 / 512 to 2 rows.
  ASSERT_EQ(tiles.size(), 8u);
  double right = 0, bottom = 0;
  for (eng::TileId t : tiles) {
    EXPECT_EQ(eng::tile_get_width(t), 512);
    EXPECT_EQ(eng::tile_get_left(t), 0);
    right = std::max(right, eng::tile_get_x(t) + 512);
    bottom = std::max(bottom, eng::tile_get_y(t) + 512);
  }
  // Four columns reach 2048 and two rows reach 1024, so the ground overshoots the room and leaves
  // no bare strip.
  EXPECT_EQ(right - 2000, 48);
  EXPECT_EQ(bottom - 1000, 24);
}

TEST_F(RoomSetupTest, AGroundTileSetLaysItsPlainGroundCellByCell) {
  eng::BackgroundInfo ground;
  ground.name = "bgd_GameTestGroundTiles";
  ground.width = 128;
  ground.height = 256;
  // A tile size above zero is what makes the background a tile set: the laid piece shrinks from
  // 128 by 256 to 32 by 32.
  ground.tile_width = ground.tile_height = 32;
  eng::assets().add_background(ground);
  eng::RoomData r;
  r.name = "rm_GameTest";
  r.width = 100;
  r.height = 64;
  r.backgrounds = {"bgd_GameTestGroundTiles"};
  r.instances = play_room();
  eng::room_start_run(eng::room_add(std::move(r)));

  const std::vector<eng::TileId> tiles = eng::tile_get_ids_at_depth(kGroundTileDepth);
  // 100 / 32 rounds up to 4, while 64 / 32 is exactly 2 and adds no spare row.
  ASSERT_EQ(tiles.size(), 8u) << "4 x 2 cells, the last column past the edge";
  for (eng::TileId t : tiles) {
    EXPECT_EQ(eng::tile_get_left(t), 0);
    EXPECT_EQ(eng::tile_get_top(t), 0);
    EXPECT_EQ(eng::tile_get_width(t), 32);
    EXPECT_EQ(eng::tile_get_height(t), 32);
  }
  EXPECT_EQ(controller().tileXCount, 4);
  EXPECT_EQ(controller().tileYCount, 2);
  EXPECT_TRUE(eng::tile_layer_composed(kGroundTileDepth)) << "drawn from a picture of the view";
}

// Without a background the set-up zeroes the tile counts and returns before it divides by a tile
// size.
TEST_F(RoomSetupTest, NoGroundBackgroundLaysNoTiles) {
  start_room(play_room());
  EXPECT_TRUE(eng::tile_get_ids_at_depth(kGroundTileDepth).empty());
  EXPECT_EQ(controller().tileXCount, 0);
}

TEST_F(RoomSetupTest, TwoPlayRoomsInARowLeaveOneSetOfRoomResources) {
  start_room(play_room());
  // The first room's totals are the baseline. Anything its end failed to free would show as a
  // surplus once the second room has made its own set.
  const int maps = live(eng::ds_type_map), lists = live(eng::ds_type_list);
  const int queues = live(eng::ds_type_priority);
  const int systems = live_particle_systems(), types = live_particle_types();

  eng::room_restart();
  step();
  // Shows that the second room was really set up; equal totals mean little without it.
  ASSERT_NE(eng::first<obj_Controller>(), nullptr);
  EXPECT_EQ(live(eng::ds_type_map), maps);
  EXPECT_EQ(live(eng::ds_type_list), lists);
  EXPECT_EQ(live(eng::ds_type_priority), queues);
  EXPECT_EQ(live_particle_systems(), systems);
  EXPECT_EQ(live_particle_types(), types);
  // Tear-down destroys the lighting controller explicitly, so a second one here would be a
  // survivor of the first room.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_zovov_controller>()), 1);
}

TEST_F(RoomSetupTest, RoomEndFreesWhatSetUpMade) {
  start_room(play_room());
  const obj_Controller& c = controller();
  // The ids are copied out now, because the controller that c refers to is gone once the room
  // ends.
  const eng::DsId stock = c.itemMap, drops = c.commonItemsList;
  std::vector<int> types;
  for (const ParticleTypeDef& d : kParticleTypes) types.push_back(global.*d.global);
  const int systems[] = {global.P_System, global.P_System_Envir};

  eng::room_goto(empty_room());
  step();
  EXPECT_FALSE(eng::ds_exists(stock, eng::ds_type_map));
  EXPECT_FALSE(eng::ds_exists(drops, eng::ds_type_list));
  // Stricter than comparing totals: not one map or list may be left, whoever made it.
  EXPECT_EQ(live(eng::ds_type_map), 0) << "a map outlived its play room";
  EXPECT_EQ(live(eng::ds_type_list), 0) << "a list outlived its play room";
  for (int t : types) EXPECT_FALSE(eng::part_type_exists(t));
  for (int ps : systems) EXPECT_FALSE(eng::part_system_exists(ps));
  EXPECT_EQ(eng::instance_count(), 0);
}

}  // namespace
}  // namespace game
