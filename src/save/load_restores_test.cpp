// What a load leaves behind it: the game as it was saved, and nothing of the game before the load
// or of the Destroy and Create events the load itself runs. A save and a load through the driver
// as the game runs them.
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "defences/barrel.h"
#include "defences/wall.h"
#include "dialogue/dialog_controller.h"
#include "economy/farm.h"
#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemies/spawning.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/ini.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/controller_test_support.h"
#include "game/globals.h"
#include "game/layer_depths.h"
#include "game/mission_tally.h"
#include "game/run_record.h"
#include "missions/tutorial_pane.h"
#include "player/explosion.h"
#include "player/projectile.h"
#include "render/shadow_layers.h"
#include "save/save_driver_test_support.h"
#include "save/save_keys.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"
#include "world/caches.h"
#include "world/drop.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game::test {
namespace {

using LoadRestoresTest = SaveDriverTest;

/// Every chunk list of a layer, each entry as its instance's kind and place (a load gives the map
/// new ids), sorted; `gone` counts the entries naming no instance.
using Listed = std::vector<std::vector<std::tuple<eng::ObjectIndex, double, double>>>;
template <class Layer>
Listed chunk_lists(int& gone) {
  Listed out;
  gone = 0;
  eng::each<Layer>([&](const ChunkLayer& layer) {
    for (int i = 0; i <= layer.wchunks; ++i) {
      for (int j = 0; j <= layer.hchunks; ++j) {
        auto& list = out.emplace_back();
        const eng::DsId l = layer.chunk(i, j);
        for (int n = 0; n < eng::ds_list_size(l); ++n) {
          const auto id = static_cast<eng::InstanceId>(eng::ds_list_find_value(l, n).real());
          if (const eng::Instance* inst = eng::find_instance(id))
            list.emplace_back(inst->object_index, inst->x, inst->y);
          else
            ++gone;
        }
        std::sort(list.begin(), list.end());
      }
    }
  });
  return out;
}

// A map's rock of every kind and its trees, taken away and made again by a load, are listed in
// the shadow, top and mountain layers' chunks they were listed in before, and nothing taken away
// stays listed, however many loads there are.
TEST_F(LoadRestoresTest, AMapsRockAndTreesAreListedAgainInTheirChunksAndNothingTakenAwayStays) {
  start_map("rm_LonelyMountain");
  step(3);
  int gone = 0;
  const Listed shadow = chunk_lists<obj_ShadowLayer>(gone);
  ASSERT_EQ(gone, 0);
  const Listed mountain = chunk_lists<obj_MountainLayer>(gone);
  ASSERT_EQ(gone, 0);
  const Listed top = chunk_lists<obj_ShadowLayerTop>(gone);
  ASSERT_EQ(gone, 0);
  std::size_t rock = 0;
  for (const auto& list : mountain)
    for (const auto& [kind, x, y] : list)
      rock += eng::objects().is_same_or_child(kind, eng::object_index_of<obj_MineableBlock>());
  ASSERT_GT(rock, 1000u) << "the map's rock registered";
  ASSERT_TRUE(save_whole("rock.ini"));
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_TRUE(load_whole("rock.ini"));
    step(3);
    EXPECT_EQ(chunk_lists<obj_ShadowLayer>(gone), shadow);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(chunk_lists<obj_MountainLayer>(gone), mountain);
    EXPECT_EQ(gone, 0) << "the mountain layer's lists name blocks the load took away";
    EXPECT_EQ(chunk_lists<obj_ShadowLayerTop>(gone), top);
    EXPECT_EQ(gone, 0) << "the top layer's lists name casters the load took away";
  }
}

// A load takes away what the room holds and makes the saved game again; what the Destroy events
// of what it takes away set off must not change the game it restores: an explosive shot's and a
// barrel's blasts hurt nothing, a crate leaves no drop, a fallen hut counts nothing and a falling
// enemy pays nothing, even while the load still runs, and the shots it makes again are no shots
// fired.
TEST_F(LoadRestoresTest, WhatTheLoadTakesAwayChangesNothingItRestores) {
  start_play_room();
  auto& wall = *eng::as<obj_Wall>(eng::instance_create<obj_Wall>(256, 256));
  auto& shot = *eng::as<obj_Projectile>(eng::instance_create<obj_Projectile>(300, 270));
  shot.faction = 1;
  shot.explodes = 1;
  shot.speed = 0;
  shot.alarm[0] = 1000;
  auto& hut = *eng::as<obj_ZezeruHut>(eng::instance_create<obj_ZezeruHut>(640, 256));
  eng::instance_create<obj_Barrel>(608, 256);
  eng::instance_create<obj_LootCrate>(256, 640);
  step();
  const double wall_hp = wall.hp, hut_hp = hut.hp;
  const double gold = stock("gold");
  const std::map<std::string, double> made = run_record().projectiles_made;
  const double huts_fallen = mission_tally()->barracksDestroyed;
  ASSERT_TRUE(save_whole("colony.ini"));
  // Killed after the save, still falling when the load takes it away: it pays nothing then.
  const eng::InstanceId band = eng::instance_create<obj_Battalion>(900, 900);
  auto& falling = *eng::as<obj_GenericEnemy>(scr_spawn_enemy(900, 900, band, 1));
  falling.goldGive = 25;
  falling.hp = 0;
  ASSERT_EQ(scr_start_load(eng::Value("colony.ini")), 0);
  step(3);  // the global state, the environment and the buildings
  EXPECT_EQ(mission_tally()->barracksDestroyed, huts_fallen) << "while the load runs";
  step();  // the actors
  EXPECT_EQ(stock("gold"), gold) << "while the load runs";
  step(4);
  ASSERT_EQ(driver().isLoading, 0);
  step(5);
  const obj_Wall* wall_back = eng::first<obj_Wall>();
  const obj_ZezeruHut* hut_back = eng::first<obj_ZezeruHut>();
  ASSERT_NE(wall_back, nullptr) << "a blast brought the wall down";
  ASSERT_NE(hut_back, nullptr) << "a blast brought the hut down";
  EXPECT_EQ(wall_back->hp, wall_hp);
  EXPECT_EQ(hut_back->hp, hut_hp);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_EnemyExplosion>()), 0);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Drop>()), 0);
  EXPECT_EQ(stock("gold"), gold);
  EXPECT_EQ(mission_tally()->barracksDestroyed, huts_fallen);
  EXPECT_EQ(run_record().projectiles_made, made);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Projectile>()), 1) << "the saved shot";
}

// A reader's clean-up, kind by kind: what each Destroy sets off beyond its instance goes again,
// so nothing of it reaches the game the load then restores: a crate leaves no drop, a growth cut
// down pays no bounty, a fallen hut counts nothing, a prison frees no man.
TEST_F(LoadRestoresTest, AReadersCleanUpUndoesWhatTheDestroyEventsSetOff) {
  start_play_room();
  step();
  const double gold = stock("gold");
  const double huts_fallen = mission_tally()->barracksDestroyed;
  eng::instance_create<obj_LootCrate>(256, 640);
  auto& growth =
      *eng::as<obj_DeepDwellerGrowth>(eng::instance_create<obj_DeepDwellerGrowth>(900, 900));
  growth.goldGive = 40;
  growth.hp = 0;
  eng::instance_create<obj_ZezeruHut>(1200, 256);
  eng::instance_create<obj_ZezeruPrison>(1200, 640);
  for (eng::ObjectIndex kind :
       {eng::object_index_of<obj_LootCrate>(), eng::object_index_of<obj_DeepDwellerGrowth>(),
        eng::object_index_of<obj_ZezeruHut>(), eng::object_index_of<obj_ZezeruPrison>()})
    save::destroy_kind(kind);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Drop>()), 0);
  EXPECT_EQ(stock("gold"), gold);
  EXPECT_EQ(mission_tally()->barracksDestroyed, huts_fallen);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_PlayerSoldier>()), 0);
}

// A farm lays its field's ground tiles when it is made; the load makes the farm again and lays
// the ground as saved. However often the game is loaded, each cell holds what it held.
TEST_F(LoadRestoresTest, AFarmsGroundHoldsItsTilesOnceHoweverOftenItIsLoaded) {
  start_play_room();
  eng::instance_create<obj_Farm>(256, 256);
  const auto tiles_at = [](double x, double y) {
    int n = 0;
    for (eng::TileId t : eng::tile_get_ids_at_depth(kFloorLayerDepth))
      n += eng::tile_get_x(t) == x && eng::tile_get_y(t) == y;
    return n;
  };
  const int field = tiles_at(256, 256), edge = tiles_at(224, 224);
  ASSERT_EQ(field, 1);
  ASSERT_EQ(edge, 1);
  ASSERT_TRUE(save_whole("farm.ini"));
  for (int load = 1; load <= 2; ++load) {
    ASSERT_TRUE(load_whole("farm.ini"));
    EXPECT_EQ(tiles_at(256, 256), field) << "after load " << load;
    EXPECT_EQ(tiles_at(224, 224), edge) << "after load " << load;
  }
}

// The anchors a load places, the portal's own from its Create and the saved ones, fell no tree:
// the trees are the saved ones. Outside a load an anchor landing on a thick tree still fells it.
TEST_F(LoadRestoresTest, AnAnchorPlacedDuringALoadFellsNoTree) {
  start_play_room();
  for (const bool loading : {true, false}) {
    SCOPED_TRACE(loading ? "during a load" : "in play");
    const eng::InstanceId tree = eng::instance_create<obj_TreeThickGrassland001>(480, 480);
    driver().isLoading = loading ? 1 : 0;
    eng::instance_create<obj_DemonPortalAnchor>(480, 480);
    driver().isLoading = 0;
    EXPECT_EQ(eng::instance_exists(tree), loading);
    eng::instance_destroy(eng::object_index_of<obj_DemonPortalAnchor>());
    eng::instance_destroy(tree);
  }
}

// A line queued as a load starts is the game before the load's: it waits while the load runs and
// goes with its end, never said.
TEST_F(LoadRestoresTest, ALineQueuedAsALoadStartsIsNeverSaid) {
  start_play_room();
  step(40);  // the dialogue's first look has come and gone
  ASSERT_TRUE(save_whole("colony.ini"));
  const std::size_t said = run_record().dialog_lines.size();
  scr_queue_dialog("Scientist: Wait for me!", eng::Value("scientist"), eng::noone);
  ASSERT_EQ(scr_start_load(eng::Value("colony.ini")), 0);
  for (int i = 0; i < 8; ++i) {
    step();
    EXPECT_EQ(run_record().dialog_lines.size(), said) << "said during the load's step " << i;
  }
  ASSERT_EQ(driver().isLoading, 0);
  step(60);
  EXPECT_EQ(run_record().dialog_lines.size(), said) << "said after the load";
}

// Saved in a cutscene, the game loads into one: the HUD stays hidden and the commander without
// his input until the cutscene's timeline gives them back, whatever the running game showed; a
// save out of a cutscene ends one the running game was in. A file saved before the two were kept
// loads as out of a cutscene.
TEST_F(LoadRestoresTest, ALoadKeepsTheCutsceneItWasSavedIn) {
  start_play_room();
  step();
  auto& c = *eng::first<obj_Controller>();
  const struct {
    double saved, running;
    bool older_file;
    double loaded;
  } cases[] = {{1, 0, false, 1}, {0, 1, false, 0}, {1, 1, true, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "saved " << k.saved << ", running " << k.running
                                    << (k.older_file ? ", older file" : ""));
    c.hideGUI = c.cutsceneActive = k.saved;
    ASSERT_TRUE(save_whole("scene.ini"));
    if (k.older_file) {
      eng::IniFile file = eng::IniFile::parse(read_save("scene.ini"));
      file.section_delete("controller");
      put_save("scene.ini", file.text());
    }
    c.hideGUI = c.cutsceneActive = k.running;
    ASSERT_TRUE(load_whole("scene.ini")) << last_message();
    EXPECT_EQ(c.hideGUI, k.loaded);
    EXPECT_EQ(c.cutsceneActive, k.loaded);
  }
}

// Loaded from another map, the first mission's map opens as it always does, saying its first
// lines and bringing up its movement pane; the load ends all of it: nothing said or shown before
// the save plays again, and the scientist stands where he stood at the save.
TEST_F(LoadRestoresTest, ALoadFromAnotherMapDoesNotPlayTheMissionsOpeningAgain) {
  start_map("rm_P01M01");
  step(60);
  // Let go at his spot, as the mission does at the depot, so that he stands still.
  auto& scientist = *eng::first<obj_Scientist>();
  scr_follow_player(scientist, 0);
  scientist.x = scientist.homeX = 416;
  scientist.y = scientist.homeY = 1088;
  ASSERT_TRUE(save_whole("road.ini"));
  const std::string saved = read_save("road.ini");
  // Where the save's actors stage found him.
  const eng::IniFile file = eng::IniFile::parse(saved);
  const double saved_x = file.read_real("obj_Scientist", "x0", -1);
  const double saved_y = file.read_real("obj_Scientist", "y0", -1);
  ASSERT_NEAR(saved_x, 416, 32);
  ASSERT_NEAR(saved_y, 1088, 32);
  fresh();
  put_save("road.ini", saved);
  start_map("rm_P01M02");
  show_briefing();
  ASSERT_EQ(scr_start_load(eng::Value("road.ini")), 0);
  step(2);
  ASSERT_EQ(eng::room_get_name(eng::room), "rm_P01M01");
  const std::uint64_t entered = eng::step_count();
  for (int i = 0; i < 20 && !eng::is_true(driver().isLoading); ++i) step();
  ASSERT_TRUE(eng::is_true(driver().isLoading)) << "the briefing starts the load";
  step(8);
  ASSERT_FALSE(eng::is_true(driver().isLoading));
  ASSERT_NE(eng::first<obj_Scientist>(), nullptr);
  EXPECT_EQ(eng::first<obj_Scientist>()->x, saved_x);
  EXPECT_EQ(eng::first<obj_Scientist>()->y, saved_y);
  EXPECT_EQ(eng::first<obj_Scientist>()->follow, 0);
  for (int i = 0; i < 600; ++i) {
    step();
    ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 0) << "step " << i;
  }
  for (const RunRecord::DialogLine& line : run_record().dialog_lines)
    EXPECT_LT(line.step, entered) << "said again after the load: " << line.text;
}

}  // namespace
}  // namespace game::test
