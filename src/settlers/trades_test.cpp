// The trades: what each is set up with, its two looks, its speed each step, and the work effects
// of the miner and the lumberjack.
#include "settlers/trades.h"

#include <set>
#include <string>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "settlers/settler_test_support.h"
#include "world/trees.h"

namespace game::test {
namespace {

// Creates trades by object name, as the game's object table knows them, and checks the results of
// their create and step. The first test compares each trade's fields with a table, the second
// watches moveSpeed across running and paused steps, and the third sets up the working state by
// hand to catch the chips and sounds of one stroke. All start a commander first and use the shared
// fixture's room and stepping.
class TradesTest : public SettlerTest {
 protected:
  static obj_PlayerNPC& make(const std::string& trade, double x = kX, double y = kY) {
    return *eng::as<obj_PlayerNPC>(eng::instance_create(x, y, eng::objects().find(trade)));
  }
  static std::string sprite(eng::AssetIndex s) { return eng::sprite_get_name(s); }
};

TEST_F(TradesTest, EachTradeCarriesItsResourceLivesInItsHubAndWorksAtItsRange) {
  struct Case {
    const char *trade, *title, *desc, *res, *home;
    // The steps expected in gatherTime: 7.5 is 30 steps a second over the builder's 4 strokes, and
    // 90 is the parent's value, kept by trades that set no rate.
    double range, strokeSteps, depth;
    const char* name;  // its sprites' stem
    const char* work;
  };
  const Case cases[] = {
      {"obj_Fisherman", "Fisher", "Collects fish", "food", "obj_Wharf", 48, 90, 100, "Fisherman",
       "Cast"},
      {"obj_Farmer", "Farmer", "Collects crops from farms", "food", "obj_Granary", 64, 90, 150,
       "Farmer", "Gather"},
      {"obj_Builder", "Builder", "Builds and repairs structures", "wood", "obj_Workshop", 32, 7.5,
       150, "Builder", "Build"},
      {"obj_Miner", "Miner", "Mines through stone, collecting gold along the way", "gold",
       "obj_MiningCamp", 32, 90, 150, "Miner", "Cut"},
      {"obj_Lumberjack", "Lumberjack", "Cuts down trees", "wood", "obj_LumberCamp", 16, 90, 150,
       "Lumberjack", "Cut"},
  };
  start_commander(kX - 300, kY);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trade);
    std::set<std::string> looks;
    // The look is drawn at random, so one settler proves little. With even odds, 24 of them all
    // share one look about once in 8 million runs.
    for (int i = 0; i < 24; ++i) {
      obj_PlayerNPC& s = make(c.trade);
      EXPECT_EQ(s.title, c.title);
      EXPECT_EQ(s.desc, c.desc);
      EXPECT_EQ(s.resType, c.res);
      EXPECT_EQ(s.homeObjectIndex, eng::objects().find(c.home));
      EXPECT_EQ(s.gatheringRange, c.range);
      EXPECT_EQ(s.gatherTime, c.strokeSteps);
      EXPECT_EQ(s.depth, c.depth);
      EXPECT_EQ(eng::as<obj_SelectedInfoBox>(s.infoBox)->spriteCentered, 1);
      // Walking, working and dying sprites all come from one look.
      const std::string walk = sprite(s.spriteWalk);
      // The last two characters, 01 or 02, name the look, and the other two sprites are then
      // expected to end the same way.
      const std::string look = walk.substr(walk.size() - 2);
      EXPECT_EQ(walk, "spr_" + std::string(c.name) + "Walk" + look);
      EXPECT_EQ(sprite(s.spriteGather), "spr_" + std::string(c.name) + c.work + look);
      EXPECT_EQ(sprite(s.spriteDie), "spr_" + std::string(c.name) + "Die" + look);
      looks.insert(look);
      eng::instance_destroy(s.id);
    }
    EXPECT_EQ(looks, (std::set<std::string>{"01", "02"}));
  }
}

TEST_F(TradesTest, EveryStepResetsTheSpeedUnlessTheGameIsPaused) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& farmer = make("obj_Farmer");
  obj_PlayerNPC& miner = make("obj_Miner", kX + 100);
  farmer.startSpeed = miner.startSpeed = 2.5;
  // Neither reset gives 0.25, so a step that failed to set the speed would show.
  farmer.moveSpeed = miner.moveSpeed = 0.25;
  step();
  EXPECT_EQ(farmer.moveSpeed, 2);  // a farmer keeps to 2 whatever its start speed
  EXPECT_EQ(miner.moveSpeed, 2.5);
  global.Paused = 1;
  farmer.moveSpeed = 0.25;
  step();
  EXPECT_EQ(farmer.moveSpeed, 0.25);
}

TEST_F(TradesTest, MinersAndLumberjacksThrowChipsWhenTheToolLandsAndSoundOnlyNearTheCommander) {
  struct Case {
    const char* trade;
    double commander_x;  // the commander's distance decides the sound
    bool heard;
  };
  // Tools are heard within 320 pixels, so 200 lies inside and 400 outside.
  const Case cases[] = {{"obj_Miner", kX - 200, true},
                        {"obj_Miner", kX - 400, false},
                        {"obj_Lumberjack", kX - 200, true},
                        {"obj_Lumberjack", kX - 400, false}};
  // A lumberjack at (kX, kY) aims 32 pixels into the tree, at (kX + 72, kY), which is level with
  // it. The miner can use the same tree, as its effects need only a target with a position.
  start_commander(kX - 200, kY, {at("obj_TreeGrassland002", kX + 40, kY - 32)});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trade) + (c.heard ? " near" : " far"));
    me().x = c.commander_x;
    obj_PlayerNPC& s = make(c.trade);
    step();
    s.drop_states();
    s.path_end();
    s.target = the<obj_TreeParent>().id;
    s.gathering = 1;
    s.sprite_index = s.spriteGather;
    // With the animation stopped, the frames set by hand stay put, so frame 5 and then frame 6 are
    // what the steps see.
    s.image_speed = 0;
    s.image_index = 5;
    // Silences the case before, so a sound found playing below was started by this one.
    eng::audio_stop_all();
    global.P_System = eng::part_system_create();  // the chips alone
    eng::part_particles_clear(global.P_System);
    step();
    EXPECT_EQ(eng::part_particles_count(global.P_System), 0);
    s.image_index = 6;
    step();
    EXPECT_EQ(eng::part_particles_count(global.P_System), 20);
    // Each trade picks its sound at random, so the check accepts whichever one is playing.
    const bool any = playing("sfx_Mining001") || playing("sfx_Mining002") ||
                     playing("sfx_Mining003") || playing("sfx_AxeChop1") || playing("sfx_AxeChop2");
    EXPECT_EQ(any, c.heard);
    // It faces the target it works.
    EXPECT_NE(s.image_angle, 270);
    // A worker left behind would stay on frame 6 and throw chips into the next case, whose count
    // at frame 5 must be 0.
    eng::instance_destroy(s.id);
  }
}

}  // namespace
}  // namespace game::test
