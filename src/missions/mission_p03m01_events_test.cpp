// The events of "East We March": each script run by name, as its objective or ghost runs it, adds
// its bonus objective to the panel and queues its lines behind those already waiting.
#include "missions/mission_p03m01_events.h"

#include <functional>
#include <string>
#include <vector>

#include "dialogue/dialog_test_support.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "game/sound.h"
#include "missions/mission_script.h"
#include "missions/mission_test_support.h"
#include "missions/tutorial_pane.h"

namespace game::test {
namespace {

// Runs the event scripts by their registered names inside a started mission and inspects the
// panel, the dialogue queue and the tutorial panes. One table of cases feeds two parameterised
// tests, with a panel and without one. Two plain tests then carry a bonus through to its
// completion and reward. A script has to run before bonus() has anything to read, and frames have
// to be stepped before a bonus can be judged complete.
class EastWeMarchEventsTest : public MissionTest {
 protected:
  // The ASSERT leaves only this helper: with an unregistered name the script is not executed, but
  // the calling test carries on with the failure recorded.
  static void run(const char* script) {
    const eng::AssetIndex s = eng::asset_get_index(script);
    ASSERT_TRUE(eng::script_exists(s)) << script;
    eng::script_execute(s);
  }
  static std::vector<obj_TutorialPane*> panes() {
    std::vector<obj_TutorialPane*> out;
    eng::each<obj_TutorialPane>([&](obj_TutorialPane& p) { out.push_back(&p); });
    return out;
  }
  // The list holds instance ids as numbers, so the entry is turned back into an id and then into
  // the object. Nothing checks the index, so i must be below the size of the optional list.
  static obj_ObjectiveUnit& bonus(int i) {
    return *eng::as<obj_ObjectiveUnit>(static_cast<eng::InstanceId>(
        eng::ds_list_find_value(panel().objListOptional, i).real()));
  }
  /// A new objective first judges itself a second after it is made, then four times a second.
  static void first_judgement() { step(static_cast<int>(eng::room_speed) + 1); }
  // The cast drops any fraction and the added frame makes up for it: at 30 frames a second a
  // quarter is 7.5, which becomes 7 + 1 = 8.
  static void judge() { step(static_cast<int>(eng::room_speed / 4) + 1); }
};

struct EventCase {
  const char* script;
  double type;
  // Reads back whichever field the script sets as its threshold, since that differs by case:
  // destination, minTeleporters or minWalls.
  std::function<double(const obj_ObjectiveUnit&)> threshold;
  double wanted;
  const char* hint;
  std::vector<std::string> lines;
  int panes;
};

const EventCase kEvents[] = {
    {"scr_P03M01_bandit_camp", kObjDestination, [](auto& o) { return o.destination; }, 4,
     "Find the bandit camp.", {}, 0},
    {"scr_P03M01_teleporters", kObjBuild, [](auto& o) { return o.minTeleporters; }, 1,
     "Build three teleporters to quickly travel between sites.",
     {"Elswerth: This looks like a good location to build the second portal disabler.",
      "Kestermole: These camps are pretty spread out.  How are we supposed to defend them all?",
      "Elswerth: If we build Teleporters we can quickly move our soldiers between camps."},
     1},
    {"scr_P03M01_defenses", kObjBuild, [](auto& o) { return o.minWalls; }, 6,
     "Build some defenses around the portal disabler.",
     {"Elswerth: We should build some defenses around the portal disabler.",
      "Kestermole: We can never be too careful."},
     0},
};

// Adds the case parameter to the shared helpers, leaving the base fixture free for the plain tests
// below.
class EastWeMarchEventTest : public EastWeMarchEventsTest,
                             public ::testing::WithParamInterface<EventCase> {};

TEST_P(EastWeMarchEventTest, AddsItsBonusObjectiveAndQueuesItsLinesBehindTheWaitingOnes) {
  const EventCase& c = GetParam();
  start_mission("rm_P03M01");
  // Taken while the opening lines still wait. With an empty queue the test could not tell lines
  // added behind from lines added in front, hence the check that follows.
  const auto before = queued_texts();
  ASSERT_FALSE(before.empty()) << "the mission's opening lines wait in the queue";
  run(c.script);
  ASSERT_EQ(eng::ds_list_size(panel().objListOptional), 1);
  const auto& o = bonus(0);
  EXPECT_EQ(panel().objective, o.id) << "the panel's working objective is the new one";
  // Four is the plots objective plus the three sites, all listed by stage 0.
  EXPECT_EQ(eng::ds_list_size(panel().objList), 4) << "the stage's objectives are untouched";
  EXPECT_EQ(o.isOptional, 1);
  EXPECT_EQ(o.isHidden, 0);
  EXPECT_EQ(o.type, c.type);
  EXPECT_EQ(c.threshold(o), c.wanted);
  EXPECT_EQ(o.goldReward, 1000);
  EXPECT_EQ(o.woodReward, 1000);
  EXPECT_EQ(o.foodReward, 500);
  EXPECT_EQ(o.hint, eng::Value(std::string(c.hint)));
  EXPECT_EQ(o.desc, o.hint);
  // Compares the whole queue, so order counts. The bandit camp has no lines, and for it the queue
  // must come out unchanged.
  auto expected = before;
  expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  EXPECT_EQ(queued_texts(), expected);
  EXPECT_EQ(static_cast<int>(panes().size()), c.panes);
}

TEST_P(EastWeMarchEventTest, WithoutAPanelStillQueuesItsLinesAndPane) {
  const EventCase& c = GetParam();
  start_mission("rm_P03M01");
  eng::instance_destroy(panel().id);
  step();
  // Read after the step, so whatever that frame does to the queue is not counted against the
  // script.
  const auto before = queued_texts();
  run(c.script);
  // The bonus is added once per panel, so with none standing no optional objective is made.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_ObjectiveUnitOptional>()), 0);
  EXPECT_EQ(queued_texts().size(), before.size() + c.lines.size());
  EXPECT_EQ(static_cast<int>(panes().size()), c.panes);
}

// Skipping four characters drops the scr_ prefix and gives names such as P03M01_bandit_camp. Each
// row needs a script name of its own, as gtest refuses duplicate test names.
INSTANTIATE_TEST_SUITE_P(Events, EastWeMarchEventTest, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.script + 4); });

TEST_F(EastWeMarchEventsTest, TheTeleporterPaneComesOnceTheLinesAreSpokenAndOneTeleporterMeetsTheBonus) {
  // The teleporter is placed with the room, before the script runs, and that one alone has to
  // satisfy minTeleporters of 1.
  start_mission("rm_P03M01", {at("obj_Teleporter", 736, 96)});
  step();
  const double gold = stock("gold"), wood = stock("wood"), food = stock("food");
  run("scr_P03M01_teleporters");
  const auto shown = panes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->text,
            "In addition to saving you when you are close to death, teleporters can be used to "
            "create a transit network.  Right click on a teleporter to travel to a teleporter of "
            "matching color.  Colors can be set from the teleporter infobox.");
  EXPECT_EQ(shown[0]->image, eng::asset_get_index("spr_Teleporter"));
  EXPECT_EQ(shown[0]->fadeOutAfter, 5 * eng::room_speed);
  const double spoken = clips_steps({"sfx_P03M01_009", "sfx_P03M01_010", "sfx_P03M01_011"});
  // Guards the comparison below: if the clips had no length, both sides would be zero and it would
  // pass without proving any wait.
  EXPECT_GT(spoken, eng::room_speed);
  // Rounded because the wait in frames can be fractional while the alarm holds a whole number.
  EXPECT_EQ(shown[0]->alarm[2], eng::round(spoken));
  first_judgement();
  EXPECT_TRUE(complete(bonus(0))) << "the start camp's teleporter stands";
  EXPECT_EQ(stock("gold"), gold + 1000);
  EXPECT_EQ(stock("wood"), wood + 1000);
  EXPECT_EQ(stock("food"), food + 500);
}

TEST_F(EastWeMarchEventsTest, TheDefencesBonusCountsOnlyWallsBuiltAfterTheStart) {
  std::vector<eng::PlacedInstance> walls;
  // These four walls belong to the room from the start, so they must not count towards the six.
  for (int i = 0; i < 4; ++i) walls.push_back(at("obj_Wall", 512 + 32 * i, 512));
  start_mission("rm_P03M01", std::move(walls));
  step();
  run("scr_P03M01_defenses");
  const double gold = stock("gold");
  // Five new walls in a separate row bring the total to nine. Counting the old ones would give 9
  // >= 6 and complete the bonus here, while counting only new ones gives 5 and does not.
  for (int i = 0; i < 5; ++i) eng::instance_create(512 + 32 * i, 640, eng::objects().find("obj_Wall"));
  first_judgement();
  EXPECT_FALSE(complete(bonus(0))) << "nine walls stand, five of them new";
  // The sixth new wall meets minWalls. The first judgement is already past, so the shorter wait of
  // judge() is enough.
  eng::instance_create(512, 704, eng::objects().find("obj_Wall"));
  judge();
  EXPECT_TRUE(complete(bonus(0)));
  EXPECT_EQ(stock("gold"), gold + 1000);
}

}  // namespace
}  // namespace game::test
