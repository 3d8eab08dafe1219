// Trees as the player meets them: placeholders that become the biome's trees, the kinds' looks,
// strokes that pay wood (and food) into the stock, stumps and their regrowth, the thick tree's
// trunk and bonus, the commander's clicks, and the forest's frames and layer.
#include "world/trees.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/hubs.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "render/building_collapse.h"
#include "render/chunk_registration.h"
#include "render/shadow_layers.h"
#include "settlers/player_npc.h"
#include "settlers/trades.h"
#include "settlers/thresk.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// The commander stands left of the trees, which are 64 pixels wide: in reach of all of them.
constexpr double kTreeX = 512, kTreeY = 512;
// This works out to (492, 544), 20 pixels left of the default tree's x and halfway down its
// 64-pixel height.
constexpr double kPlayerX = kTreeX - 20, kPlayerY = kTreeY + 32;
// Regrowth times below are given in seconds and alarms count steps, so the cases multiply by this:
// 5 seconds are 150 steps.
constexpr int kRoomSpeed = 30;

class TreeTest : public GameTest {
 protected:
  // The cast result is dereferenced without a check, so T must be the type that the created
  // instance really has. The defaults put the instance within the commander's reach.
  template <class T>
  static T& make(double x = kTreeX, double y = kTreeY) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  static std::string object_name(const eng::Instance& i) {
    return eng::object_get_name(i.object_index);
  }
  static std::string sprite_name(const eng::Instance& i) {
    return eng::sprite_get_name(i.sprite_index);
  }
  // Calls the gathering script directly with the commander as the worker, so neither gatherTime
  // nor reach holds it back: tests below fell trees 200 and 300 pixels away with it. It returns 0
  // for a paid stroke and -1 on a stump.
  static double stroke(eng::InstanceId node) { return scr_thresk_node(me().id, node, 1); }
  /// The placeholder's replacement after one step, by object name.
  std::string grown_from_placeholder(double biome) {
    // The biome has to be set before the step, because the placeholder is replaced during that
    // step.
    controller().biome = biome;
    eng::instance_create<obj_Tree>(kTreeX, kTreeY);
    step();
    std::string grown;
    eng::each<obj_TreeParent>([&](obj_TreeParent& t) { grown = object_name(t); });
    EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_Tree>()));
    // Destroying by object index removes the grown tree whatever its kind, so the next call starts
    // with no tree and can't report an old one.
    eng::instance_destroy(eng::object_index_of<obj_TreeParent>());
    return grown;
  }
};

TEST_F(TreeTest, APlacedPlaceholderBecomesAGrasslandTreeAtRoomStart) {
  start_room(play_room({at("obj_Tree", kTreeX, kTreeY)}));
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_Tree>()));
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_TreeParent>()), 1);
  const obj_TreeParent& tree = *eng::first<obj_TreeParent>();
  EXPECT_EQ(tree.x, kTreeX);
  EXPECT_EQ(tree.y, kTreeY);
  // Which of the numbered grassland kinds appears is left to chance, so only the start of the name
  // is compared; rfind with position 0 is a prefix test.
  EXPECT_EQ(object_name(tree).rfind("obj_TreeGrassland00", 0), 0u) << object_name(tree);
}

TEST_F(TreeTest, APlaceholderTurnsIntoItsBiomesKind) {
  start_commander(kPlayerX, kPlayerY);
  struct Case {
    double biome;
    std::set<std::string> kinds;
  };
  std::set<std::string> grassland;
  for (int i = 1; i <= 7; ++i) grassland.insert("obj_TreeGrassland00" + std::to_string(i));
  const Case cases[] = {
      {0, grassland},
      {1, {"obj_TreeSnow001", "obj_TreeSnow002"}},
      {2, {"obj_TreeGrassland005"}},
      {3, {""}},  // no tree in the spaceship
  };
  for (const Case& c : cases) {
    std::set<std::string> seen;
    // Seventy draws make it very unlikely that a kind is missed: with seven equally likely kinds
    // the chance is about 1 in 7000. The sets must match exactly, so a kind from another biome
    // fails the test too.
    for (int i = 0; i < 70; ++i) seen.insert(grown_from_placeholder(c.biome));
    EXPECT_EQ(seen, c.kinds) << "biome " << c.biome;
  }
}

TEST_F(TreeTest, EachKindShowsItsOwnLookWhateverTheBiome) {
  start_commander(kPlayerX, kPlayerY);
  // Snow is the telling biome here: the named grassland kinds must keep their own sprites, while
  // the plain parent takes a snow one.
  controller().biome = 1;  // snow
  EXPECT_EQ(sprite_name(make<obj_TreeGrassland004>()), "spr_TreeGrassland004");
  EXPECT_EQ(sprite_name(make<obj_TreeThickGrassland006>()), "spr_TreeGrassland006");
  EXPECT_EQ(sprite_name(make<obj_TreeGrasslandForest001>()), "spr_TreeGrasslandForest001");
  const std::string snowy = sprite_name(make<obj_TreeParent>());
  EXPECT_TRUE(snowy == "spr_TreeSnow" || snowy == "spr_TreeSnowAlt") << snowy;

  controller().biome = 0;
  std::set<std::string> dead, plain;
  // Both looks are drawn at random, so sixty of each are collected before the sets are compared.
  // The dead tree must show both snow sprites even in grassland.
  for (int i = 0; i < 60; ++i) {
    dead.insert(sprite_name(make<obj_DeadTree>()));
    plain.insert(sprite_name(make<obj_TreeParent>()));
  }
  EXPECT_EQ(dead, (std::set<std::string>{"spr_TreeSnow", "spr_TreeSnowAlt"}));
  EXPECT_EQ(plain.size(), 7u);
  EXPECT_FALSE(plain.count("spr_TreeGrassland008") || plain.count("spr_TreeGrassland009"));

  controller().biome = 2;  // sand: the object's own sprite
  EXPECT_EQ(sprite_name(make<obj_TreeParent>()), "spr_Tree");
}

TEST_F(TreeTest, StrokesPayTheYieldTimesGatherModRoundedHalvesToEven) {
  start_commander(kPlayerX, kPlayerY);
  // The base yield is 10, so the products are 10, 12.5, 13.5 and 4.5. The halves go to the even
  // neighbour: 12, 14 and 4. Rounding halves up would give 13 and 5, and cutting off would give 13
  // for the third.
  const std::pair<double, double> cases[] = {{1, 10}, {1.25, 12}, {1.35, 14}, {0.45, 4}};
  for (auto [mod, paid] : cases) {
    SCOPED_TRACE(testing::Message() << "gatherMod " << mod);
    obj_TreeParent& tree = make<obj_TreeGrassland001>();
    me().gatherMod = mod;
    // The stock carries over from case to case, so the payment is measured as a difference. The
    // bank needs no such step, since each case makes a fresh tree with 60 wood.
    const double before = stock("wood");
    EXPECT_EQ(stroke(tree.id), 0);
    EXPECT_EQ(stock("wood") - before, paid);
    EXPECT_EQ(tree.woodBank, 60 - paid);
    tree.instance_destroy();
  }
}

TEST_F(TreeTest, TheSixthStrokeFellsTheTreeAndStopsTheCommander) {
  // The tree is placed with the room, so it has to be looked up afterwards instead of being
  // returned by make.
  obj_Player& p = start_commander(kPlayerX, kPlayerY, {at("obj_TreeGrassland002", kTreeX, kTreeY)});
  obj_TreeParent& tree = *eng::first<obj_TreeParent>();
  right_click(tree.id);
  EXPECT_EQ(controller().playerMode, 2);
  EXPECT_EQ(p.target, tree.id);
  EXPECT_EQ(tree.beingThresked, 1);

  // The first stroke comes in the next step, then one every gatherTime steps.
  step();
  EXPECT_EQ(stock("wood"), 10);
  // Strokes two to five bring the stock to 50 and leave 10 in the bank, so the tree must still
  // stand; the sixth takes the last 10.
  for (int s = 2; s <= 5; ++s) step(static_cast<int>(p.gatherTime));
  EXPECT_EQ(stock("wood"), 50);
  EXPECT_EQ(tree.isThresked, 0);
  step(static_cast<int>(p.gatherTime));
  EXPECT_EQ(stock("wood"), 60);

  EXPECT_EQ(tree.isThresked, 1);
  // Frame 1 is the stump and frame 0 the standing tree. Depth and shadow size change with it, and
  // the regrowth test checks that all three return.
  EXPECT_EQ(tree.image_index, 1);
  EXPECT_EQ(tree.depth, 1000);
  EXPECT_EQ(tree.woodBank, 60) << "the stump is refilled for its regrowth";
  EXPECT_EQ(tree.shadSize, 5);
  // Felling has to release the claim on the tree and clear the commander's mode, target and
  // working sprite together, or the commander would go on working at a stump.
  EXPECT_EQ(tree.beingThresked, 0);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(p.target, eng::noone);
  EXPECT_EQ(p.sprite_index, p.sprite_walking);
  EXPECT_TRUE(playing("sfx_LogSplit"));

  // A stump takes no strokes.
  EXPECT_EQ(stroke(tree.id), -1);
  EXPECT_EQ(stock("wood"), 60);
}

TEST_F(TreeTest, ASettlersStrokeGoesIntoItsLoad) {
  start_commander(kPlayerX, kPlayerY);
  obj_TreeParent& tree = make<obj_TreeGrassland003>();
  auto& settler = *eng::as<obj_PlayerNPC>(
      eng::instance_create(kTreeX, kTreeY - 64, eng::objects().find("obj_Fisherman")));
  // The load follows the settler's own modifier: 10 times 1.5 is 15, for wood and for food alike.
  // The last argument below is 0 where the commander's strokes pass 1, and the shared stock stays
  // empty.
  settler.gatherMod = 1.5;
  scr_thresk_node(settler.id, tree.id, 0);
  EXPECT_EQ(settler.resCount, 15);
  EXPECT_EQ(settler.resCount2, 15) << "the food of a tree is the second load";
  EXPECT_EQ(stock("wood"), 0);
  // The stroke itself sets this alarm to the settler's gatherTime.
  EXPECT_EQ(settler.alarm[5], settler.gatherTime);
}

TEST_F(TreeTest, FoodTreesPayFoodOnlyUntilTheirFoodIsGone) {
  start_commander(kPlayerX, kPlayerY);
  struct Case {
    const char* kind;
    int strokes_with_food;
  };
  for (const Case& c : {Case{"obj_TreeGrassland003", 3}, Case{"obj_TreeThickGrassland003", 5}}) {
    SCOPED_TRACE(c.kind);
    // Food is reset for each kind, so the total below can be compared directly: 30 after three
    // paying strokes, 50 after five.
    eng::ds_map_replace(controller().itemMap, "food", 0);
    const eng::InstanceId tree = eng::instance_create(kTreeX, kTreeY, eng::objects().find(c.kind));
    auto& node = *eng::as<obj_TreeParent>(tree);
    // The one stroke beyond the food strokes shows that an empty food bank pays nothing more.
    for (int s = 1; s <= c.strokes_with_food + 1; ++s) stroke(tree);
    EXPECT_EQ(stock("food"), 10.0 * c.strokes_with_food);
    EXPECT_LE(node.foodBank, 0);
    eng::instance_destroy(tree);
  }
  // A tree regrown from its stump gives wood only.
  obj_TreeParent& tree = make<obj_TreeGrassland003>();
  eng::ds_map_replace(controller().itemMap, "food", 0);
  while (!eng::is_true(tree.isThresked)) stroke(tree.id);
  // Read after the felling, so that only the stroke on the regrown tree could change it.
  const double food = stock("food");
  // Running the alarm's event directly regrows the tree without stepping through its wait.
  eng::event_perform_alarm(tree.id, 0);
  stroke(tree.id);
  EXPECT_EQ(stock("food"), food);
}

TEST_F(TreeTest, StumpsRegrowAfterTheirTimeSoonerNearALumberCamp) {
  start_commander(kPlayerX, kPlayerY);
  // A camp whose point (x + 48, y + 48) lies 160 pixels from the first tree's (x + 32, y + 32).
  obj_LumberCamp& camp = make<obj_LumberCamp>(kTreeX - 16 - 160, kTreeY - 16);
  camp.x = kTreeX - 16 - 160;  // moved back off the grid it snapped to, for the exact distance
  camp.y = kTreeY - 16;
  struct Case {
    double x;
    double min_s, max_s;
  };
  // The second tree stands one pixel further right, 161 from the camp, and already gets the long
  // wait. So 160 itself still counts as near. In steps the ranges are 150 to 600 and 6000 to
  // 13500.
  const Case cases[] = {{kTreeX, 5, 20}, {kTreeX + 1, 200, 450}};
  for (const Case& c : cases) {
    // The wait varies within its range, so each position is felled twenty times to sample it.
    for (int i = 0; i < 20; ++i) {
      obj_TreeParent& tree = make<obj_TreeGrassland001>(c.x, kTreeY);
      while (!eng::is_true(tree.isThresked)) stroke(tree.id);
      EXPECT_GE(tree.alarm[0], c.min_s * kRoomSpeed);
      EXPECT_LE(tree.alarm[0], c.max_s * kRoomSpeed);
      tree.instance_destroy();
    }
  }

  // The regrowth itself (near the camp, so soon): standing again with a full bank.
  obj_TreeParent& tree = make<obj_TreeGrassland001>();
  while (!eng::is_true(tree.isThresked)) stroke(tree.id);
  const int wait = static_cast<int>(tree.alarm[0]);
  // Stops one step short of the alarm to show that the stump lasts the whole wait; the single step
  // after it brings the tree back.
  step(wait - 1);
  EXPECT_EQ(tree.isThresked, 1);
  step();
  EXPECT_EQ(tree.isThresked, 0);
  EXPECT_EQ(tree.image_index, 0);
  EXPECT_EQ(tree.depth, -25);
  EXPECT_EQ(tree.shadSize, 20);
  EXPECT_EQ(tree.woodBank, 60);

  // A camp built after the felling does not hurry a stump; a stump that may not regrow stays.
  camp.instance_destroy();
  obj_TreeParent& early = make<obj_TreeGrassland001>();
  obj_TreeParent& kept = make<obj_TreeGrassland001>(kTreeX, kTreeY + 200);
  // Set before the felling, because that is when the regrowth alarm is armed. With it at 0 the
  // alarm stays at -1.
  kept.canRegrow = 0;
  while (!eng::is_true(early.isThresked)) stroke(early.id);
  while (!eng::is_true(kept.isThresked)) stroke(kept.id);
  make<obj_LumberCamp>(kTreeX - 16, kTreeY - 16);
  // The wait was chosen at the felling, when no camp stood, and no step has run since, so it must
  // still be in the long range of at least 6000 steps.
  EXPECT_GE(early.alarm[0], 200 * kRoomSpeed);
  EXPECT_EQ(kept.alarm[0], -1);
}

TEST_F(TreeTest, TheCommandersClicks) {
  obj_Player& p = start_commander(kPlayerX, kPlayerY);
  // Out of reach: the refusal and nothing else.
  obj_TreeParent& far = make<obj_TreeGrassland001>(kTreeX + 300, kTreeY);
  right_click(far.id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_EQ(far.beingThresked, 0);
  EXPECT_EQ(p.target, eng::noone);

  // Claimed by a settler: the click does nothing.
  obj_TreeParent& claimed = make<obj_TreeGrassland001>();
  // Setting the flag by hand stands in for a settler at work, so no settler is needed in the room.
  claimed.beingThresked = 1;
  right_click(claimed.id);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(p.target, eng::noone);

  // A stump in reach goes at once, even while it waits to regrow.
  claimed.beingThresked = 0;
  while (!eng::is_true(claimed.isThresked)) stroke(claimed.id);
  // The id is copied first because the click destroys the instance, and the reference to it must
  // not be read after that.
  const eng::InstanceId stump = claimed.id;
  right_click(stump);
  EXPECT_FALSE(eng::instance_exists(stump));

  // Demolish mode: a left click removes a tree.
  const eng::InstanceId doomed = make<obj_TreeGrassland001>().id;
  // The same click without buildDelete comes first, to show that the flag, and not the click
  // alone, removes the tree.
  left_click(doomed);
  EXPECT_TRUE(eng::instance_exists(doomed));
  p.buildDelete = 1;
  left_click(doomed);
  EXPECT_FALSE(eng::instance_exists(doomed));
}

TEST_F(TreeTest, TheThickTreeHasATrunkABonusAndNoRegrowth) {
  obj_Player& p = start_commander(kPlayerX, kPlayerY);
  obj_TreeThick& tree = make<obj_TreeThick>(kTreeX, kTreeY);
  EXPECT_EQ(tree.woodBank, 90);
  EXPECT_EQ(tree.woodGive, 20);
  EXPECT_EQ(tree.xOffset, 0);
  // The tree holds its trunk as a separate instance through this id; the cast gives null if there
  // is none.
  const auto* trunk = eng::as<obj_TreeThickBottom>(tree.boundingBox);
  ASSERT_NE(trunk, nullptr);
  EXPECT_EQ(trunk->x, kTreeX);
  EXPECT_TRUE(closed_at(kTreeX, kTreeY).enemies_all) << "the cell is closed to every battalion";

  // Worked with the commander near: one bonus of 20 on top of the strokes, never again.
  right_click(tree.id);
  step();  // the first stroke, then the bonus
  // The stroke and the bonus pay 20 each, which leaves 50 of the 90 in the bank.
  EXPECT_EQ(stock("wood"), 40);
  EXPECT_EQ(tree.woodBank, 50);
  step(static_cast<int>(p.gatherTime) * 2);
  // Two more strokes leave 10 in the bank, so the tree stands. The fourth still pays its full 20,
  // which is why the stock ends at 100 although the bank held 90.
  EXPECT_EQ(tree.isThresked, 0);
  step(static_cast<int>(p.gatherTime));
  EXPECT_EQ(stock("wood"), 100);
  EXPECT_EQ(tree.isThresked, 1) << "90 wood: a stump on the fourth stroke";

  // Its regrowth time removes it, its trunk and its enemy-grid mark.
  const eng::InstanceId trunk_id = tree.boundingBox;
  // The same alarm that regrows a thin tree takes a thick one away for good.
  eng::event_perform_alarm(tree.id, 0);
  EXPECT_FALSE(eng::instance_exists(trunk_id));
  EXPECT_FALSE(closed_at(kTreeX, kTreeY).enemies_all);
}

TEST_F(TreeTest, NoBonusWhilePausedOrFarFromTheCommander) {
  start_commander(kPlayerX, kPlayerY);
  obj_TreeThick& far = make<obj_TreeThick>(kTreeX + 200, kTreeY);
  // The claim is set on both trees, so distance to the commander is the only thing that tells them
  // apart. No click is made, so no stroke adds to the stock.
  far.beingThresked = 1;  // a settler works it
  obj_TreeThick& near = make<obj_TreeThick>(kTreeX, kTreeY);
  near.beingThresked = 1;
  // The paused step must pay nothing and must not use up the bonus, which the next unpaused step
  // still pays.
  global.Paused = 1;
  step();
  EXPECT_EQ(stock("wood"), 0);
  global.Paused = 0;
  step();
  EXPECT_EQ(stock("wood"), 20) << "only the tree the commander stands by pays, into the stock";
  EXPECT_EQ(far.woodBank, 90);
}

TEST_F(TreeTest, ForestTreesJoinUpWithTheirThickNeighbours) {
  // A plus of forest trees with the centre placed first: every placed tree exists before the
  // first Create, so the centre sees all four arms.
  const double cx = 640, cy = 640;
  start_room(play_room({
      at("obj_TreeGrasslandForest001", cx, cy),
      at("obj_TreeGrasslandForest001", cx, cy - 32),
      at("obj_TreeGrasslandForest001", cx - 32, cy),
      at("obj_TreeGrasslandForest001", cx + 32, cy),
      at("obj_TreeGrasslandForest001", cx, cy + 32),
      at("obj_TreeGrasslandForest001", 200, 200),  // alone
      at("obj_TreeGrasslandForest001", 320, 320),  // neighbours right and below
      at("obj_TreeGrasslandForest001", 352, 320),
      at("obj_TreeGrasslandForest001", 320, 352),
  }));
  auto frame_at = [](double x, double y) {
    // The result stays -1 when no tree stands at exactly that point, so a missing tree can't pass
    // for a frame.
    double frame = -1;
    eng::each<obj_TreeGrasslandForest001>([&](obj_TreeGrasslandForest001& t) {
      if (t.x == x && t.y == y) frame = t.image_index;
    });
    return frame;
  };
  // The frame depends on which sides have a neighbour: 4 has all four, 9 only the one below, 10
  // only the one on the right, 15 none, and 0 those on the right and below.
  EXPECT_EQ(frame_at(cx, cy), 4);
  EXPECT_EQ(frame_at(cx, cy - 32), 9) << "top end of a column";
  EXPECT_EQ(frame_at(cx - 32, cy), 10) << "left end of a row";
  EXPECT_EQ(frame_at(200, 200), 15);
  EXPECT_EQ(frame_at(320, 320), 0);

  // A thick grassland tree's 64-pixel box holds the points above and left of the tree at its
  // bottom-right corner; one made in play changes no standing tree's frame.
  eng::instance_create<obj_TreeThickGrassland001>(1000, 1000);
  EXPECT_EQ(eng::as<ForestTree>(eng::instance_create<obj_TreeGrasslandForest001>(1032, 1032))
                ->image_index,
            8);
  // This tree stands directly right of the lone one, which still keeps frame 15.
  eng::instance_create<obj_TreeGrasslandForest001>(232, 200);
  EXPECT_EQ(frame_at(200, 200), 15);
}

TEST_F(TreeTest, TheChopIsHeardOnlyWithinThreeHundredAndTwentyPixels) {
  start_commander(kPlayerX, kPlayerY);
  for (const double gap : {319.0, 320.0}) {
    SCOPED_TRACE(gap);
    // Silences the chop of the previous case, which would otherwise make the 320-pixel case look
    // audible.
    eng::audio_stop_all();
    obj_TreeParent& tree = make<obj_TreeGrassland001>(kTreeX, kTreeY);
    obj_Player& p = me();
    p.y = kTreeY + 16;
    // Moves the commander left by what is missing from the wanted gap: at a distance of 10, a gap
    // of 319 takes 309 pixels. The assertion after it confirms the exact distance, since one pixel
    // decides the result.
    p.x = p.x - (gap - p.distance_to_object(tree.id));
    ASSERT_EQ(p.distance_to_object(tree.id), gap);
    stroke(tree.id);
    EXPECT_EQ(playing("sfx_LogSplit"), gap < 320);
    tree.instance_destroy();
  }
}

TEST_F(TreeTest, AStumpOutOfReachStaysAndOnlySoundsTooFar) {
  start_commander(kPlayerX, kPlayerY);
  obj_TreeParent& tree = make<obj_TreeGrassland001>(kTreeX + 300, kTreeY);
  while (!eng::is_true(tree.isThresked)) stroke(tree.id);
  const eng::InstanceId stump = tree.id;
  right_click(stump);
  EXPECT_TRUE(eng::instance_exists(stump));
  EXPECT_TRUE(playing("sfx_TooFar"));
}

TEST_F(TreeTest, TheThickTreesBonusIsItsYieldTimesTheCommandersGatherMod) {
  obj_Player& p = start_commander(kPlayerX, kPlayerY);
  // Set before the click, so it applies to the stroke and the bonus alike: 20 times 1.5 is 30
  // each, which leaves 30 of the 90.
  p.gatherMod = 1.5;
  obj_TreeThick& tree = make<obj_TreeThick>(kTreeX, kTreeY);
  right_click(tree.id);
  step();  // the first stroke (30), then the bonus (30)
  EXPECT_EQ(stock("wood"), 60);
  EXPECT_EQ(tree.woodBank, 30);
  EXPECT_EQ(tree.modWoodGive, 30);
}

TEST_F(TreeTest, ARegrownTreeCastsItsShadowInTheChunksAgain) {
  start_commander(kPlayerX, kPlayerY);
  obj_TreeParent& tree = make<obj_TreeGrassland001>(kTreeX, kTreeY);
  // The tree is listed in its chunk only after a step, not straight from its creation.
  step();
  const auto& layer = *eng::first<obj_ShadowLayer>();
  const double ci = eng::floor(kTreeX / layer.chunkSize), cj = eng::floor(kTreeY / layer.chunkSize);
  // The search returns -1 for an absent id, so any index from 0 up means listed.
  auto listed = [&] { return eng::ds_list_find_index(layer.chunk(ci, cj), tree.id) >= 0; };
  ASSERT_TRUE(listed());
  while (!eng::is_true(tree.isThresked)) stroke(tree.id);
  // A stump that is in no chunk: the regrowth alone must put the tree back.
  tree.alarm[11] = -1;
  scr_remove_from_chunk(tree.id, 0);
  // These steps show that nothing else puts the stump back, so the listing after the alarm can
  // only come from the regrowth.
  step(2);
  ASSERT_FALSE(listed());
  eng::event_perform_alarm(tree.id, 0);  // regrown
  EXPECT_EQ(tree.isThresked, 0);
  EXPECT_TRUE(listed()) << "back in its shadow chunk";
}

TEST_F(TreeTest, AForestTreesFrameStaysWhateverItsNeighboursDoLater) {
  start_room(play_room({at("obj_TreeGrasslandForest001", 320, 320),
                        at("obj_TreeGrasslandForest001", 352, 320),
                        at("obj_TreeGrasslandForest001", 320, 352)}));
  auto frame_at = [](double x, double y) {
    double frame = -1;
    eng::each<obj_TreeGrasslandForest001>([&](obj_TreeGrasslandForest001& t) {
      if (t.x == x && t.y == y) frame = t.image_index;
    });
    return frame;
  };
  ASSERT_EQ(frame_at(320, 320), 0);
  // Only compared with itself later, so the test doesn't depend on which frame this is.
  const double below = frame_at(320, 352);
  step(3);
  eng::instance_create<obj_TreeGrasslandForest001>(288, 320);  // a neighbour on the left
  // The point lies 8 pixels inside the tree at (352, 320), the right-hand neighbour. The corner
  // tree thus gains one neighbour and loses another, and its frame must still be 0.
  eng::instance_destroy(
      eng::instance_position(352 + 8, 320 + 8, eng::object_index_of<obj_TreeGrasslandForest001>()));
  step(3);
  EXPECT_EQ(frame_at(320, 320), 0);
  EXPECT_EQ(frame_at(320, 352), below);
}

TEST_F(TreeTest, ForestTreesKeepTheForestLayerToldWhetherTheyStand) {
  start_room(play_room({at("obj_Player", kPlayerX, kPlayerY), at("obj_ForestLayer"),
                        at("obj_TreeGrasslandForest001", kTreeX, kTreeY)}));
  const obj_ForestLayer& layer = *eng::first<obj_ForestLayer>();
  // A forest tree is found here as a thick tree, so it derives from that class and shares its
  // behaviour.
  obj_TreeThick& tree = *eng::first<obj_TreeThick>();
  const eng::DsId chunk = layer.chunk(0, 0);
  EXPECT_EQ(eng::ds_list_find_index(chunk, tree.id), 0);

  // Felled by the commander over real steps instead of direct strokes, because the removal from
  // the layer happens in a frame's end step.
  right_click(tree.id);
  while (!eng::is_true(tree.isThresked)) step();
  EXPECT_EQ(eng::ds_list_find_index(chunk, tree.id), -1) << "felled: out in that frame's end step";
  EXPECT_EQ(tree.image_index, 1);

  tree.instance_destroy();  // a second removal is harmless
  EXPECT_EQ(eng::ds_list_size(chunk), 0);
}

TEST_F(TreeTest, AFakeForestTreeHasNoTrunkButKeepsItsEnemyMark) {
  start_commander(kPlayerX, kPlayerY);
  auto& fake = make<obj_TreeFakeGrasslandForest001>(kTreeX, kTreeY);
  EXPECT_FALSE(eng::instance_exists(fake.boundingBox));
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_TreeThickBottom>()));
  EXPECT_EQ(fake.sprite_index, eng::asset_get_index("spr_TreeGrasslandForest001"));
  fake.instance_destroy();
  // Unlike the thick tree, whose removal opens the cell again, this one leaves it closed to
  // enemies. It also starts no collapse particles.
  EXPECT_TRUE(closed_at(kTreeX, kTreeY).enemies_all);
  EXPECT_FALSE(eng::instance_exists(eng::object_index_of<obj_PSystemBuildingCollapse>()));
}

TEST_F(TreeTest, ShotsThroughAStandingTreeThrowChips) {
  start_commander(kPlayerX, kPlayerY);
  obj_TreeParent& tree = make<obj_TreeGrassland001>();
  auto chips_from = [&] {
    // Clearing first and destroying the shot afterwards keeps each count to the chips of one shot,
    // so the stump's zero isn't spoilt by chips from the standing tree.
    eng::part_particles_clear(global.P_System_Envir);
    const eng::InstanceId shot =
        eng::instance_create(kTreeX + 32, kTreeY + 32, eng::objects().find("obj_Projectile"));
    step();
    eng::instance_destroy(shot);
    return eng::part_particles_count(global.P_System_Envir);
  };
  EXPECT_GE(chips_from(), 10);
  while (!eng::is_true(tree.isThresked)) stroke(tree.id);
  EXPECT_EQ(chips_from(), 0);
}

TEST_F(TreeTest, AnUnarmedSpreadSometimesPlantsAPlaceholderNearby) {
  start_commander(kPlayerX, kPlayerY);
  obj_TreeParent& tree = make<obj_TreeGrassland001>();
  int planted = 0;
  for (int i = 0; i < 600; ++i) {
    // The event is run directly, 600 times, without arming the alarm; the check after the loop
    // shows that it doesn't arm itself either.
    eng::event_perform_alarm(tree.id, 1);
    eng::each<obj_Tree>([&](obj_Tree& seedling) {
      ++planted;
      const double dx = eng::abs(seedling.x - tree.x), dy = eng::abs(seedling.y - tree.y);
      EXPECT_GE(dx, 16);
      EXPECT_LE(dx, 144);
      EXPECT_GE(dy, 16);
      EXPECT_LE(dy, 144);
      // Removed at once, so that the next round doesn't count the same seedling again.
      seedling.instance_destroy();
    });
  }
  EXPECT_EQ(tree.alarm[1], -1);
  // One chance in 30 (a rounded draw below 30 hitting 10).
  EXPECT_GT(planted, 5);
  // At 1 in 30, 600 tries plant about 20 on average. The bounds are wide so that chance alone very
  // rarely breaks the test.
  EXPECT_LT(planted, 45);
}

}  // namespace
}  // namespace game::test
