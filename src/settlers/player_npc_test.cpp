// The settler parent: population, the walk out, its two states, upkeep and what it leaves behind.
#include "settlers/player_npc.h"
#include "settlers/trades.h"

#include <cmath>

#include "economy/hubs.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/motion.h"
#include "game/globals.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "player/area_effects.h"
#include "render/puddles.h"
#include "settlers/homes.h"
#include "settlers/settler_test_support.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Runs settlers in a simulated room: a test starts the room, lets a number of steps pass and reads
// the unit's fields and the instances left. How a unit enters matters. One from make_settler()
// appears in a running room and has to walk out first, while one listed in start_commander() is
// there at room start and stands live where it was put. The decal tests use puddle_layers() to
// begin from a known number of layers and no blood.
class PlayerNPCTest : public SettlerTest {
 protected:
  static int decals() { return eng::instance_number(eng::object_index_of<obj_PUDDLE>()); }
  /// Leaves `layers` puddle layers in the room and no decal.
  static void puddle_layers(int layers) {
    eng::each<obj_PuddleController>([](obj_PuddleController& p) { p.instance_destroy(); });
    eng::each<obj_PUDDLE>([](obj_PUDDLE& d) { d.instance_destroy(); });
    for (int n = 0; n < layers; ++n) eng::instance_create<obj_PuddleController>(0, 0);
  }
};

TEST_F(PlayerNPCTest, ANewSettlerCountsInWalksSixtyEightPixelsDownAndOnlyThenGoesLookingForAHome) {
  start_commander(kX - 200, kY);
  // Read once the room is running, so the comparison below measures the settler's own share alone.
  const double population = stock("population");
  obj_PlayerNPC& s = make_settler();
  EXPECT_EQ(stock("population"), population + 1);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCWalkout>());
  EXPECT_EQ(eng::as<obj_State>(s.stateAny)->object_index, kind<obj_StatePlayerNPCAnyState>());
  EXPECT_EQ(eng::as<obj_State>(s.state)->master, s.id);
  EXPECT_EQ(eng::as<obj_State>(s.stateAny)->master, s.id);
  EXPECT_EQ(s.xpToLevel, 750);
  // Three seconds at 30 steps a second.
  EXPECT_EQ(s.gatherTime, 90);
  // 68 pixels at 2 a step: 34 steps on the path.
  step(33);
  // After 33 steps it has covered at most 66 of the 68 pixels, so the walk cannot have ended.
  EXPECT_EQ(s.live, 0);
  EXPECT_LT(s.y, kY + 68);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCWalkout>());
  step(2);
  EXPECT_EQ(s.live, 1);
  EXPECT_EQ(s.x, kX);
  EXPECT_EQ(s.y, kY + 68);
  step(2);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCLookForHome>());
  step(30);
  EXPECT_EQ(s.y, kY + 68);  // it stays where the walk ended
}

TEST_F(PlayerNPCTest, ASettlerStandingWhenTheRoomStartsIsLiveAtOnceWithoutWalking) {
  start_commander(kX - 200, kY, {at("obj_Miner", kX, kY)});
  auto& s = the<obj_Miner>();
  EXPECT_EQ(s.live, 1);
  step(40);
  EXPECT_EQ(s.y, kY);
}

TEST_F(PlayerNPCTest, SoldiersHeroesAndTheScientistCountInButHaveNoStates) {
  start_commander(kX - 200, kY);
  const double population = stock("population");
  for (eng::InstanceId id : {eng::instance_create<obj_PlayerSoldier>(kX, kY),
                             eng::instance_create<obj_HeroParent>(kX, kY),
                             eng::instance_create<obj_Scientist>(kX, kY)}) {
    const auto& u = *eng::as<obj_PlayerNPC>(id);
    EXPECT_EQ(u.state, eng::noone);
    EXPECT_EQ(u.stateAny, eng::noone);
  }
  EXPECT_EQ(stock("population"), population + 3);
  step(3);
  // Empty ids alone would not show that the state instances made by the parent's create are gone
  // too.
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_State>()));
}

TEST_F(PlayerNPCTest, DestroyingASettlerLeavesItsHubAndLeavesNothingBehind) {
  start_commander(kX - 200, kY, {at("obj_LumberCamp", kX + 200, kY)});
  auto& hub = the<obj_LumberCamp>();
  obj_PlayerNPC& s = make_settler();
  ASSERT_EQ(scr_add_worker_to_hub(hub.id, s.id), 1);
  // The ids are copied now because the settler's fields must not be read once it is destroyed.
  const auto state = s.state, watcher = s.stateAny, health = s.healthBar, box = s.infoBox;
  const auto walkout = s.walkoutPath;
  const auto list = s.commandSoundsList;
  const auto emitter = s.audioEmitter;
  // A route is planted by hand so that free_routes() has one to free; the settler has taken no
  // step in which to plan its own.
  s.path = eng::path_add();
  const auto path = s.path;
  eng::instance_destroy(s.id);
  EXPECT_EQ(eng::ds_list_size(hub.workerList), 0);
  for (eng::InstanceId gone : {state, watcher, health, box})
    EXPECT_FALSE(eng::instance_exists(gone));
  EXPECT_FALSE(eng::path_exists(walkout));
  EXPECT_FALSE(eng::path_exists(path));
  EXPECT_FALSE(eng::ds_exists(list, eng::ds_type_list));
  EXPECT_FALSE(eng::audio_emitter_exists(emitter));
}

TEST_F(PlayerNPCTest, ItsOwnInfoBoxReplacesTheStructuresAndTheHealthBarShowsWhileTheMouseIsOver) {
  start_commander(kX - 200, kY, {at("obj_Miner", kX, kY)});
  auto& s = the<obj_Miner>();
  // Two boxes are made during creation, so a count of one shows that the first was destroyed.
  EXPECT_EQ(all_of<obj_SelectedInfoBox>().size(), 1u);
  EXPECT_EQ(eng::as<obj_SelectedInfoBox>(s.infoBox)->master, s.id);
  auto& bar = *eng::as<obj_HealthBar>(s.healthBar);
  EXPECT_EQ(bar.master, s.id);
  EXPECT_FALSE(bar.visible);
  point_at(s.id);
  step();
  EXPECT_TRUE(bar.visible);
  point_room(kX + 300, kY + 300);
  step();
  EXPECT_FALSE(bar.visible);
}

TEST_F(PlayerNPCTest, TheWalkAnimationStopsAtTheFirstPositionNoteAfterTheSettlerStops) {
  start_commander(kX - 200, kY);
  obj_PlayerNPC& s = make_settler();
  // step() sets the animation speed only while the walk sprite is shown.
  s.sprite_index = s.spriteWalk;
  step(10);
  EXPECT_EQ(s.image_speed, 0.5);
  until_live(s);
  step();
  EXPECT_EQ(s.image_speed, 0);  // the path's end noted the position
  // Moving it by hand puts it 5 pixels from the noted position, which is all step() looks at.
  s.x += 5;
  step();
  EXPECT_EQ(s.image_speed, 0.5);
  // Notes come 30 steps apart, so 31 steps include one wherever the alarm stood.
  step(31);  // the next note, a second later
  EXPECT_EQ(s.image_speed, 0);
  // While paused the speed is left as it stands.
  s.x += 5;
  // Away from its note again, it would go back to 0.5 here if step() ignored the pause.
  global.Paused = 1;
  step();
  EXPECT_EQ(s.image_speed, 0);
}

TEST_F(PlayerNPCTest, ADemonTowerPulseHurtsInStepsOfFifteenAndNotWhilePaused) {
  start_commander(kX - 200, kY, {at("obj_Miner", kX, kY)});
  auto& s = the<obj_Miner>();
  // Enough health to outlast the test: 42 hits of 15 take only 630.
  s.startHealth = s.hp = 10000;
  auto& pulse = *eng::as<obj_TowerPulseEnemy>(eng::instance_create<obj_TowerPulseEnemy>(kX, kY));
  // With the same sprite at the same place, the two overlap and the collision handler runs.
  pulse.sprite_index = s.sprite_index;
  pulse.alarm[0] = -1;  // held past its three steps
  global.Paused = 1;
  step(40);
  EXPECT_EQ(s.hp, 10000);
  global.Paused = 0;
  // 42 steps at 15 chances in 21 average 30 hits, or 450 hp. The bounds below accept 22 to 41
  // hits, which leaves 9670 down to 9385 hp.
  step(42);
  EXPECT_LT(s.hp, 10000 - 15 * 21);  // a chance of 15 in 21 each step
  EXPECT_GT(s.hp, 10000 - 15 * 42);
  EXPECT_EQ(std::fmod(10000 - s.hp, 15), 0);
}

TEST_F(PlayerNPCTest, AWoundBleedsWithoutAPuddleLayerButADeathOnlyOntoEachLayer) {
  start_commander(kX - 200, kY);
  obj_PlayerNPC& wounded = make_settler();
  wounded.number = 0;  // one decal a spatter
  // This step copies hp into lastHealth, which starts at 0. Without it the wound below would not
  // be seen as a drop.
  step();
  puddle_layers(0);
  wounded.hp -= 10;
  step();
  EXPECT_EQ(decals(), 1) << "made with no layer to stamp it, so it stays";
  wounded.instance_destroy();
  EXPECT_EQ(decals(), 1) << "no death spatter without a layer";

  obj_PlayerNPC& dying = make_settler();
  dying.number = 0;
  // This also clears the decal left by the first settler, so the count below holds only the new
  // spatters.
  puddle_layers(2);
  dying.instance_destroy();
  EXPECT_EQ(decals(), 2) << "one spatter on each layer";
}

}  // namespace
}  // namespace game::test
