// The large square button's face: its body, lock and glow, the icon, caption or read-out of each
// command, the training queue's seconds and count, and the hidden HUD, read from the draw log.
#include "gui/square_button.h"

#include <cmath>
#include <functional>
#include <set>
#include <span>
#include <string_view>

#include "economy/training_queue.h"
#include "engine/ds.h"
#include "game/globals.h"
#include "gui/square_button_test_support.h"
#include "hud_panels/top_panel.h"

namespace game::test {
namespace {

// The button stands at (100, 200), 56 pixels square at scale 1: its middle is (128, 228).
constexpr double kX = 100, kY = 200, kCx = 128, kCy = 228;

// The helpers build the draw log a face should leave. A test joins them in drawing order and
// compares the result with what face() recorded, so a wrong order fails as well as a wrong
// picture.
class SquareButtonFace : public SquareFaceTest {
 protected:
  // The body is drawn opaque, unlike the small button's, and the frame is the button's
  // image_index, or 3 for the lock.
  static DrawLog body(double frame = 0, double scale = 1) {
    return sprite("spr_BtnSquare", frame, kX, kY, eng::c_white, 1, scale);
  }
  /// A sprite with its origin at its corner, centred by its own size on the button's middle.
  static DrawLog centred(std::string_view name) {
    // The expected place is worked out from the sprite's real size, so the test needs no table of
    // icon sizes.
    const eng::AssetIndex s = eng::asset_get_index(name);
    return sprite(name, 0, kCx - eng::sprite_get_width(s) / 2, kCy - eng::sprite_get_height(s) / 2);
  }
  // The 56-pixel body less 8 pixels on either side leaves 40.
  static DrawLog inset(std::string_view name, double frame) {
    return stretched(name, frame, kX + 8, kY + 8, 40, 40);
  }
  /// A queue with `steps` left of its running item and `count` ordered, on the button.
  static void queue(obj_Btn& b, double steps, double count, double active = 1) {
    // The button holds the queue by its instance id, and the countdown looks it up again on each
    // draw, so the fields can be filled in after the link is made.
    b.queuedAction = eng::instance_create<obj_QueuedAction>(0, 0);
    auto& q = *eng::as<obj_QueuedAction>(b.queuedAction);
    q.queuedActionActive = active;
    // The timer counts game steps, 30 to a second: 450 steps read as 15 seconds.
    q.queuedActionTimer = steps;
    q.queuedActionCount = count;
  }
  /// The queue's read-out: the seconds on the middle with a 3-pixel shadow, and a count above one
  /// in the corner with a 2-pixel shadow; each shadow layer is drawn three times, nearest first.
  static DrawLog queue_readout(const char* seconds, const char* count = nullptr) {
    DrawLog all;
    // Three offsets drawn three times each make nine black draws, and the white text on top makes
    // ten.
    for (double d : {1.0, 2.0, 3.0})
      for (int i = 0; i < 3; ++i)
        all = joined({all, text(seconds, "fnt_InterfaceLarge", kCx + d, kCy + d, eng::c_black)});
    all = joined({all, text(seconds, "fnt_InterfaceLarge", kCx, kCy)});
    // A null count stands for a queue of one item, where the corner stays empty.
    if (!count) return all;
    // The smaller shadow gives six black draws and one white, so a read-out with a count has 17
    // draws in all.
    for (double d : {1.0, 2.0})
      for (int i = 0; i < 3; ++i)
        all = joined({all, text(count, "fnt_Interface", kX + 4 + d, kY + 4 + d, eng::c_black,
                                eng::fa_left, eng::fa_top)});
    return joined({all, text(count, "fnt_Interface", kX + 4, kY + 4, eng::c_white, eng::fa_left,
                             eng::fa_top)});
  }
};

// The faces' hosts each give their own commands: a command with two rows would show whichever
// host happened to register first.
TEST_F(SquareButtonFace, NoCommandHasTwoRowsOnOneFace) {
  // Each size has its own tables, so the same command may stand once in the large face and once in
  // the small.
  for (const FaceSize size : {FaceSize::Large, FaceSize::Small}) {
    std::set<std::string_view> seen;
    // insert() reports false for a command already seen, and the failure prints its name.
    for (std::span<const FaceRow> table : face_row_tables(size))
      for (const FaceRow& row : table) EXPECT_TRUE(seen.insert(row.command).second) << row.command;
    // Without this the loops would pass on empty tables, for instance if no host had added its
    // rows.
    EXPECT_FALSE(seen.empty());
  }
}

TEST_F(SquareButtonFace, EachCommandShowsItsIconAtItsPlacement) {
  start_play();
  // Snow differs from the background that the boost path row names for itself, so the two sources
  // of a tile can't be confused.
  controller().tileset = eng::asset_get_index("bgd_SnowTiles");
  // The expected icons are functions, called inside the loop, so sprite sizes and asset indices
  // are looked up after the room has started.
  const struct {
    const char* command;
    std::function<DrawLog()> icon;
  } cases[] = {
      {"btnBuildWall", [] { return centred("spr_Wall"); }},
      {"btnBuildTurret",
       [] {
         // The wall comes first and the tower over it: one row with a second sprite in `over`.
         return joined({centred("spr_Wall"), centred("spr_Tower")});
       }},
      {"btnBuildHealingTurret",
       [] {
         // The same wall, with another sprite on top.
         return joined({centred("spr_Wall"), centred("spr_HealingTower")});
       }},
      {"btnBuildBush", [] { return centred("spr_BerryBush"); }},
      {"btnBuildSearchlight", [] { return sprite("spr_Searchlight", 2, kCx, kCy); }},
      {"btnBuildRepairTurret", [] { return sprite("spr_RepairTurret", 2, kCx, kCy); }},
      {"btnBuildHiddenSpikes", [] { return sprite("spr_HiddenSpikes", 0, kCx - 16, kCy - 16); }},
      {"btnBuildMill", [] { return inset("spr_LumberCamp", 0); }},
      {"btnBuildFarm", [] { return inset("spr_FarmSmall", 4); }},
      {"btnBuildFish", [] { return inset("spr_StrucIcons", 14); }},
      {"btnBuildFountain", [] { return inset("spr_Fountain", 2); }},
      {"btnBuildGrass", [] { return tile("bgd_SnowTiles", 0, 0, kCx - 16, kCy - 16); }},
      {"btnBuildFarmland", [] { return tile("bgd_SnowTiles", 64, 128, kCx - 16, kCy - 16); }},
      {"btnBuildRegenBoostPath",
       [] { return tile("bgd_EnvironmentTiles", 64, 224, kCx - 16, kCy - 16); }},
      // The info boxes' actions and the purchases.
      {"btnRecruitFarmer", [] { return sprite("spr_ActionIcons", 0, kCx, kCy); }},
      {"btnRecruitSoldierShield", [] { return sprite("spr_ActionIcons", 0, kCx, kCy); }},
      {"btnRepairStructure", [] { return sprite("spr_ActionIcons", 1, kCx, kCy); }},
      {"btnTransformUnit", [] { return sprite("spr_ActionIcons", 6, kCx, kCy); }},
      {"btnTransporterChangeTuning", [] { return sprite("spr_ActionIcons", 8, kCx, kCy); }},
      {"btnBuyShotgun", [] { return sprite("spr_ShotgunShells", 0, kCx, kCy); }},
      {"btnBuySpeedBoost1", [] { return sprite("spr_ForgeUpgradeIcons", 3, kCx, kCy); }},
      {"btnSleepStructure", [] { return text("ZZZ", "fnt_Interface", kCx, kCy); }},
      {"btnCloseWindow", [] { return text("X", "fnt_Interface", kCx, kCy); }},
      // No row: the body alone.
      {"null", [] { return DrawLog{}; }},
      {"btnbuildwall", [] { return DrawLog{}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto& b = make<obj_BtnSquare>(c.command, kX, kY);
    // The body is part of each expected log, so a command without a row still has to draw exactly
    // one thing.
    EXPECT_TRUE(draws(face(b), joined({body(), c.icon()})));
    // The next case puts its button at the same place, so this one goes first.
    eng::instance_destroy(b.id);
  }
}

TEST_F(SquareButtonFace, AGroundTileFollowsTheMapsTileSetButABoostPathIsAlwaysGrassland) {
  start_play();
  // Both buttons are made before the tile set changes and are kept through the loop, which shows
  // that the background is read on each draw and not stored at creation.
  auto& water = make<obj_BtnSquare>("btnBuildWater", kX, kY);
  auto& boost = make<obj_BtnSquare>("btnBuildDamageBoostPath", kX, kY);
  for (const char* tiles : {"bgd_EnvironmentTiles", "bgd_SandTiles", "bgd_SpaceshipTiles"}) {
    SCOPED_TRACE(tiles);
    // For the water tile the row has no background name, so the controller's tile set decides; the
    // boost path's row names its own.
    controller().tileset = eng::asset_get_index(tiles);
    EXPECT_TRUE(draws(face(water), joined({body(), tile(tiles, 32, 0, kCx - 16, kCy - 16)})));
    EXPECT_TRUE(draws(face(boost),
                      joined({body(), tile("bgd_EnvironmentTiles", 0, 224, kCx - 16, kCy - 16)})));
  }
}

// Captions take fnt_Interface from scale 1 up and fnt_SmallInterface below; the face leaves
// fnt_Interface set whatever it drew in.
TEST_F(SquareButtonFace, CaptionsTakeTheirFontFromTheScaleAndTheBuildToggleReadsThePause) {
  start_play();
  // The font changes just below scale 1, with a tolerance: 1 - 1e-11 still counts as 1 and keeps
  // the normal font, while 0.9 takes the small one. Pausing turns the build toggle's "Build" into
  // "<<".
  const struct {
    const char* command;
    double scale, paused;
    const char* caption;
    const char* font;
  } cases[] = {
      {"btnToggleBuild", 1, 0, "Build", "fnt_Interface"},
      {"btnToggleBuild", 1, 1, "<<", "fnt_Interface"},
      {"btnBuildDelete", 0.9, 0, "X", "fnt_SmallInterface"},
      {"btnBuildDelete", 1 - 1e-11, 0, "X", "fnt_Interface"},
      {"btnBuildDelete", 1.5, 0, "X", "fnt_Interface"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " at " + std::to_string(c.scale));
    // Set for every case, so the paused one doesn't carry over into those after it.
    global.Paused = c.paused;
    auto& b = make<obj_BtnSquare>(c.command, kX, kY, c.scale);
    // Half of the 56-pixel body, scaled: 25.2 at scale 0.9 and 42 at 1.5.
    const double middle = 28 * c.scale;
    EXPECT_TRUE(draws(
        face(b), joined({body(0, c.scale), text(c.caption, c.font, kX + middle, kY + middle)})));
    // Holds for the small-font case too, because draw_gui() sets this font as its last step.
    EXPECT_EQ(eng::draw_get_font(), asset("fnt_Interface"));
    eng::instance_destroy(b.id);
  }
}

TEST_F(SquareButtonFace, ALockedButtonShowsItsLockedFrameOverItsBodyAndNoGlowOrContent) {
  start_play();
  auto& b = make<obj_BtnSquare>("btnBuildWall", kX, kY);
  b.isLocked = 1;
  // Glowing as well as locked, to show that the lock wins.
  b.isGlowing = 1;
  // A frame other than 0 shows that the body keeps its own frame under the lock's frame 3.
  b.image_index = 1;
  EXPECT_TRUE(draws(face(b), joined({body(1), body(3)})));
  EXPECT_EQ(b.glowCounter, 0) << "the glow stands still while locked";
  // The queue is drawn after the lock, so a locked button still counts down: 450 steps are 15
  // seconds, and three items show a count.
  queue(b, 450, 3);
  EXPECT_TRUE(draws(face(b), joined({body(1), body(3), queue_readout("15", "3")})));
}

// The glow is the hover frame over the body at |sin(0.05 g)|, g growing by 2 a frame and never
// reset: transparent on the first frame, |sin 1.5| on the sixteenth.
TEST_F(SquareButtonFace, TheGlowPulsesWithItsCounterWhichStandsStillWhileHidden) {
  start_play();
  // This command has no row, which leaves just the body and the glow in the log.
  auto& b = make<obj_BtnSquare>("null", kX, kY);
  b.isGlowing = 1;
  auto glow_at = [](double g) {
    return sprite("spr_BtnSquare", 1, kX, kY, eng::c_white, std::abs(std::sin(0.05 * g)));
  };
  EXPECT_TRUE(draws(face(b), joined({body(), glow_at(0)})));
  // With the draw above, these make 15 draws of 2 each, so the counter stands at 30 before the
  // sixteenth.
  for (int i = 0; i < 14; ++i) face(b);
  EXPECT_EQ(b.glowCounter, 30);
  EXPECT_TRUE(draws(face(b), joined({body(), glow_at(30)})));
  // Hiding skips the whole face, so the counter stays at the 32 it reached after the sixteenth
  // draw.
  controller().hideGUI = 1;
  EXPECT_TRUE(face(b).empty());
  // Switching the glow off also leaves the counter alone, so the last check resumes at 32 and not
  // at 0.
  b.isGlowing = 0;
  controller().hideGUI = 0;
  EXPECT_TRUE(draws(face(b), body()));
  b.isGlowing = 1;
  EXPECT_TRUE(draws(face(b), joined({body(), glow_at(32)}))) << "the pulse goes on where it was";
}

// Hidden, the face draws nothing but its queue; hideGUI counts whole: 0.9 still shows the face.
TEST_F(SquareButtonFace, AHiddenHudLeavesOnlyTheQueueAndTheTooltipWhichLiesUnderTheFace) {
  start_play();
  auto& b = make<obj_BtnSquare>("btnRecruitMiner", kX, kY);
  // 90 steps are 3 seconds, and two items are enough to show the count.
  queue(b, 90, 2);
  const DrawLog icon = sprite("spr_ActionIcons", 0, kCx, kCy);
  // Truncated to 0, so the face is still drawn in full.
  controller().hideGUI = 0.9;
  EXPECT_TRUE(draws(face(b), joined({body(), icon, queue_readout("3", "2")})));
  // The body and icon go, but the queue is drawn outside the hidden check.
  controller().hideGUI = 1;
  EXPECT_TRUE(draws(face(b), queue_readout("3", "2")));

  // Set up so that the tooltip shows; the log taken while hidden then holds just the tooltip and
  // the queue.
  b.image_index = 1;  // under the pointer
  b.hoverDescription = "Recruit a miner";
  const DrawLog hidden = face(b);
  // An ASSERT, because the next line steps back from the end by the queue's size and would run
  // past the start of a shorter log.
  ASSERT_GT(hidden.size(), queue_readout("3", "2").size()) << "the tooltip shows while hidden";
  // The queue is drawn last, so cutting its draws off the end leaves the tooltip's own.
  const DrawLog tooltip(hidden.begin(), hidden.end() - queue_readout("3", "2").size());
  controller().hideGUI = 0;
  // Shown again, the same tooltip comes first and the body, icon and queue lie over it.
  EXPECT_TRUE(draws(face(b), joined({tooltip, body(1), icon, queue_readout("3", "2")})));
}

TEST_F(SquareButtonFace, TheQueueShowsTheSecondsLeftRoundedUpAndACountFromTwoItems) {
  start_play();
  // Steps are divided by 30 and rounded up: 449 / 30 = 14.97 gives 15, 31 gives 2, and a single
  // step left still reads 1. A count of 1 is not shown.
  const struct {
    double steps, count;
    const char *seconds, *shown_count;
  } cases[] = {
      {450, 1, "15", nullptr}, {449, 1, "15", nullptr}, {420, 2, "14", "2"},
      {1, 3, "1", "3"},        {31, 5, "2", "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    auto& b = make<obj_BtnSquare>("btnRecruitFarmer", kX, kY);
    queue(b, c.steps, c.count);
    EXPECT_TRUE(draws(face(b), joined({body(), sprite("spr_ActionIcons", 0, kCx, kCy),
                                       queue_readout(c.seconds, c.shown_count)})));
    // Both cases must end at top left: with a count, and without one, where the centred seconds
    // are the last text drawn.
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
    eng::instance_destroy(b.id);
  }
  // A queue that exists but is not active gives no countdown, so the button looks as if it had
  // none.
  auto& idle = make<obj_BtnSquare>("btnRecruitFarmer", kX, kY);
  queue(idle, -1, 0, 0);
  EXPECT_TRUE(draws(face(idle), joined({body(), sprite("spr_ActionIcons", 0, kCx, kCy)})));
}

// Adds what the stock and status buttons need: the expected counter line, and setters for the two
// maps the read-outs take their numbers from.
class SquareButtonItems : public SquareButtonFace {
 protected:
  /// The counter under the icon: centred on the middle, ending 4 pixels above the lower edge.
  static DrawLog counter(const char* words) {
    // Has to be set before string_height(), which measures in the current font.
    eng::draw_set_font(asset("fnt_SmallInterface"));
    // The text is centred on this line, so half a line's height and the 4-pixel gap are taken off
    // the lower edge at kY + 56.
    const double line = kY + 56 - eng::string_height("hi") / 2 - 4;
    return text(words, "fnt_SmallInterface", kCx, line);
  }
  // Items belong to the controller, while ammunition is kept in the player's own map below.
  static void set_stock(const char* key, double n) {
    eng::ds_map_replace(controller().itemMap, key, n);
  }
  static void set_ammo(const char* key, double n) { eng::ds_map_replace(me().weaponMap, key, n); }
};

// Black while there is nothing to use, yellow for the weapon in hand; counters in brackets.
TEST_F(SquareButtonItems, TheMedkitAndWeaponButtonsShowTheirStockAndTheWeaponInHand) {
  start_play();
  const double black = eng::c_black, white = eng::c_white, yellow = eng::c_yellow;
  // Yellow goes before black: the sniper rifle in hand stays yellow with no ammunition. A stock or
  // ammunition below zero reads "[0]", and the knife and pistol read "[INF]" whatever the stock.
  const struct {
    const char* command;
    double medkits, weapon, rifle_ammo, shotgun_ammo;
    const char* icon;
    double blend;
    const char* counter;
  } cases[] = {
      {"btnUseMedkit", 3, 1, -1, -1, "spr_Health", white, "[3]"},
      {"btnUseMedkit", 0, 1, -1, -1, "spr_Health", black, "[0]"},
      {"btnUseMedkit", -2, 1, -1, -1, "spr_Health", black, "[0]"},
      {"btnSwapKnife", 3, 1, -1, -1, "spr_Knife", white, "[INF]"},
      {"btnSwapKnife", 3, 0, -1, -1, "spr_Knife", yellow, "[INF]"},
      {"btnSwapPistol", 3, 1, -1, -1, "spr_Pistol", yellow, "[INF]"},
      {"btnSwapAssault", 3, 1, -1, -1, "spr_AssultRifle", black, "[0]"},
      {"btnSwapSniper", 3, 1, 12, -1, "spr_Rifle", white, "[12]"},
      {"btnSwapSniper", 3, 4, -1, -1, "spr_Rifle", yellow, "[0]"},
      {"btnSwapShotgun", 3, 3, -1, 6, "spr_Shotgun", yellow, "[6]"},
      {"btnSwapShotgun", 3, 4, -1, 6, "spr_Shotgun", white, "[6]"},
      {"btnSwapShotgun", 3, 7, -1, 0, "spr_Shotgun", black, "[0]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " weapon " + std::to_string(c.weapon));
    // All four values are set for each case, so nothing is left from the one before.
    set_stock("medkits", c.medkits);
    me().weapon = c.weapon;
    set_ammo("rifle", c.rifle_ammo);
    set_ammo("shotgun", c.shotgun_ammo);
    auto& b = make<obj_BtnSquare>(c.command, kX, kY);
    EXPECT_TRUE(
        draws(face(b), joined({body(), sprite(c.icon, 0, kCx, kCy, c.blend), counter(c.counter)})));
    eng::instance_destroy(b.id);
  }
}

TEST_F(SquareButtonItems, ACounterFollowsTheStockFromFrameToFrame) {
  start_play();
  // One button serves all three checks, so a number remembered from an earlier draw would fail the
  // later ones.
  auto& b = make<obj_BtnSquare>("btnUseMedkit", kX, kY);
  EXPECT_TRUE(draws(face(b), joined({body(), sprite("spr_Health", 0, kCx, kCy), counter("[3]")})))
      << "the colony starts with three";
  // An empty stock changes both parts of the face: the icon turns black and the counter reads
  // "[0]".
  set_stock("medkits", 0);
  EXPECT_TRUE(draws(
      face(b), joined({body(), sprite("spr_Health", 0, kCx, kCy, eng::c_black), counter("[0]")})));
  set_stock("medkits", 11);
  EXPECT_TRUE(draws(face(b), joined({body(), sprite("spr_Health", 0, kCx, kCy), counter("[11]")})));
}

TEST_F(SquareButtonItems, TheStatusButtonsFollowTheFlashlightTheGarrisonAndTheSlots) {
  start_play();
  auto& flashlight = make<obj_BtnSquare>("btnToggleFlashlight", kX, kY);
  auto& garrison = make<obj_BtnSquare>("btnGarrison", kX, kY);
  auto& slot = make<obj_BtnSquare>("btnRecruitmentSlot", kX, kY);
  // The slot's picture is set for both rounds, so it is special0 that decides whether it shows: at
  // 0 the body stands alone.
  slot.special1 = asset("spr_FarmerWalk02");
  for (double on : {0.0, 1.0}) {
    SCOPED_TRACE(on);
    // The panel's flashIndex is 10 or 11, and the large icon uses frame 0 or 1, so the read-out
    // takes off 10.
    eng::first<obj_TopPanel>()->flashIndex = 10 + on;
    controller().garrisonNPCs = on;
    slot.special0 = on;
    EXPECT_TRUE(
        draws(face(flashlight), joined({body(), sprite("spr_FlashlightIcon", on, kCx, kCy)})));
    EXPECT_TRUE(draws(face(garrison), joined({body(), sprite("spr_Garrison", on, kCx, kCy)})));
    EXPECT_TRUE(draws(face(slot),
                      on > 0 ? joined({body(), sprite("spr_FarmerWalk02", 0, kCx, kCy)}) : body()));
  }
}

TEST_F(SquareButtonItems, ASettingsValueReadsOnOffOrItsLevelInRedAtTheTop) {
  start_play();
  // A maximum of 1 makes a switch, which reads "On" at exactly 1 and "Off" otherwise, even at 2,
  // and never in red. Other rows show their level, red at the maximum: 0 of 0 is red, and 3 of 3 +
  // 1e-11 counts as the top.
  const struct {
    double current, max;
    const char* shown;
    double colour;
  } cases[] = {
      {1, 1, "On", eng::c_white}, {0, 1, "Off", eng::c_white}, {2, 1, "Off", eng::c_white},
      {5, 5, "5", eng::c_red},    {4, 5, "4", eng::c_white},   {3, 3 + 1e-11, "3", eng::c_red},
      {0, 0, "0", eng::c_red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
    auto& b = make<obj_BtnSquare>("btnSetting", kX, kY);
    // The button finds its row through master, so the row is linked before the first draw.
    b.master = setting_row(c.current, c.max);
    EXPECT_TRUE(
        draws(face(b), joined({body(), text(c.shown, "fnt_InterfaceLarge", kCx, kCy, c.colour)})));
    eng::instance_destroy(b.id);
  }
  auto& b = make<obj_BtnSquare>("btnSetting", kX, kY);
  b.master = setting_row(3, 5);
  // A first draw with the old value, so that a value kept by the button would show up in the check
  // below.
  face(b);
  eng::as<obj_Setting>(b.master)->currentValue = 4;
  EXPECT_TRUE(draws(face(b), joined({body(), text("4", "fnt_InterfaceLarge", kCx, kCy)})))
      << "the next frame shows the row's new value";
  // No master is set here. The command does have a row, but its read-out finds no setting and
  // draws nothing.
  auto& orphan = make<obj_BtnSquare>("btnSetting", kX, kY);
  EXPECT_TRUE(draws(face(orphan), body())) << "a value button without its row";
}

}  // namespace
}  // namespace game::test
