// The hidden-spikes record: a trap comes back with its health and texts, and sprung or armed as
// it was saved.
#include <string>

#include "defences/hidden_spikes.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/runtime.h"
#include "save/building_record_test_support.h"

namespace game::test {
namespace {

using HiddenSpikesRecordTest = BuildingRecordTest;

// Makes traps, sends them through a save and a load, and checks that the sprung state, frame and
// health return. One test reads the values back, one steps the game with an enemy on the loaded
// trap to see whether it still does harm, and one loads a file that lacks the trap's own keys.
obj_HiddenSpikes& spikes(double x, double y) {
  return *eng::as<obj_HiddenSpikes>(eng::instance_create<obj_HiddenSpikes>(x, y));
}

// The enemy is put at the trap's own position with 100 health, so the damage can be read straight
// from what is left.
obj_GenericEnemy& enemy_on(const eng::Instance& trap) {
  auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(trap.x, trap.y));
  e.sprite_index = eng::asset_get_index("spr_Wall");
  e.hp = 100;
  return e;
}

// A sprung trap, an armed one that was hurt, and one with the common record's values.
TEST_F(HiddenSpikesRecordTest, TrapsComeBackSprungOrArmedAsSaved) {
  const eng::IniFile saved = round_trip("obj_HiddenSpikes", [] {
    auto& sprung = spikes(256, 256);
    sprung.isSprung = 1;
    sprung.image_index = 1;
    spikes(512, 256).hp = 20;
    set_common(spikes(768, 256));
  });
  // The default of -1 is neither sprung nor armed, so a key the writer left out would fail here.
  EXPECT_EQ(saved.read_real("obj_HiddenSpikes", "isSprung0", -1), 1);
  EXPECT_EQ(saved.read_real("obj_HiddenSpikes", "image_index0", -1), 1);
  const std::vector<obj_HiddenSpikes*> traps = all_of<obj_HiddenSpikes>();
  ASSERT_EQ(traps.size(), 3u);
  EXPECT_EQ(traps[0]->isSprung, 1);
  EXPECT_EQ(traps[0]->image_index, 1);
  EXPECT_EQ(traps[1]->hp, 20) << "not the 50 of a new trap";
  EXPECT_EQ(traps[1]->isSprung, 0);
}

TEST_F(HiddenSpikesRecordTest, ASprungTrapHurtsNoOneAfterALoadAndAnArmedOneSprings) {
  for (const double sprung : {1.0, 0.0}) {
    SCOPED_TRACE(sprung);
    start_room(play_room());
    auto& trap = spikes(256, 256);
    trap.isSprung = sprung;
    // The frame goes with the state: 1 for a sprung trap, 0 for an armed one.
    trap.image_index = sprung;
    const eng::IniFile saved = save_kinds({"obj_HiddenSpikes"});
    fresh();
    start_room(play_room());
    load_kinds(saved, {"obj_HiddenSpikes"});
    auto& back = the<obj_HiddenSpikes>();
    back.hp = 1000;  // an enemy standing on it wears it down
    const obj_GenericEnemy& e = enemy_on(back);
    step(8);
    // The armed trap takes 20 from the enemy's 100 within the eight steps, and the sprung one
    // takes nothing. Both passes end with the trap sprung on frame 1.
    EXPECT_EQ(e.hp, sprung ? 100 : 80);
    EXPECT_EQ(back.isSprung, 1);
    EXPECT_EQ(back.image_index, 1);
    fresh();
  }
}

TEST_F(HiddenSpikesRecordTest, ATrapReadWithoutItsFrameOrSpringIsArmed) {
  start_room(play_room());
  load_kinds(eng::IniFile::parse("[obj_HiddenSpikes]\ncount=1\nx0=256\ny0=256\nhp0=30\n"
                                 "level0=1\nstartHealth0=50\n"),
             {"obj_HiddenSpikes"});
  // With image_index0 and isSprung0 missing, both read as 0. The health is the file's 30, not its
  // startHealth of 50.
  const obj_HiddenSpikes& trap = the<obj_HiddenSpikes>();
  EXPECT_EQ(trap.isSprung, 0);
  EXPECT_EQ(trap.image_index, 0);
  EXPECT_EQ(trap.title, "Hidden Spikes");
  EXPECT_EQ(trap.hp, 30);
}

}  // namespace
}  // namespace game::test
