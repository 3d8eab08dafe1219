// The farm record: a farm comes back with its health, its crop's stage, whether it grows back
// after a reap and the time to its next stage; its food bank is always full again.
#include <string>

#include "economy/farm.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "save/building_record_test_support.h"

namespace game::test {
namespace {

using FarmRecordTest = BuildingRecordTest;

// One farm's section written by hand. The caller ends each key with the farm's number, 0, so the
// farm's alarm0 is the key alarm00.
eng::IniFile farm_file(const std::string& keys) {
  return eng::IniFile::parse("[obj_Farm]\ncount=1\n" + keys);
}

TEST_F(FarmRecordTest, AFarmComesBackWithItsHealthStageAndTimer) {
  round_trip("obj_Farm", [] {
    auto& growing = *eng::as<obj_Farm>(eng::instance_create<obj_Farm>(256, 256));
    growing.level = 2;
    growing.startHealth = 5;
    growing.hp = 3;
    growing.image_index = 2;
    growing.isThresked = 1;
    growing.alarm[0] = 1200;
    // A second farm, left as its Create makes it, so the values set above must come back on the
    // right one of two.
    eng::instance_create<obj_Farm>(512, 256);
  });
  const obj_Farm& back = the<obj_Farm>();
  EXPECT_EQ(back.hp, 3);
  EXPECT_EQ(back.image_index, 2);
  EXPECT_EQ(back.isThresked, 1);
  EXPECT_EQ(back.alarm[0], 1200);
}

TEST_F(FarmRecordTest, ARipeFarmComesBackRipeWithAFullFoodBank) {
  start_room(play_room());
  auto& ripe = *eng::as<obj_Farm>(eng::instance_create<obj_Farm>(256, 256));
  ripe.image_index = 4;
  ripe.isThresked = 0;
  ripe.alarm[0] = -1;
  // The record has no row for the food bank, so the 60 is not kept and the loaded farm has a new
  // farm's 150.
  ripe.foodBank = 60;
  const eng::IniFile saved = save_kinds({"obj_Farm"});
  fresh();
  start_room(play_room());
  load_kinds(saved, {"obj_Farm"});
  const obj_Farm& back = the<obj_Farm>();
  EXPECT_EQ(back.image_index, 4);
  EXPECT_EQ(back.alarm[0], -1);
  EXPECT_EQ(back.foodBank, 150);
  EXPECT_EQ(back.isThresked, 0);
}

// Reaped bare 600 steps before the save: 1200 of its 1800 fallow steps are left.
TEST_F(FarmRecordTest, AFarmGrowingBackReachesItsNextStageWhenItsSavedTimeRunsOut) {
  start_room(play_room());
  load_kinds(farm_file("x0=256\ny0=256\nhp0=1\nlevel0=1\nstartHealth0=1\n"
                       "imageIndex0=0\nisThresked0=1\nalarm00=1200\n"),
             {"obj_Farm"});
  const obj_Farm& farm = the<obj_Farm>();
  EXPECT_EQ(farm.alarm[0], 1200);
  // The timer loses one a step: after 1199 steps one is left and the stage is still 0. The next
  // step ends it, moves the crop to stage 1 and starts a full growRate.
  step(1199);
  EXPECT_EQ(farm.image_index, 0);
  step();
  EXPECT_EQ(farm.image_index, 1);
  EXPECT_EQ(farm.alarm[0], farm.growRate);
  EXPECT_EQ(farm.growRate, eng::room_speed * 60);
}

TEST_F(FarmRecordTest, ASavedTimerOutlastsTheInstantFarmSwitch) {
  start_room(play_room());
  // Set before the farm is made, since its Create picks growRate by this switch: five seconds when
  // on, sixty when off.
  global.instantFarm = 1;
  auto& fast = *eng::as<obj_Farm>(eng::instance_create<obj_Farm>(256, 256));
  ASSERT_EQ(fast.growRate, eng::room_speed * 5);
  fast.alarm[0] = 100;
  const eng::IniFile saved = save_kinds({"obj_Farm"});
  fresh();
  start_room(play_room());
  global.instantFarm = 0;
  load_kinds(saved, {"obj_Farm"});
  // The 100 comes from the file, while growRate has no row and follows the switch as it stands at
  // the load.
  EXPECT_EQ(the<obj_Farm>().alarm[0], 100);
  EXPECT_EQ(the<obj_Farm>().growRate, eng::room_speed * 60);
}

TEST_F(FarmRecordTest, AFarmOffTheGridIsSnappedAndOneWithoutHealthFalls) {
  start_room(play_room({at("obj_Farm", 640, 640)}));
  // hp0 and imageIndex0 are left out and read as 0. The place 70, 100 comes back as 64, 96, both
  // multiples of 32.
  load_kinds(farm_file("x0=70\ny0=100\nlevel0=1\nstartHealth0=1\n"), {"obj_Farm"});
  ASSERT_EQ(all_of<obj_Farm>().size(), 1u) << "the placed farm went";
  EXPECT_EQ(the<obj_Farm>().x, 64);
  EXPECT_EQ(the<obj_Farm>().y, 96);
  EXPECT_EQ(the<obj_Farm>().image_index, 0);
  step();
  EXPECT_EQ(all_of<obj_Farm>().size(), 0u) << "no hp: it falls in its first step";
}

}  // namespace
}  // namespace game::test
