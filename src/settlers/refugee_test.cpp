// Refugees: outside the population, walking to their gathering point, counted as saved or dead
// with the scout's lines, and the groups the roads' spawners send.
#include "settlers/refugee.h"

#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "hud/info_box.h"
#include "hud/message_log_test_support.h"
#include "missions/objective_panel.h"
#include "settlers/danger.h"
#include "settlers/refugee_markers.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

// Plays refugee missions in a small room and reads the results from the objective panel's
// counters, the dialogue queue, the message log and the instances left alive. Each test calls
// start() first, because the gathering point, panel and dialogue controller have to stand before a
// refugee is created. Refugees are then made directly or through scr_spawn_refugee, and step()
// lets them walk, arrive or die. To reach a tenth arrival or a fifth death quickly, tests write
// the panel's counters just below the mark and let one more refugee tip them over.
constexpr double kPointX = 1200, kPointY = 400;

class RefugeeTest : public SettlerTest {
 protected:
  // Takes the extra instances by value, so it can append the three fixtures and move the whole
  // list on.
  void start(std::vector<eng::PlacedInstance> rest = {}) {
    rest.push_back(at("obj_RefugeeGatherPoint", kPointX, kPointY));
    rest.push_back(at("obj_ObjectivePanel", 0, 0));
    rest.push_back(at("obj_DialogController", 0, 0));
    start_commander(200, 1200, std::move(rest));
  }
  // Dereferences without a check, so it holds only after start() has placed the panel.
  static obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
  /// The texts of the lines waiting in the dialogue queue, in their order.
  static std::vector<std::string> lines() {
    const obj_DialogController& d = *eng::first<obj_DialogController>();
    // Dequeuing empties a queue, so the texts are read from a copy and the controller's own queue
    // keeps its lines.
    const eng::DsId copy = eng::ds_queue_create();
    eng::ds_queue_copy(copy, d.queue);
    std::vector<std::string> texts;
    while (!eng::ds_queue_empty(copy)) texts.push_back(eng::ds_queue_dequeue(copy).str());
    eng::ds_queue_destroy(copy);
    return texts;
  }
  /// Forgets the waiting lines.
  static void forget_lines() {
    const obj_DialogController& d = *eng::first<obj_DialogController>();
    for (eng::DsId q : {d.queue, d.charQueue, d.audioQueue}) eng::ds_queue_clear(q);
  }
  static int refugees() { return eng::instance_number(eng::object_index_of<obj_Refugee>()); }
};

TEST_F(RefugeeTest, ARefugeeWalksToItsGatheringPointAndIsSavedThereOutsideThePopulation) {
  start();
  // Read before the refugee exists, so both later comparisons would show a change at its creation
  // or at its removal.
  const double population = stock("population");
  auto& r = *eng::as<obj_Refugee>(eng::instance_create<obj_Refugee>(kPointX - 300, kPointY + 200));
  EXPECT_EQ(stock("population"), population);
  EXPECT_EQ(panel().refugeesSpawned, 1);
  // No state instance drives a refugee, unlike a settler, whose state is set from its creation.
  EXPECT_EQ(r.state, eng::noone);
  EXPECT_EQ(r.target, eng::first<obj_RefugeeGatherPoint>()->id);
  EXPECT_EQ(r.title, "Refugee");
  EXPECT_EQ(eng::as<obj_SelectedInfoBox>(r.infoBox)->spriteCentered, 1);
  // The id is copied because r must not be read once the refugee has been removed.
  const eng::InstanceId id = r.id;
  // The way is about 360 pixels (300 across, 200 up); 600 steps is only an upper bound, and the
  // loop ends at the removal.
  for (int i = 0; i < 600 && eng::instance_exists(id); ++i) step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(panel().refugeesSaved, 1);
  EXPECT_EQ(panel().refugeesDied, 0);
  EXPECT_EQ(stock("population"), population);
  EXPECT_TRUE(lines().empty());
}

// A refugee plans its way again every few steps of a long walk; each plan frees the last.
TEST_F(RefugeeTest, ALongWalkKeepsOneRouteAtATime) {
  start();
  eng::instance_create<obj_Refugee>(kPointX - 1000, kPointY + 700);
  // Lets the first route be planned before the paths are counted. With a planning every 10 steps,
  // each later sample of 20 steps spans about two, so a route left behind would raise the count.
  step(20);
  const int walking = live_paths();
  for (int i = 0; i < 30; ++i) {
    step(20);
    EXPECT_EQ(live_paths(), walking) << "after " << 20 * (i + 2) << " steps";
  }
}

TEST_F(RefugeeTest, EveryTenthArrivalIsPraisedAndTheFifthAndTenthDeathsLamented) {
  start();
  panel().refugeesSaved = 9;
  // 48 pixels off on both axes is about 68 in a straight line, near enough to arrive within the
  // single step below.
  eng::instance_create<obj_Refugee>(kPointX + 48, kPointY + 48);
  step();
  EXPECT_EQ(panel().refugeesSaved, 10);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], "Scout:  Keep up the good work!");

  // Each count is the one before the death: 3 becomes 4 and stays silent, 4 becomes 5 and 14
  // becomes 15 with the same line, while 9 becomes 10 with a line of its own.
  const struct {
    double died_before;
    const char* line;  // null: none
  } cases[] = {{3, nullptr},
               {4, "Scout:  We can\u2019t let our people die!"},
               {9, "Scout: What are you going to do? Our people are dying!"},
               {14, "Scout:  We can\u2019t let our people die!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.died_before);
    // Drops the praise above or the last case's lament, which would spoil the count of exactly one
    // line.
    forget_lines();
    panel().refugeesDied = c.died_before;
    // Corpses of earlier cases may still lie there, so only the increase is checked.
    const int bodies = eng::instance_number(eng::object_index_of<obj_NPCDeath>());
    // 1000 pixels from the gathering point (600 across, 800 down), so this death cannot be taken
    // for an arrival.
    const eng::InstanceId r = eng::instance_create<obj_Refugee>(600, 1200);
    eng::as<obj_Refugee>(r)->hp = 0;
    step();
    EXPECT_FALSE(eng::instance_exists(r));
    EXPECT_EQ(panel().refugeesDied, c.died_before + 1);
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_NPCDeath>()), bodies + 1);
    if (c.line) {
      ASSERT_EQ(lines().size(), 1u);
      EXPECT_EQ(lines()[0], c.line);
    } else {
      EXPECT_TRUE(lines().empty());
    }
  }
}

TEST_F(RefugeeTest, ARefugeeKilledAsItArrivesIsCountedSavedOnly) {
  start();
  // Near enough to arrive in the same step in which its hp of 0 would count it dead; the arrival
  // has to win, and only one counter may move.
  auto& r = *eng::as<obj_Refugee>(eng::instance_create<obj_Refugee>(kPointX + 48, kPointY + 48));
  r.hp = 0;
  step();
  EXPECT_EQ(panel().refugeesSaved, 1);
  EXPECT_EQ(panel().refugeesDied, 0);
}

TEST_F(RefugeeTest, ASpawnerAnnouncesItsGroupByItsRoadAndSendsThreeRefugees) {
  start({at("obj_RefugeeSpawner", 400, 1600), at("obj_RefugeeSpawner", 1600, 200)});
  auto spawners = all_of<obj_RefugeeSpawner>();
  // Set after the start, since the spawner's create() writes "southern road" into every new one.
  spawners[1]->name = "northern road";
  scr_spawn_refugee(1, true);
  EXPECT_EQ(refugees(), 3);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], "Scout:  Protect the refugees coming from the east.");
  const auto log = logged();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Refugees are arriving from the northern road!");
  for (auto* r : all_of<obj_Refugee>()) {
    EXPECT_NEAR(r->x, 1600, 10);
    EXPECT_NEAR(r->y, 200, 20);
  }
  // An index past the last takes the first road; the south's group is announced too.
  forget_lines();
  scr_spawn_refugee(7, true);
  EXPECT_EQ(refugees(), 6);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_NE(lines()[0].find("from the south."), std::string::npos);
  forget_lines();
  scr_spawn_refugee(-1, true);  // a bad index takes the first road too
  EXPECT_EQ(refugees(), 9);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_NE(lines()[0].find("from the south."), std::string::npos);
  // Sent the other way, the road brings enemies: no refugees and no word.
  forget_lines();
  scr_spawn_refugee(0, false);
  EXPECT_EQ(refugees(), 9);
  EXPECT_TRUE(lines().empty());
}

TEST_F(RefugeeTest, WithoutASpawnerNothingComes) {
  start();
  // The log may already hold entries from the start, so its length is compared instead of
  // expecting it empty.
  const size_t entries = logged().size();
  scr_spawn_refugee(0, true);
  EXPECT_EQ(refugees(), 0);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(logged().size(), entries);
}

}  // namespace
}  // namespace game::test
