// The settler state machine: ticks from the states' own alarms, the change of state and the
// watcher's rules in their order.
#include "settlers/states.h"

#include <algorithm>
#include <string>

#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "game/controller.h"
#include "settlers/homes.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

class StatesTest : public SettlerTest {
 protected:
  /// A live settler of the room that has a home, or not.
  static obj_PlayerNPC& live_settler(bool with_home) {
    obj_PlayerNPC& s = make_settler();
    until_live(s);
    s.hasHome = with_home ? 1 : 0;
    // A home that stands, far off, or seeking work would first go looking for one.
    if (with_home) s.home = eng::instance_create<obj_MiningCamp>(kX + 600, kY + 600);
    return s;
  }
  /// A data-driven enemy with a 32-pixel mask whose left edge is at `left`, its middle level
  /// with `y`.
  static obj_GenericEnemy& enemy_at(double left, double y) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(left, y));
    e.sprite_index = eng::asset_get_index("spr_MinerWalk01");
    e.x += left - e.bbox_left();
    e.y += y - (e.bbox_top() + e.bbox_bottom() + 1) / 2;
    return e;
  }
};

TEST_F(StatesTest, AStateEntersOneStepAndTicksTwoStepsAfterItsCreationThenByItsRefreshTime) {
  start_commander(kX, kY);
  const struct {
    eng::ObjectIndex kind;
    double every;
  } cases[] = {
      {kind<obj_StatePlayerNPCWalkout>(), 1},      {kind<obj_StatePlayerNPCAnyState>(), 6},
      {kind<obj_StatePlayerNPCLookForHome>(), 30}, {kind<obj_StatePlayerNPCSeekResource>(), 15},
      {kind<obj_StatePlayerNPCGoToResource>(), 1}, {kind<obj_StatePlayerNPCGather>(), 1},
      {kind<obj_StatePlayerNPCReturnHome>(), 8},   {kind<obj_StatePlayerNPCRunAway>(), 1},
      {kind<obj_StatePlayerNPCGoToGarrison>(), 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(eng::object_get_name(c.kind));
    auto& st = *eng::as<obj_State>(eng::instance_create(0, 0, c.kind));
    EXPECT_EQ(st.alarm[1], 1);
    EXPECT_EQ(st.alarm[0], 2);
    EXPECT_EQ(st.master, eng::noone);
    st.master = me().id;  // any live instance keeps it going
    step(2);
    EXPECT_EQ(st.alarm[0], c.every);  // 7.5 steps round to 8
    eng::instance_destroy(st.id);
  }
}

TEST_F(StatesTest, AStateWhoseSettlerIsGoneDestroysItselfAtItsNextTick) {
  start_commander(kX, kY);
  capture_debug();
  auto& st = *eng::as<obj_State>(eng::instance_create<obj_StatePlayerNPCLookForHome>(0, 0));
  const eng::InstanceId id = st.id;
  st.master = make_settler().id;
  step(2);
  ASSERT_TRUE(eng::instance_exists(id));
  // The settler's own Destroy takes only its own states.
  eng::instance_destroy(st.master);
  step(29);
  EXPECT_TRUE(eng::instance_exists(id));
  step(1);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(std::count(debug_lines.begin(), debug_lines.end(),
                       "Destroying state because master does not exist"),
            1);
}

TEST_F(StatesTest, AChangeOfStateInstallsTheNewOneAndDestroysTheOldAndTheCaller) {
  start_commander(kX, kY);
  obj_PlayerNPC& s = make_settler();
  const eng::InstanceId old = s.state;
  const eng::InstanceId caller = eng::instance_create<obj_StatePlayerNPCGather>(0, 0);
  const eng::InstanceId fresh = eng::instance_create<obj_StatePlayerNPCSeekResource>(0, 0);
  scr_change_state(s.id, caller, fresh);
  EXPECT_EQ(s.state, fresh);
  EXPECT_EQ(eng::as<obj_State>(fresh)->master, s.id);
  EXPECT_FALSE(eng::instance_exists(old));
  EXPECT_FALSE(eng::instance_exists(caller));
  EXPECT_TRUE(eng::instance_exists(s.stateAny));
  // The caller may be the old state itself; it is destroyed once.
  const eng::InstanceId next = eng::instance_create<obj_StatePlayerNPCGather>(0, 0);
  scr_change_state(s.id, fresh, next);
  EXPECT_FALSE(eng::instance_exists(fresh));
  EXPECT_EQ(s.state, next);
}

TEST_F(StatesTest, TheWatcherLeavesANewSettlerAloneUntilItHasWalkedOut) {
  start_commander(kX - 300, kY);
  controller().garrisonNPCs = 1;
  obj_PlayerNPC& s = make_settler();
  enemy_at(s.x + 40, s.y + 16);
  s.hp = 0;
  step(30);
  EXPECT_EQ(s.live, 0);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCWalkout>());
}

TEST_F(StatesTest, TheWatcherTakesTheFirstRuleThatHoldsAndIsNotTheCurrentState) {
  struct Case {
    const char* what;
    bool dead, garrison;
    double enemy;  // pixels right of (x + 16, y + 16) to the enemy's mask, 0 for none
    bool homeless;
    eng::ObjectIndex current;  // -1: as it stands (looking for a home)
    eng::ObjectIndex expected;
  };
  const eng::ObjectIndex seek = kind<obj_StatePlayerNPCSeekResource>(),
                         garrison = kind<obj_StatePlayerNPCGoToGarrison>(),
                         run = kind<obj_StatePlayerNPCRunAway>(),
                         home = kind<obj_StatePlayerNPCLookForHome>();
  // A fleeing settler steps away, so the runs start nearer than the edge of the circle.
  const Case cases[] = {
      {"dead before all", true, true, 119, true, garrison, kind<obj_StatePlayerNPCDying>()},
      {"garrison before enemies", false, true, 119, false, seek, garrison},
      {"in the garrison an enemy still scares", false, true, 119, false, garrison, run},
      {"in the garrison with a home", false, true, 0, false, garrison, garrison},
      {"in the garrison without a home", false, true, 0, true, garrison, home},
      {"an enemy near", false, false, 119, false, seek, run},
      {"an enemy far", false, false, 121, false, seek, seek},
      {"running without a home", false, false, 60, true, run, home},
      {"homeless", false, false, 0, true, seek, home},
      {"working with a home", false, false, 0, false, seek, seek},
  };
  start_commander(kX - 300, kY);
  // A town hall far off keeps the garrison state going.
  eng::instance_create(kX + 400, kY + 400, eng::objects().find("obj_TownHall"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::with(eng::object_index_of<obj_GenericEnemy>(),
              [](eng::Instance& e) { e.instance_destroy(); });
    controller().garrisonNPCs = 0;
    obj_PlayerNPC& s = live_settler(!c.homeless);
    scr_change_state(s.id, eng::noone, eng::instance_create(0, 0, c.current));
    controller().garrisonNPCs = c.garrison ? 1 : 0;
    // The mask's left edge 119 pixels right of (x + 16, y + 16) touches the circle; 121 does not.
    if (c.enemy > 0) enemy_at(s.x + 16 + c.enemy, s.y + 16);
    if (c.dead) s.hp = 0;
    // One watcher tick; a dying settler is gone soon after its change.
    for (int i = 0; i < 6 && state_of(s) == c.current; ++i) step();
    EXPECT_EQ(state_of(s), c.expected);
  }
}

TEST_F(StatesTest, TheDyingStateTakesTheSettlerOutOfThePopulation) {
  start_commander(kX - 300, kY);
  obj_PlayerNPC& s = live_settler(true);
  const eng::InstanceId id = s.id;
  const double population = stock("population");
  s.hp = 0;
  step(6 + 2 + 8);
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(stock("population"), population - 1);
  step(10);
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_State>()));
}

}  // namespace
}  // namespace game::test
