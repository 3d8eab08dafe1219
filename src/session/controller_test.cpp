// The game controller's start-up: creation order, start values, timers and the difficulty holder.
#include "game/controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/difficulty_controller.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "hud/text_emitter.h"
#include "hud_panels/top_panel.h"
#include "lighting/lut.h"

namespace game {
namespace {

// The creation table, row 1 first.
const std::vector<std::string> kCreationOrder = {
    "obj_BrightnessShader",
    "obj_ZezeruController",
    "obj_TopPanel",
    "obj_zovov_controller",
    "obj_ShadowLayer",
    "obj_ShadowLayerTop",
    "obj_AmbientDaytimeController",
    "obj_MountainLayer",
    "obj_DialogController",
    "obj_BuildPanel",
    "obj_ActionPanel",
    "obj_Console",
    "obj_ObjectivePanel",
    "obj_MusicBrain",
    "obj_MessageStack",
    "obj_FoWController",
    "obj_PuddleController",
    "obj_EnemyAIController",
    "obj_OverlordController",
    "obj_EnvironmentalMeshes",
    "obj_PortalController",
    "obj_PSoldierAIController",
    "obj_SaveLoadController",
    "obj_DifficultyController",
    "obj_PlayerUpgradesController",
    "obj_LogBox",
    "obj_LoadingScreen",
    "obj_Minimap",
    "obj_PauseMenuPanel",
    "obj_SavegamePanel",
    "obj_LoadgamePanel",
    "obj_SettingsPanel",
    "obj_MissionPanel",
    "obj_lut_start",
    "obj_lut_stop",
};

/// The room name the fixture gives rooms it builds: its stage-0 script is "scr_level_" + this.
const char* kRoom = "rm_GameTest";

// Tests built on this fixture set globals and register any stage-0 script first, then call
// start_room, and only then look at instances. The order matters because the controller's creation
// and the mission's stage 0 both happen inside start_room.
class ControllerTest : public test::GameTest {
 protected:
  // Call this only after start_room, since the controller is looked up afresh each time and
  // nothing is cached between rooms.
  obj_Controller& controller() {
    obj_Controller* c = eng::first<obj_Controller>();
    EXPECT_NE(c, nullptr);
    return *c;
  }

  /// A stage-0 mission script for the test room.
  static void stage0(std::function<void()> body) {
    // The script is found by its name, so it has to be registered before start_room enters the
    // room. The body is copied into the lambda, but whatever the body captured by reference must
    // still be in scope when the room starts.
    eng::script_register(std::string("scr_level_") + kRoom, [body](const std::vector<eng::Value>& a) {
      // A call with no argument counts as stage 0. Calls for later stages return without running
      // the body, so a test's stage-0 code is not repeated when the mission moves on.
      if (a.empty() || a[0].real() == 0) body();
      return eng::Value();
    });
  }

  /// The earliest-created active instance of an object.
  static eng::InstanceId first_of(const std::string& object) {
    // Index 0 is the first match, so comparing two of these ids compares when the two objects'
    // first instances were created.
    return eng::instance_find(eng::objects().find(object), 0);
  }
};

// The order is checked from two sides: a snapshot taken by the mission script while the controller
// is still creating its objects, and a scan of instance ids once the room is up.
TEST_F(ControllerTest, CreatesTheTableInOrderAndTheMissionSeesOnlyTheFirstTwelve) {
  // An unregistered name would simply be absent from both lists below. Stopping here names the
  // culprit instead of reporting a long list mismatch.
  for (const std::string& name : kCreationOrder)
    ASSERT_GE(eng::objects().find(name), 0) << name << " is not registered";
  // Seeding 1 makes the later check for 0 meaningful, because an untouched 0 would pass without
  // the reset having happened.
  global.instantBuild = 1;  // the console's Create must have reset it by stage 0
  std::vector<std::string> existing_at_stage0;
  bool earlier_creates_ran = false;
  // The lambda writes to locals of this test by reference, which works because start_room runs it
  // before the test returns.
  stage0([&] {
    for (const std::string& name : kCreationOrder)
      if (eng::instance_number(eng::objects().find(name)) > 0) existing_at_stage0.push_back(name);
    // Existing is not enough: a queue that is already a live priority structure and a clock alarm
    // that is already counting show that those Create events had finished by stage 0, not merely
    // that the instances were there.
    const auto* zezeru = eng::first<obj_ZezeruController>();
    const auto* clock = eng::first<obj_TopPanel>();
    earlier_creates_ran = zezeru && eng::ds_exists(zezeru->actionQueue, eng::ds_type_priority) &&
                          clock && clock->alarm[0] > 0 && global.instantBuild == 0;
  });
  start_room(play_room({at("obj_Block", 64, 64)}));

  std::vector<std::string> created;
  // Ids rise with creation, so walking them upwards yields the creation order. The window of 200
  // ids has to stay wide enough for the placed block, the 35 table rows and whatever else is
  // created among them.
  for (eng::InstanceId id = eng::kFirstInstanceId; id < eng::kFirstInstanceId + 200; ++id) {
    const eng::Instance* inst = eng::find_instance(id);
    if (!inst) continue;
    const std::string name = eng::object_get_name(inst->object_index);
    // Instances outside the table, such as the block, are dropped. A row created twice is kept
    // twice, so the comparison below also catches duplicates.
    if (std::find(kCreationOrder.begin(), kCreationOrder.end(), name) != kCreationOrder.end())
      created.push_back(name);
  }
  EXPECT_EQ(created, kCreationOrder);
  // Rows 1 to 12, and the panel itself.
  EXPECT_EQ(existing_at_stage0,
            std::vector<std::string>(kCreationOrder.begin(), kCreationOrder.begin() + 13));
  EXPECT_TRUE(earlier_creates_ran);
  // The placed block was entered before the controller's Create, the controllers after it.
  EXPECT_LT(first_of("obj_Block"), first_of("obj_BrightnessShader"));
}

// Health, pause and level are seeded with values that differ from the expected ones, so each check
// proves that start-up overwrote them. At 30 steps a second, a day length of 5400 is 180 seconds,
// and alarms of 15 and 30 are half a second and one second.
TEST_F(ControllerTest, StartValuesAtThirtyStepsPerSecond) {
  global.Health = 12;
  global.Paused = 1;
  global.Level = 4;
  start_room(play_room());
  const obj_Controller& c = controller();
  EXPECT_EQ(global.DayLength, 5400);
  EXPECT_EQ(global.Health, 100);
  EXPECT_EQ(c.lastHealth, 100);
  EXPECT_EQ(global.Paused, 0);
  EXPECT_EQ(global.Level, 0);
  EXPECT_EQ(c.alarm[3], 15);
  EXPECT_EQ(c.alarm[2], 30);
  EXPECT_EQ(c.alarm[10], 15);
  EXPECT_EQ(c.queued_lut_shader_key, eng::Value("grassland_original"));
  EXPECT_EQ(c.buildMode, "none");
  EXPECT_EQ(c.missUnlock, eng::Value(-1));
  EXPECT_EQ(c.maxEnemyRank, 100);
  EXPECT_EQ(c.bHeight, 100);  // the 512 x 256 logo at 200 wide

  // The map is walked key by key until the engine returns undefined. Comparing vectors pins the
  // order of the keys as well as the amounts, and an extra key fails too.
  std::vector<std::pair<std::string, double>> stock;
  for (eng::Value k = eng::ds_map_find_first(c.itemMap); !k.is_undefined();
       k = eng::ds_map_find_next(c.itemMap, k))
    stock.emplace_back(k.str(), eng::ds_map_find_value(c.itemMap, k).real());
  const std::vector<std::pair<std::string, double>> expected = {
      {"gold", 0}, {"wood", 0}, {"food", 0}, {"population", 1}, {"medkits", 3}};
  EXPECT_EQ(stock, expected);
}

TEST_F(ControllerTest, PanelsStandWhereTheLayoutPutsThemAt1920By1080) {
  start_room(play_room());
  const obj_Controller& c = controller();
  struct Case {
    const char* object;
    double x, y;
  };
  // The panel's x depends on the sprite's real width. A width of zero would move the expected
  // position to 1920, off the right edge, so the test stops if the sprite has no size.
  const double mission_panel_w = eng::sprite_get_width(eng::asset_get_index("spr_MissionPanel"));
  ASSERT_GT(mission_panel_w, 0);
  const Case cases[] = {
      {"obj_ObjectivePanel", 1920 - mission_panel_w, 38},
      {"obj_MessageStack", 640, 96},
      {"obj_LogBox", 0, 1050},
      {"obj_TopPanel", 0, 28},
      {"obj_BuildPanel", 0, 38},
      {"obj_Minimap", 0, 1080 - 64 * 3},  // a 2048-pixel room: 64 cells of 3 pixels
  };
  for (const Case& k : cases) {
    const eng::Instance* inst = eng::find_active(first_of(k.object));
    ASSERT_NE(inst, nullptr) << k.object;
    EXPECT_EQ(inst->x, k.x) << k.object;
    EXPECT_EQ(inst->y, k.y) << k.object;
  }
  // The controller keeps instance ids of the panels it made. They must match the earliest instance
  // of each object, which also rules out a second copy being the one it refers to.
  EXPECT_EQ(c.objectives, first_of("obj_ObjectivePanel"));
  EXPECT_EQ(c.messageStack, first_of("obj_MessageStack"));
  EXPECT_EQ(c.clock, first_of("obj_TopPanel"));
  EXPECT_EQ(c.xRatio, 1);
  EXPECT_EQ(c.yRatio, 1);
}

// The mission picks its grading during stage 0, before the grading object exists, so the key has
// to be queued and applied later. Without a mission choice alarm 2 starts at 30; here it is down
// to 1.
TEST_F(ControllerTest, MissionGradingShowsFromTheFirstFrame) {
  stage0([] { scr_set_lut("winter"); });
  start_room(play_room());
  obj_Controller& c = controller();
  const obj_lut_start* lut = eng::first<obj_lut_start>();
  ASSERT_NE(lut, nullptr);
  // Room Start applied the mission's key at once; alarm 2 applies it again one step later.
  EXPECT_EQ(lut->subimageIndex, eng::Value(4));
  EXPECT_EQ(c.alarm[2], 1);
  step();
  // An alarm that has fired reads -1, so this shows the second application has run and the check
  // below looks at its result.
  EXPECT_EQ(c.alarm[2], -1);
  EXPECT_EQ(lut->subimageIndex, eng::Value(4));
}

// The index is set to 2 by hand and the key to noone, then alarm 2 is run directly. If the event
// ignored the empty key, it would overwrite the 2.
TEST_F(ControllerTest, NoQueuedGradingChangesNothing) {
  start_room(play_room());
  obj_Controller& c = controller();
  obj_lut_start* lut = eng::first<obj_lut_start>();
  lut->subimageIndex = 2;
  c.queued_lut_shader_key = eng::noone;
  eng::event_perform_alarm(c.id, 2);
  EXPECT_EQ(lut->subimageIndex, eng::Value(2));
}

TEST_F(ControllerTest, DifficultyHolderCopiesTheChosenDifficulty) {
  for (double d : {0.0, 1.0, 2.0, 3.0}) {
    // Each pass needs an empty runtime, otherwise first() could return the holder left from the
    // previous difficulty. The global is set before start_room because the holder copies it while
    // the room starts.
    eng::reset_runtime();
    global.difficulty = d;
    start_room(play_room());
    const auto* holder = eng::first<obj_DifficultyController>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->currentDifficulty, d);
  }
}

TEST_F(ControllerTest, FrameCountRunsWhilePaused) {
  start_room(play_room());
  // Pausing has to come after start_room, which resets the flag to 0.
  global.Paused = 1;
  step(7);
  EXPECT_EQ(controller().frameCount, 7);
}

class HealthPopupTest : public ControllerTest {
 protected:
  /// Texts of the health popups alive now.
  static std::vector<std::string> popups() {
    // Only popups tagged "health" are collected, so other floating text in the room cannot disturb
    // the comparisons.
    std::vector<std::string> texts;
    eng::each<obj_TextEmitter>([&](obj_TextEmitter& t) {
      if (t.resource == "health") texts.push_back(t.text);
    });
    return texts;
  }
};

// Health falls from 100 to 92.5 and then to 90 within one alarm period. The alarm compares with
// the last health it saw, so one popup reads -10 instead of two reading -7.50 and -2.50.
TEST_F(HealthPopupTest, TwoHitsInOneHalfSecondShowTheirSum) {
  start_room(play_room({at("obj_Player", 500, 400)}));
  step(3);
  global.Health = 92.5;
  step(3);
  global.Health = 90;
  // 3 + 3 + 9 steps make the 15 that alarm 3 starts with. Changing any of the three counts moves
  // the check off the step on which the popup appears.
  step(9);  // alarm 3 fires on the 15th step
  ASSERT_EQ(popups(), std::vector<std::string>{"-10"});
  const obj_TextEmitter* popup = eng::first<obj_TextEmitter>();
  EXPECT_EQ(popup->color, 255);
  EXPECT_EQ(controller().lastHealth, 90);
  // The alarm rearms itself in the same event, so the next half second is measured from 90.
  EXPECT_EQ(controller().alarm[3], 15);
}

// 100 - 97.5 is 2.5, which is padded to two decimals, while the whole loss in the test above
// prints without any.
TEST_F(HealthPopupTest, FractionalLossReadsWithTwoDecimals) {
  start_room(play_room({at("obj_Player", 500, 400)}));
  global.Health = 97.5;
  step(15);
  EXPECT_EQ(popups(), std::vector<std::string>{"-2.50"});
}

TEST_F(HealthPopupTest, GainsAndAMissingCommanderShowNothing) {
  start_room(play_room());
  global.Health = 80;
  step(15);
  EXPECT_TRUE(popups().empty());
  // The remembered health follows even when no popup is shown. Otherwise the drop from 100 to 80
  // would be counted again in the next period.
  EXPECT_EQ(controller().lastHealth, 80);
  global.Health = 95;
  step(15);
  EXPECT_TRUE(popups().empty());
  EXPECT_EQ(controller().lastHealth, 95);
}

}  // namespace
}  // namespace game
