// Revealing, activating and completing objectives from outside their judgement: by id, by a
// placed trigger the commander walks into, by place in the list, and the list's toggle command.
#include "missions/objective_activation.h"

#include "dialogue/dialog_controller.h"
#include "engine/input.h"
#include "engine/world_state.h"
#include "menus/commands/game_gui.h"
#include "mission_scripting/trigger.h"
#include "missions/mission_test_support.h"
#include "missions/objective_list.h"

namespace game::test {
namespace {

// Checks the calls that reveal, activate and complete objectives, mostly on objectives the tests
// make by hand in a started play room. `hidden` makes an objective that is concealed and inactive
// but in no list, which is enough for revealing by id. Tests that go by place must add their
// objectives to `objList` themselves. `queued_lines` reads the dialog controller's queue, so
// results are compared with a count taken earlier.
class ObjectiveActivationTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    start_mission();
    step();  // the room without a script is won; its objectives are now the test's own
  }
  static obj_ObjectiveUnit& hidden(double objectiveId) {
    auto& o = objective(kObjEndless);
    o.objectiveId = objectiveId;
    o.isHidden = 1;
    o.active = 0;
    return o;
  }
  static int queued_lines() {
    return eng::ds_queue_size(eng::first<obj_DialogController>()->queue);
  }
};

TEST_F(ObjectiveActivationTest, AnIdRevealsEveryObjectiveThatCarriesItAndNoOther) {
  auto& first = hidden(5);
  // Only `isHidden` is checked for the bonus objective below, since `create` leaves `active` at 1
  // and this test does not clear it.
  auto& bonus = objective<obj_ObjectiveUnitOptional>(kObjEndless);
  bonus.objectiveId = 5;
  bonus.isHidden = 1;
  auto& other = hidden(6);
  EXPECT_EQ(scr_unhide_hidden_objective(5), 0);
  EXPECT_EQ(first.isHidden, 0);
  EXPECT_EQ(first.active, 1);
  EXPECT_EQ(bonus.isHidden, 0);
  EXPECT_EQ(other.isHidden, 1);
  EXPECT_EQ(other.active, 0);
  // An unmatched id must return 0 like a matched one, so the return value does not tell whether
  // anything was revealed.
  EXPECT_EQ(scr_unhide_hidden_objective(99), 0) << "no objective with the id is no error";
}

TEST_F(ObjectiveActivationTest, RevealingACompleteObjectiveChangesNothingInTheList) {
  auto& done = hidden(2);
  done.type = kObjSurviveDays;
  // Zero days are already survived, so the direct judgement below completes the objective without
  // waiting for its alarm.
  done.minDay = 0;
  scr_update_objective(done);
  ASSERT_TRUE(complete(done));
  panel().inc = 31;
  const auto lines = [&] {
    // The drawing position is put back before each call, so both results start from the same place
    // and can be compared as a whole.
    panel().xx = 10;
    panel().yy = 10;
    std::vector<std::pair<double, std::string>> out;
    for (const auto& l : scr_draw_objective(panel(), done)) out.emplace_back(l.frame, l.text);
    return out;
  };
  const auto before = lines();
  EXPECT_EQ(before.size(), 1u);
  scr_unhide_hidden_objective(2);
  // Revealing has set `isHidden` to 0 and `active` to 1 by now; the drawn frame and text must not
  // show it.
  EXPECT_EQ(lines(), before);
}

TEST_F(ObjectiveActivationTest, ATriggerTheCommanderWalksIntoRevealsItsObjectives) {
  eng::PlacedInstance trigger = at("obj_Trigger", 600, 600);
  trigger.fields = {{"type", std::string("enableObjective")}, {"objectiveIdToEnable", 3.0}};
  trigger.xscale = 4;
  // This starts a second room in place of the one from `SetUp`, so the objective is made only
  // afterwards. The commander begins 100 to the left of the trigger and walks right.
  start_mission("rm_GameTest", {at("obj_Player", 500, 616), trigger});
  auto& revealed = hidden(3);
  step(static_cast<int>(eng::room_speed));  // the trigger arms
  EXPECT_EQ(revealed.isHidden, 1);
  eng::window_input::key_down(eng::vk_right);
  // The loop ends when the trigger is gone or after 60 steps; the check after it tells the two
  // apart.
  for (int i = 0; i < 60 && eng::first<obj_Trigger>(); ++i) step();
  eng::window_input::key_up(eng::vk_right);
  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr) << "it acts once and goes";
  EXPECT_EQ(revealed.isHidden, 0);
  EXPECT_EQ(revealed.active, 1);
}

TEST_F(ObjectiveActivationTest, CompletingFromOutsideActivatesTheFollowUpAndQueuesItsLineOnce) {
  struct Case {
    const char* name;
    double completeMessage, objToActivate;
    int lines;                // queued
    bool second_activated;
  };
  // `first` takes place 0 and `second` place 1, so only `objToActivate` 1 reaches `second`. The
  // value -1 means no follow-up, while 7 and -3 do reach `scr_activate_objective` and must be
  // refused there.
  const Case cases[] = {
      {"only complete", 0, -1, 0, false},
      {"line and follow-up", 1, 1, 1, true},
      {"a follow-up past the list's end", 0, 7, 0, false},
      {"a follow-up before its start", 0, -3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the list gives the two objectives places 0 and 1 again in every case.
    eng::ds_list_clear(panel().objList);
    auto& first = objective(kObjEndless);
    auto& second = objective(kObjEndless);
    second.active = 0;
    eng::ds_list_add(panel().objList, static_cast<double>(first.id), static_cast<double>(second.id));
    first.completeMessage = c.completeMessage;
    first.objToActivate = c.objToActivate;
    first.mesTitle = "Kestermole:";
    first.mesDesc = "The pass is clear.";
    // Lines queued by earlier cases may still be waiting, so only the difference is judged.
    const int before = queued_lines();
    EXPECT_EQ(scr_complete_objective(first), 0);
    // The repeated call must not queue the line again: the second case expects 1 line, not 2.
    scr_complete_objective(first);
    EXPECT_TRUE(complete(first));
    // Activating the follow-up must not complete it as well.
    EXPECT_FALSE(complete(second));
    EXPECT_EQ(queued_lines() - before, c.lines);
    if (c.lines > 0) {
      // The tail is the line added last; the blank between title and text comes from
      // `queue_completion_line`.
      EXPECT_EQ(eng::ds_queue_tail(eng::first<obj_DialogController>()->queue).str(),
                "Kestermole: The pass is clear.");
    }
    EXPECT_EQ(second.active, c.second_activated ? 1 : 0);
    // The instances go at the end of each case, so none is left to be judged during the next.
    eng::instance_destroy(first.id);
    eng::instance_destroy(second.id);
  }
}

TEST_F(ObjectiveActivationTest, ActivatingByPlaceTouchesOnlyThatPlace) {
  auto& a = objective(kObjEndless);
  auto& b = objective(kObjEndless);
  a.active = b.active = 0;
  eng::ds_list_add(panel().objList, static_cast<double>(a.id), static_cast<double>(b.id));
  // With two entries, -1 lies before the list, 2 is one past its end and 0.5 falls between places.
  for (double outside : {-1.0, 2.0, 0.5}) scr_activate_objective(outside);
  EXPECT_EQ(a.active, 0);
  EXPECT_EQ(b.active, 0);
  scr_activate_objective(1);
  EXPECT_EQ(a.active, 0);
  EXPECT_EQ(b.active, 1);
}

TEST_F(ObjectiveActivationTest, TheToggleCommandLeavesThePanelAsItWas) {
  auto& o = objective(kObjEndless);
  eng::ds_list_add(panel().objList, static_cast<double>(o.id));
  // The hash is taken after the objective is listed, so the command alone could change it. Panel
  // and stage are also compared by themselves, which names the field if one of them moves.
  const std::uint64_t before = eng::world_hash();
  const double open = panel().panelOpen, stage = panel().stage;
  scr_gui_command("btnToggleObjectives", eng::noone);
  EXPECT_EQ(eng::world_hash(), before);
  EXPECT_EQ(panel().panelOpen, open);
  EXPECT_EQ(panel().stage, stage);
  EXPECT_EQ(eng::ds_list_size(panel().objList), 1);
}

}  // namespace
}  // namespace game::test
