// The info boxes and health bars of structures: shown by selection and hover, their buttons laid
// out in the GUI layer and clicked through the window's input.
#include "hud/info_box.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/lamps.h"
#include "defences/transporters.h"
#include "defences/wall.h"
#include "economy/forge.h"
#include "economy/hubs.h"
#include "enemies/battalion_membership.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "game/combatant.h"
#include "game/draw_log_test_support.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud/health_bar.h"
#include "hud/info_box_buttons.h"
#include "menus/commands/game_gui.h"
#include "player/player.h"
#include "settlers/trades.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// The buttons' cells in the GUI layer of the 1920 x 1080 view: the common grid's columns at 1778
// and 1834, the special grid's at 1317, 1373 and 1429, the rows at 964 and 1020.
constexpr double kCommonLeft = 1778, kCommonRight = 1834;
// The cells are 56 pixels apart: 1317 is the panel's left edge, 1920 - 633 = 1287, plus a 30-pixel
// margin, then 1317 + 56 = 1373 and 1373 + 56 = 1429. The common columns end 30 pixels from the
// view's right edge, 1834 + 56 = 1890.
constexpr double kSpecial0 = 1317, kSpecial1 = 1373, kSpecial2 = 1429;
// The lower row follows the upper one by the same 56 pixels, 964 + 56 = 1020, and ends at 1076, 4
// pixels above the bottom of the view.
constexpr double kUpper = 964, kLower = 1020;

// The helpers are static and keep no state, so a test may call them again after fresh() has begun
// another game. Pointers and references they return belong to the running game and die with the
// instance they name.
class InfoBoxTest : public GameTest {
 protected:
  // The owner must exist, derive from InfoBoxOwner and have its box already made, because neither
  // cast is checked. The returned reference is good until the box is destroyed, so tests that end
  // the owner copy the ids they need first.
  static obj_SelectedInfoBox& box_of(eng::InstanceId owner) {
    // The cast goes sideways from the engine's instance to the InfoBoxOwner part of the same
    // object, which works for structures, units and enemies alike.
    const auto* s = dynamic_cast<const InfoBoxOwner*>(eng::find_instance(owner));
    return *dynamic_cast<obj_SelectedInfoBox*>(eng::find_instance(s->infoBox));
  }
  /// The buttons of a list, shown or hidden, in list order (gone ones left out).
  static std::vector<obj_Btn*> buttons(eng::DsId list) {
    // The pointers are a snapshot. After a call that remakes buttons the list has to be read
    // again.
    std::vector<obj_Btn*> out;
    if (!eng::ds_exists(list, eng::ds_type_list)) return out;  // a box without buttons
    // List values are kept as reals, so each is turned back into an instance id before the lookup.
    // An id whose button is destroyed gives null and is skipped, which means the result can be
    // shorter than the list.
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      if (obj_Btn* b = scr_info_box_button(
              static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real())))
        out.push_back(b);
    return out;
  }
  // Searches the list that holds the common and the special buttons together and returns the first
  // match. Where a command occurs more than once, as a soldier's four btnTransformUnit do, it
  // finds just the first of them; those are reached through the box's own fields.
  static obj_Btn* button(const obj_SelectedInfoBox& box, const std::string& command) {
    for (obj_Btn* b : buttons(box.btnlist))
      if (b->uiControlName == command) return b;
    return nullptr;
  }
  // Compares the place in the GUI layer, startX and startY, and not x and y, which move with the
  // view. A missing button counts as being in no cell, so the null check comes first.
  static bool in_cell(const obj_Btn* b, double x, double y) {
    return b && b->startX == x && b->startY == y;
  }
  // A hidden button still exists but is deactivated, so the lookup among active instances tells
  // the two apart. The pointer must be to a button that has not been destroyed, since its id is
  // read.
  static bool shown(const obj_Btn* b) { return b && eng::find_active(b->id) != nullptr; }
  /// The player's left click on the owner, which selects it.
  static void select(eng::InstanceId owner) {
    // The owner must be active, or the lookup gives null and the next line has nothing to read.
    const eng::Instance* o = eng::find_active(owner);
    // Two pixels inside the top-left corner of the bounding box, so the click lands on the owner
    // whether its origin is at its corner or its middle.
    click_at(o->bbox_left() + 2, o->bbox_top() + 2);
  }
};

// Follows the bar through hidden, hovered, resized, left and destroyed. The first two numbers
// given to start_building are the gold and the wood in stock.
TEST_F(InfoBoxTest, AStructuresBarShowsWhileThePointerIsOverItAndSpansItsSprite) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  auto* bar = eng::as<obj_HealthBar>(wall.healthBar);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->visible);
  point_room(650, 650);
  step();
  EXPECT_TRUE(bar->visible);
  // The bar is centred over the wall: half of its 32-pixel width is 16.
  EXPECT_EQ(bar->xx, 16);
  EXPECT_EQ(bar->yy, 0);
  wall.image_xscale = 2;  // the bar follows the owner's size within a step
  step();
  // 32 pixels at twice the scale give 64, while the left edge stays at 640.
  EXPECT_EQ(bar->width, 64);
  EXPECT_EQ(bar->x, 640);
  point_room(900, 650);
  step();
  EXPECT_FALSE(bar->visible);
  // The id is copied while the bar exists; afterwards the pointer may no longer be read.
  const eng::InstanceId id = bar->id;
  wall.hp = 0;  // the wall falls, and its bar with it
  step(2);
  EXPECT_FALSE(eng::instance_exists(id));
}

// The same hover behaviour for an enemy structure, whose destruction must also take the bar away
// but create no obj_Rubble.
TEST_F(InfoBoxTest, AnEnemyStructureShowsItsBarOnHoverAndLeavesNoRubble) {
  start_building(0, 0, {at("obj_MobSpawner", 640, 640)});
  auto& spawner = the<obj_MobSpawner>();
  EXPECT_EQ(spawner.hp, 300);  // a portal's own health
  const eng::InstanceId bar = spawner.healthBar;
  // The last argument is what comes back when the bar cannot be found. It is the opposite of what
  // is expected here, so a missing bar fails the check and does not pass as a hidden one.
  EXPECT_FALSE(eng::get(bar, &obj_HealthBar::visible, true));
  point_room(642, 642);
  step();
  // The fallback is false this time, for the same reason: a bar that is gone must not count as
  // shown.
  EXPECT_TRUE(eng::get(bar, &obj_HealthBar::visible, false));
  point_room(900, 642);
  step();
  EXPECT_FALSE(eng::get(bar, &obj_HealthBar::visible, true));
  spawner.instance_destroy();
  EXPECT_FALSE(eng::instance_exists(bar));
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_Rubble")), 0);
}

// Adds recording of draw calls to the fixture. Tests either take what a whole step draws, through
// bar_draws, or call one box's draw functions alone, through world_of and panel_of, and then pick
// shapes out of the log by their corner.
class HudDrawing : public InfoBoxTest {
 protected:
  // The base set-up runs first and the log starts after it. Tests that call fresh() in a loop have
  // to start the log again themselves.
  void SetUp() override {
    InfoBoxTest::SetUp();
    start_draw_log();
  }
  using Log = std::vector<eng::LoggedDrawCall>;
  /// The widths and alphas of the draws `height` pixels high from (left, top).
  struct Piece {
    double width, alpha;
  };
  // Matches the left, top and bottom edges exactly and keeps the order of drawing, so for a bar
  // the entries are the track, the red fill and the green overlay. A shape one pixel off is not
  // found at all.
  static std::vector<Piece> pieces(const Log& log, double left, double top, double height) {
    std::vector<Piece> out;
    for (const auto& c : log) {
      // A call without vertices has no box to measure.
      if (c.vertices.empty()) continue;
      const DrawBox b = draw_box(c);
      if (b.left == left && b.top == top && b.bottom == top + height)
        out.push_back({b.right - b.left, b.alpha});
    }
    return out;
  }
  /// The same of one step's drawing.
  std::vector<Piece> bar_draws(double left, double top, double height = 4) {
    // Runs a real step, so the game moves on by one with each call. The default height of 4 is
    // that of the bar over an instance; the panel's bars pass 15.
    return pieces(draws_of([&] { step(); }), left, top, height);
  }
  /// The colour and alpha of the untextured fill with its top-left corner at (left, top), or
  /// nothing.
  struct Fill {
    double colour, alpha;
  };
  // Returns the first match in drawing order. An empty result means that no such fill was drawn,
  // which is how the tests show that something is not framed.
  static std::optional<Fill> fill_at(const Log& log, double left, double top) {
    for (const auto& c : log) {
      // Textured draws have a texture other than -1 and are left out. Black ones are too, judged
      // by their first vertex, so a black shape sharing the corner cannot be taken for the
      // coloured frame.
      if (c.texture != -1 || c.vertices.empty() || c.vertices[0].colour == eng::c_black) continue;
      const DrawBox b = draw_box(c);
      if (b.left == left && b.top == top) return Fill{c.vertices[0].colour, b.alpha};
    }
    return std::nullopt;
  }
  /// What the box draws in the world and in the GUI layer.
  static Log world_of(obj_SelectedInfoBox& box) {
    // Calls the draw function directly, with no step, so the log holds this box's calls and not
    // those of other boxes that are still visible.
    return draws_of([&] { box.draw(); });
  }
  /// The title keeps the vertical alignment in force, which the panel itself leaves at top.
  static Log panel_of(obj_SelectedInfoBox& box) {
    eng::draw_set_valign(eng::fa_top);
    return draws_of([&] { box.draw_gui(); });
  }
  /// The box shown as the selection shows it, whatever kind its owner is.
  static obj_SelectedInfoBox& show(eng::InstanceId owner) {
    // Sets the box up without a click, so the controller's infoBoxTarget stays as it was. Tests
    // that depend on the selection itself use select instead.
    obj_SelectedInfoBox& box = box_of(owner);
    box.visible = true;
    // Boxes of enemies, for example, have no buttons and no list, and are shown without this step.
    if (box.btnlist != eng::noone) scr_toggle_list(box.btnlist, 1);
    return box;
  }
};

TEST_F(HudDrawing, TheBarShowsHitPointsAgainstFullHealthRedTurningGreen) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  eng::set(wall.healthBar, &obj_HealthBar::visible, true);
  struct Case {
    // The wall's full health is 50. With 25 hit points the fill is 32 * 25 / 50 = 16 wide and the
    // overlay's alpha 0.5. With 75 the fill runs past the background, 32 * 75 / 50 = 48, but the
    // alpha stops at 1.
    double hp, fill, overlayAlpha;
  };
  // Background 32 wide, then the red fill and the green overlay at the health's fraction.
  for (const Case& c : {Case{50, 32, 1}, Case{25, 16, 0.5}, Case{75, 48, 1}}) {
    wall.hp = c.hp;
    // The bar is 4 pixels high and stands right on the wall's top edge, so it starts at 640 - 4 =
    // 636.
    const auto draws = bar_draws(640, 636);
    ASSERT_EQ(draws.size(), 3u) << c.hp;
    EXPECT_EQ(draws[0].width, 32) << c.hp;
    EXPECT_EQ(draws[1].width, c.fill) << c.hp;
    EXPECT_EQ(draws[2].width, c.fill) << c.hp;
    // The tolerance is one step of an alpha kept in eight bits; 0.5 has no exact value there.
    EXPECT_NEAR(draws[2].alpha, c.overlayAlpha, 1.0 / 255) << c.hp;
  }
}

// The panel's bar: its track 573 pixels wide from 30 pixels inside the 633-pixel panel, 44 below
// its top; a structure has no experience bar under it.
TEST_F(HudDrawing, TheSelectedStructuresPanelShowsItsHitPointsAndNoExperience) {
  // Selected by a real click, so the panel and the world frame are drawn by the ordinary step.
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  select(wall.id);
  wall.hp = 25;
  // This gives 1317 and 865. The health track is then at 865 + 44 = 909, and an experience track
  // would be at 865 + 65 = 930.
  const double left = 1920 - 633 + 30, top = 1080 - 215;
  const auto health = bar_draws(left, top + 44, 15);
  ASSERT_EQ(health.size(), 3u);
  EXPECT_EQ(health[0].width, 573);
  // Half of the 573-pixel track, for 25 of 50 hit points.
  EXPECT_EQ(health[1].width, 286.5);
  EXPECT_EQ(health[2].width, 286.5);
  EXPECT_NEAR(health[2].alpha, 0.5, 1.0 / 255);
  EXPECT_TRUE(bar_draws(left, top + 65, 15).empty());
  // In the world, a translucent yellow frame 2 pixels round the wall (its far edges' pixels
  // included).
  const auto frame = bar_draws(638, 638, 37);
  ASSERT_FALSE(frame.empty());
  // The wall's 32 pixels, 2 on each side and 1 for the far edge's own pixel: 32 + 2 + 2 + 1 = 37.
  EXPECT_EQ(frame[0].width, 37);
  EXPECT_NEAR(frame[0].alpha, 0.2, 1.0 / 255);
  // A click on bare ground ends the selection and hides the box.
  click_at(900, 300);
  EXPECT_TRUE(bar_draws(left, top + 44, 15).empty()) << "a hidden box draws nothing";
}

// Over a training queue the button shows the seconds left with a shadow three pixels deep and,
// from two items on, their count with one two pixels deep: black draws within the button, three
// for each pixel of shadow.
TEST_F(HudDrawing, ARecruitButtonShowsItsQueuesSecondsAndFromTwoItemsItsCount) {
  start_building(1000, 1000, {at("obj_Granary", 640, 640)});
  auto& granary = the<obj_Granary>();
  select(granary.id);
  // The recruit button comes first in the special list, ahead of the slots. The reference stays
  // good because clicking it queues work without remaking the buttons.
  const obj_Btn& recruit = *buttons(box_of(granary.id).specialBtnList)[0];
  auto shadows = [&] {
    // The log is cleared before the step and flushed after it, so the count covers exactly one
    // step's drawing.
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    int n = 0;
    for (const auto& c : eng::gfx_draw_log()) {
      bool inside = !c.vertices.empty();
      // A draw counts when each of its vertices is black and lies within the button's 56-pixel
      // square. One vertex outside, or of another colour, rules it out.
      for (const auto& v : c.vertices)
        inside = inside && v.colour == eng::c_black && v.x >= recruit.startX &&
                 v.x <= recruit.startX + 56 && v.y >= recruit.startY && v.y <= recruit.startY + 56;
      n += inside;
    }
    return n;
  };
  // The base line: nothing black lies within the button while its queue is empty, so the later
  // counts come from the queue's texts alone.
  EXPECT_EQ(shadows(), 0);
  left_click(recruit.id);
  // One item shows its seconds but no count: 3 pixels of shadow at 3 draws each make 9.
  EXPECT_EQ(shadows(), 3 * 3);
  left_click(recruit.id);
  left_click(recruit.id);
  // With three items queued, the count adds 2 pixels of shadow at 3 draws each: 9 + 6 = 15.
  EXPECT_EQ(shadows(), 3 * 3 + 3 * 2);
}

TEST_F(InfoBoxTest, SelectingAHomeShowsItsBoxWithItsButtonsInTheirCells) {
  // The view follows the commander away from the room's corner: the buttons keep their place on
  // the screen and stand under it in the room.
  start_commander(1500, 1500, {at("obj_Granary", 1280, 1280)});
  step();
  // With the view at 0 a button's place on the screen and in the room would be the same, and the
  // comparisons of x with startX below would prove nothing.
  ASSERT_GT(eng::view_xview[0], 0);
  auto& granary = the<obj_Granary>();
  obj_SelectedInfoBox& box = box_of(granary.id);
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(box.width, 633);
  EXPECT_EQ(eng::get(granary.healthBar, &obj_HealthBar::xx, 0.0), 48) << "over its top middle";
  for (obj_Btn* b : buttons(box.btnlist)) EXPECT_FALSE(shown(b)) << b->uiControlName;

  select(granary.id);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(controller().infoBoxTarget, granary.id);
  EXPECT_TRUE(in_cell(button(box, "btnSleepStructure"), kCommonLeft, kUpper));
  EXPECT_TRUE(in_cell(button(box, "btnSetHome"), kCommonRight, kUpper));
  EXPECT_TRUE(in_cell(button(box, "btnUpgradeStructure"), kCommonLeft, kLower));
  EXPECT_TRUE(in_cell(button(box, "btnDestroyStructure"), kCommonRight, kLower));
  const auto special = buttons(box.specialBtnList);
  // One recruit button and three slots. They fill the upper row's three columns from the left and
  // then start the lower row.
  ASSERT_EQ(special.size(), 4u);
  EXPECT_EQ(special[0]->uiControlName, "btnRecruitFarmer");
  EXPECT_EQ(special[0]->hoverTitle, "Recruit");
  EXPECT_EQ(special[0]->hoverGoldCost, 50);
  EXPECT_EQ(special[0]->hoverWoodCost, 25);
  EXPECT_TRUE(in_cell(special[0], kSpecial0, kUpper));
  EXPECT_TRUE(in_cell(special[1], kSpecial1, kUpper));
  EXPECT_TRUE(in_cell(special[2], kSpecial2, kUpper));
  EXPECT_TRUE(in_cell(special[3], kSpecial0, kLower));
  // The box's full list holds both sets, four common and four special buttons. Hiding and showing
  // goes through this list.
  EXPECT_EQ(buttons(box.btnlist).size(), 8u);
  for (obj_Btn* b : buttons(box.btnlist)) {
    EXPECT_TRUE(shown(b)) << b->uiControlName;
    EXPECT_EQ(b->master, box.id);
    EXPECT_EQ(b->x, b->startX + eng::view_xview[0]);  // under where it is drawn
    EXPECT_EQ(b->y, b->startY + eng::view_yview[0]);
  }
  // Clicking the recruit button on the screen orders a farmer.
  set_stock(100, 100);
  left_click(special[0]->id);
  // The price shown on the button is what is taken: 100 - 50 = 50.
  EXPECT_EQ(stock("gold"), 50);

  click_at(1700, 1200);  // the bare ground
  EXPECT_FALSE(box.visible);
  for (obj_Btn* b : buttons(box.btnlist)) EXPECT_FALSE(shown(b)) << b->uiControlName;
}

// Each spawn call replaces the whole earlier set, so what counts is the flags of the last call.
// The second half shows that remaking the special buttons leaves the common ones alone.
TEST_F(InfoBoxTest, TheCommonButtonsAreTheLastCallsFlags) {
  start_building(0, 0, {at("obj_Wall", 640, 640), at("obj_SmallLight", 704, 640)});
  auto& wall = the<obj_Wall>();
  obj_SelectedInfoBox& box = box_of(wall.id);
  // Reads the list anew at each call, because the spawners below replace the buttons in between.
  auto commands = [&] {
    std::vector<std::string> out;
    for (obj_Btn* b : buttons(box.btnlist)) out.push_back(b->uiControlName);
    return out;
  };
  EXPECT_EQ(commands(), (std::vector<std::string>{"btnUpgradeStructure", "btnDestroyStructure"}));
  EXPECT_EQ(button(box, "btnUpgradeStructure")->hoverWoodCost, 30);
  // Upgrades without a click or payment. The box is not selected, yet the price on its button goes
  // from 30 to 60.
  scr_perform_structure_upgrade(wall.id);  // the hidden button shows the next price
  EXPECT_EQ(button(box, "btnUpgradeStructure")->hoverWoodCost, 60);
  // Copied now, since the next call destroys this button.
  const eng::InstanceId upgrade = box.btnUpgrade;
  // The flags stand for sleep, set home, upgrade and destroy, in that order. With none set, the
  // box is left without common buttons.
  scr_spawn_common_infobox_buttons(wall, wall.infoBox, false, false, false, false);
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(scr_info_box_button(upgrade), nullptr) << "the earlier set is destroyed";
  scr_spawn_common_infobox_buttons(wall, wall.infoBox, false, false, false, true);
  EXPECT_EQ(commands(), (std::vector<std::string>{"btnDestroyStructure"}));
  // A button's cell depends on its kind and not on how many there are: Destroy keeps the lower
  // right cell even when it stands alone.
  EXPECT_TRUE(in_cell(button(box, "btnDestroyStructure"), kCommonRight, kLower));

  // A lamp keeps its Destroy button and gets one "Change Color" button, once however often.
  const auto& lamp = the<obj_SmallLight>();
  obj_SelectedInfoBox& lamps = box_of(lamp.id);
  scr_spawn_color_change_buttons(lamp.infoBox, "Cycle through light color options",
                                 "btnLightToggleColor");
  const auto special = buttons(lamps.specialBtnList);
  // The lamp already had its button when it was built, so one entry here means that the call
  // replaced it and did not add a second.
  ASSERT_EQ(special.size(), 1u);
  EXPECT_EQ(special[0]->hoverTitle, "Change Color");
  EXPECT_TRUE(in_cell(special[0], kSpecial0, kUpper));
  EXPECT_NE(button(lamps, "btnDestroyStructure"), nullptr);
}

TEST_F(InfoBoxTest, ClickingTheDestroyButtonDestroysTheSelectedStructureAndItsBox) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  const eng::InstanceId wall = the<obj_Wall>().id;
  obj_SelectedInfoBox& box = box_of(wall);
  // Ids and list handles are copied before the click, because the box reference is dead once the
  // structure is destroyed.
  const eng::InstanceId boxId = box.id, destroy = box.btnDestroy, upgrade = box.btnUpgrade;
  const eng::DsId lists[] = {box.btnlist, box.commonBtnList};
  select(wall);
  left_click(destroy);
  EXPECT_FALSE(eng::instance_exists(wall));
  // This lookup also finds deactivated instances, so a button or box that was merely hidden would
  // be noticed.
  EXPECT_EQ(eng::find_instance(boxId), nullptr);
  EXPECT_EQ(eng::find_instance(upgrade), nullptr) << "every button goes with the box";
  // The lists are not freed with the instance by themselves; the box has to destroy them when it
  // goes.
  for (const eng::DsId list : lists) EXPECT_FALSE(eng::ds_exists(list, eng::ds_type_list));
  EXPECT_EQ(controller().infoBoxTarget, eng::noone);
}

// Runs the commands directly with the button's id, without pointer or click. The command finds the
// unit through the button's master box.
TEST_F(InfoBoxTest, ASettlersButtonsSetItsHomeAndGiveItZeroHitPoints) {
  start_building(0, 0);
  auto& farmer = *eng::as<obj_Farmer>(eng::instance_create<obj_Farmer>(900, 600));
  obj_SelectedInfoBox& box = box_of(farmer.id);
  std::vector<std::string> commands;
  for (obj_Btn* b : buttons(box.btnlist)) commands.push_back(b->uiControlName);
  EXPECT_EQ(commands, (std::vector<std::string>{"btnSetHome", "btnDestroyStructure"}));
  box.visible = true;  // selected: its buttons are shown
  scr_toggle_list(box.btnlist, 1);
  scr_gui_command("btnSetHome", box.btnSetHome);
  // Mode 3 is the cursor's state after a set-home command; the T key leads to the same one. The
  // home itself is not set yet, and targetFor keeps the unit it is meant for.
  EXPECT_EQ(controller().cursorMode, 3);
  EXPECT_EQ(controller().targetFor, farmer.id);
  scr_gui_command("btnDestroyStructure", box.btnDestroy);
  ASSERT_TRUE(eng::instance_exists(farmer.id)) << "a unit dies by its own rules";
  // No step runs after the command, so the farmer still exists with 0 hit points and its own code
  // has not yet dealt with its death. The wall's Destroy button, by contrast, removes its owner.
  EXPECT_EQ(farmer.hp, 0);
}

// Two walls have the same key on their Destroy buttons, so the test can tell the shown box's
// button from the hidden one's.
TEST_F(InfoBoxTest, TheHotKeysPressTheShownBoxsButtonsUnlessPaused) {
  start_building(0, 0, {at("obj_Wall", 640, 640), at("obj_Wall", 704, 640)});
  const auto walls = all_of<obj_Wall>();
  const eng::InstanceId first = walls[0]->id, second = walls[1]->id;
  select(first);
  global.Paused = 1;
  tap(eng::vk_delete);
  // The step runs while the game is still paused, so the key press is used up there and does not
  // take effect once the pause ends.
  step();
  global.Paused = 0;
  EXPECT_TRUE(eng::instance_exists(first)) << "nothing while paused";
  tap(eng::vk_delete);
  step();
  EXPECT_FALSE(eng::instance_exists(first));
  EXPECT_TRUE(eng::instance_exists(second)) << "a hidden box's key does nothing";
}

TEST_F(InfoBoxTest, ARecruitButtonClickedInTheBoxOrdersAWorkerThatTheRightClickTakesBack) {
  start_building(500, 500, {at("obj_Granary", 640, 640)});
  auto& granary = the<obj_Granary>();
  obj_SelectedInfoBox& box = box_of(granary.id);
  select(granary.id);
  obj_Btn* recruit = buttons(box.specialBtnList)[0];
  left_click(recruit->id);
  // A farmer costs 50 gold and 25 wood, so 500 of each become 450 and 475. The right click below
  // gives both back in full.
  EXPECT_EQ(stock("gold"), 450);
  EXPECT_EQ(stock("wood"), 475);
  ASSERT_NE(recruit->queuedAction, eng::noone);
  right_click(recruit->id);
  EXPECT_EQ(stock("gold"), 500);
  EXPECT_EQ(stock("wood"), 500);
}

TEST_F(InfoBoxTest, TheSlotsShowTheMembersAndAreLaidOutAgainAfterAnUpgrade) {
  start_building(0, 0, {at("obj_Granary", 640, 640)});
  auto& granary = the<obj_Granary>();
  obj_SelectedInfoBox& box = box_of(granary.id);
  // The id is kept to show further down that the upgrade remakes the slots but not this button.
  const eng::InstanceId recruit = buttons(box.specialBtnList)[0]->id;
  // Two entries are put straight into the worker list, with no workers made for them. The first
  // two slots are then marked 1 and the third 0.
  eng::ds_list_clear(granary.workerList);
  eng::ds_list_add(granary.workerList, 1);
  eng::ds_list_add(granary.workerList, 2);
  scr_refresh_recruitment_slots(granary.id);  // the box is hidden: its slots still take the marks
  auto filled = [&] {
    std::vector<double> out;
    // Slots are picked by their command, because the recruit button shares the list. Their
    // special0 is 1 when taken and 0 when free, and special1 is the picture shown.
    for (obj_Btn* b : buttons(box.specialBtnList))
      if (b->uiControlName == "btnRecruitmentSlot") out.push_back(b->special0);
    return out;
  };
  EXPECT_EQ(filled(), (std::vector<double>{1, 1, 0}));
  EXPECT_EQ(buttons(box.specialBtnList)[1]->special1, eng::asset_get_index("spr_FarmerWalk02"));

  scr_perform_structure_upgrade(granary.id);
  EXPECT_EQ(buttons(box.specialBtnList)[0]->id, recruit) << "the recruit button stays";
  // The upgrade takes the slots from three to five, and the new ones get the marks again from the
  // same worker list.
  EXPECT_EQ(filled(), (std::vector<double>{1, 1, 0, 0, 0}));
  const auto special = buttons(box.specialBtnList);
  // Counting from the recruit button at 0, entry 4 falls in the lower row's second column: 4 = 1 *
  // 3 + 1.
  EXPECT_TRUE(in_cell(special[4], kSpecial1, kLower));
  EXPECT_TRUE(in_cell(special[5], kSpecial2, kLower));
  // Six special buttons, the recruit button and five slots, beside three common ones where there
  // were four. Old slots still listed would raise the total.
  EXPECT_EQ(buttons(box.btnlist).size(), 3u + 6u) << "the old slots are gone from every list";

  // At most five slots, two beside the recruit button and three below.
  for (const auto& [count, slots] : {std::pair{0.0, 0u}, {1.0, 1u}, {4.0, 4u}, {7.0, 5u}}) {
    scr_spawn_recruit_buttons(granary, granary.infoBox, count, granary.recruitBtnIcon, "text",
                              "btnRecruitFarmer");
    // The one added is the recruit button, which is there even with no slots. A count of 7 stops
    // at 5 slots, so the list holds 6.
    EXPECT_EQ(buttons(box.specialBtnList).size(), slots + 1) << count;
  }
}

// The upgrade button's queue makes the upgrade 900 steps after the click; at the last level the
// button goes, its queue with it.
TEST_F(InfoBoxTest, AWallUpgradedThroughItsButtonLosesTheButtonAtItsLastLevel) {
  // The stock of 100 wood pays for both upgrades: 100 - 30 = 70, then 70 - 60 = 10.
  start_building(0, 100, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  obj_SelectedInfoBox& box = box_of(wall.id);
  select(wall.id);
  left_click(box.btnUpgrade);
  EXPECT_EQ(stock("wood"), 70);
  step(900);
  EXPECT_EQ(wall.level, 2);
  EXPECT_EQ(scr_info_box_button(box.btnUpgrade)->hoverWoodCost, 60);
  // The id is read from the box again, as the level change may have given it another button.
  const eng::InstanceId upgrade = box.btnUpgrade;
  left_click(upgrade);
  EXPECT_EQ(stock("wood"), 10);
  // The queue's id is taken while the button exists; once the button is gone there is no way to
  // reach it.
  const eng::InstanceId queue = eng::as<obj_Btn>(upgrade)->queuedAction;
  step(900);
  EXPECT_EQ(wall.level, 3);
  // The field is reset along with the button, so later code that looks at it does not meet the id
  // of a destroyed instance.
  EXPECT_EQ(box.btnUpgrade, eng::noone);
  EXPECT_EQ(eng::find_instance(upgrade), nullptr);
  EXPECT_EQ(eng::find_instance(queue), nullptr);
  EXPECT_EQ(buttons(box.btnlist).size(), 1u) << "the Destroy button stays";
}

// Laid out again while the box is shown, the new slots show at once.
TEST_F(InfoBoxTest, SlotsRemadeWhileTheBoxIsShownShowAtOnce) {
  // Buttons are normally made hidden, and selecting the owner is what shows them. No new selection
  // happens here, so the spawner itself must leave them active when the box is already visible.
  start_building(0, 0, {at("obj_MiningCamp", 640, 640)});
  auto& camp = the<obj_MiningCamp>();
  obj_SelectedInfoBox& box = box_of(camp.id);
  select(camp.id);
  scr_perform_structure_upgrade(camp.id);
  const auto special = buttons(box.specialBtnList);
  ASSERT_EQ(special.size(), 6u);
  for (const obj_Btn* b : special) EXPECT_TRUE(shown(b));
}

TEST_F(InfoBoxTest, TheBarracksRecruitsSoldiersAndTheShelterOffersItsUpgrade) {
  start_building(0, 0, {at("obj_Barracks", 640, 640), at("obj_TownHall", 900, 640)});
  // The upgrade below remakes buttons but not the box, so this reference can be used on both sides
  // of it.
  const obj_SelectedInfoBox& barracks = box_of(the<obj_Barracks>().id);
  const auto special = buttons(barracks.specialBtnList);
  ASSERT_EQ(special.size(), 4u);
  EXPECT_EQ(special[0]->uiControlName, "btnRecruitSoldier");
  EXPECT_EQ(special[0]->hoverGoldCost, 150);
  EXPECT_EQ(special[1]->special1, eng::asset_get_index("spr_PlayerSoldierBody"));
  EXPECT_EQ(scr_info_box_button(barracks.btnUpgrade)->hoverDescription,
            "Allows you to recruit 2 extra workers, adds turret (U)");
  scr_perform_structure_upgrade(the<obj_Barracks>().id);
  EXPECT_EQ(buttons(barracks.specialBtnList).size(), 6u) << "five slots after the upgrade";
  std::vector<std::string> shelter;
  for (obj_Btn* b : buttons(box_of(the<obj_TownHall>().id).btnlist))
    shelter.push_back(b->uiControlName);
  // This structure has no sleep and no set-home button, and nothing special beside its two common
  // ones.
  EXPECT_EQ(shelter, (std::vector<std::string>{"btnUpgradeStructure", "btnDestroyStructure"}));
}

// The set grows from two to four buttons at the second level and gets cheaper with each: the
// shotgun goes from 100 to 50 and the medkit from 150 to 100 to 50.
TEST_F(InfoBoxTest, TheArmorysButtonsFollowItsLevelOneInEachCell) {
  start_building(0, 0, {at("obj_Armory", 640, 640)});
  auto& armory = the<obj_Armory>();
  obj_SelectedInfoBox& box = box_of(armory.id);
  // Gives two entries for each button, gold and then wood, in list order, so one comparison checks
  // commands, order and both prices.
  auto prices = [&] {
    std::vector<std::pair<std::string, double>> out;
    for (obj_Btn* b : buttons(box.specialBtnList)) {
      out.emplace_back(b->uiControlName, b->hoverGoldCost);
      out.emplace_back(b->uiControlName + " wood", b->hoverWoodCost);
    }
    return out;
  };
  using P = std::vector<std::pair<std::string, double>>;
  EXPECT_EQ(prices(), (P{{"btnBuyMedkit", 150},
                         {"btnBuyMedkit wood", 150},
                         {"btnBuyAssault", 150},
                         {"btnBuyAssault wood", 0}}));
  EXPECT_TRUE(in_cell(scr_info_box_button(box.btnBuyAssault), kSpecial0, kLower));
  scr_perform_structure_upgrade(armory.id);
  EXPECT_EQ(prices(), (P{{"btnBuyMedkit", 100},
                         {"btnBuyMedkit wood", 100},
                         {"btnBuyAssault", 100},
                         {"btnBuyAssault wood", 0},
                         {"btnBuyRifle", 100},
                         {"btnBuyRifle wood", 0},
                         {"btnBuyShotgun", 100},
                         {"btnBuyShotgun wood", 0}}));
  scr_perform_structure_upgrade(armory.id);
  EXPECT_EQ(scr_info_box_button(box.btnBuyShotgun)->hoverGoldCost, 50);
  EXPECT_EQ(scr_info_box_button(box.btnBuyMedkit)->hoverWoodCost, 50);
  // One button a cell, however often the set was made again.
  std::vector<std::pair<double, double>> cells;
  // Hidden buttons are deactivated and would be missed by the walk over instances, so everything
  // is activated first.
  eng::instance_activate_all();
  eng::each<obj_BtnSquare>([&](obj_BtnSquare& b) {
    // The walk goes over instances and not over the box's list, so a button dropped from the list
    // but never destroyed is still counted. The rfind call with position 0 tests for the prefix.
    if (b.master == box.id && b.uiControlName.rfind("btnBuy", 0) == 0)
      cells.emplace_back(b.startX, b.startY);
  });
  // The sets made at the three levels had 2, 4 and 4 buttons. Four in total means that each was
  // destroyed before the next was made.
  EXPECT_EQ(cells.size(), 4u);
}

// The boost is applied once by a direct call, with no forge selected. It holds for the whole game,
// so each forge's box must lose the button, its field and its list entry.
TEST_F(InfoBoxTest, ABoostBoughtWhileTheForgesBoxIsHiddenLeavesEveryForge) {
  start_building(0, 0, {at("obj_Forge", 640, 640), at("obj_Forge", 800, 640)});
  const auto forges = all_of<obj_Forge>();
  EXPECT_EQ(buttons(box_of(forges[0]->id).specialBtnList).size(), 4u);
  EXPECT_TRUE(
      in_cell(scr_info_box_button(box_of(forges[0]->id).btnRegenBoost1), kSpecial2, kLower));
  EXPECT_EQ(scr_apply_speed_upgrade(), 0);
  for (const obj_Forge* f : forges) {
    obj_SelectedInfoBox& box = box_of(f->id);
    EXPECT_EQ(box.btnSpeedBoost1, eng::noone);
    EXPECT_EQ(buttons(box.specialBtnList).size(), 3u);
    EXPECT_EQ(button(box, "btnBuySpeedBoost1"), nullptr);
  }
}

TEST_F(InfoBoxTest, AButtonFramesFollowThePointerAndALockedOneIgnoresIt) {
  start_building(0, 0);
  // This button belongs to no info box and stands at a point in the room, so the test sees the
  // button's own behaviour alone.
  const eng::InstanceId id = eng::instance_create<obj_BtnSquare>(800, 300);
  auto& b = *eng::as<obj_BtnSquare>(id);
  b.uiControlName = "btnBuildDelete";
  step();
  point_room(820, 320);
  step();
  // Frame 0 is the button at rest, 1 with the pointer over it and 2 while it is pressed.
  EXPECT_EQ(b.image_index, 1);
  // A smaller depth is drawn later, so the hovered button lies in front of its neighbours until
  // the pointer leaves.
  EXPECT_EQ(b.depth, b.startDepth - 10);
  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_EQ(b.image_index, 2);
  eng::window_input::button_up(eng::mb_left);
  step();
  EXPECT_EQ(b.image_index, 1);
  EXPECT_EQ(me().buildDelete, 1) << "the click ran its command";
  // Cleared so that the locked button below starts from 0; otherwise the first click's result
  // would still be there.
  me().buildDelete = 0;
  point_room(900, 400);
  step();
  EXPECT_EQ(b.image_index, 0);
  EXPECT_EQ(b.depth, b.startDepth);

  b.isLocked = 1;
  left_click(id);
  EXPECT_EQ(b.image_index, 0);
  EXPECT_EQ(me().buildDelete, 0) << "a locked button sends nothing";
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// One row of the table for a unit kind. The commands are compared in list order, so a change in
// the order of spawning fails the test as well.
struct UnitButtons {
  const char* object;
  std::vector<std::string> commands;  ///< in the box's list, common ones first
  bool followIsCommon;                ///< the guard toggle's list, when it has one
};

TEST_F(InfoBoxTest, EachFightingUnitsBoxHoldsItsOwnButtonsInTheirCells) {
  const UnitButtons kUnits[] = {
      {"obj_PlayerSoldier",
       {"btnSetHome", "btnDestroyStructure", "btnTransformUnit", "btnTransformUnit",
        "btnTransformUnit", "btnTransformUnit", "btnFollowStay"},
       false},
      {"obj_Kestermole", {"btnSetHome", "btnFollowStay"}, true},
      {"obj_Scientist", {"btnSetHome"}, false},
  };
  for (const UnitButtons& u : kUnits) {
    // Each kind starts in a new game, so buttons and boxes of the kind before cannot mix in.
    fresh();
    start_building(0, 0);
    const eng::InstanceId unit = eng::instance_create(900, 600, eng::objects().find(u.object));
    const obj_SelectedInfoBox& box = box_of(unit);
    // The box takes a unit's position as the middle of its sprite; a structure's is its top-left
    // corner. This decides where the frame is drawn.
    EXPECT_EQ(box.spriteCentered, 1) << u.object;
    std::vector<std::string> commands;
    for (obj_Btn* b : buttons(box.btnlist)) {
      commands.push_back(b->uiControlName);
      EXPECT_FALSE(shown(b)) << u.object << " " << b->uiControlName << ": hidden until selected";
    }
    EXPECT_EQ(commands, u.commands) << u.object;
    EXPECT_TRUE(in_cell(button(box, "btnSetHome"), kCommonRight, kUpper)) << u.object;
    const obj_Btn* follow = button(box, "btnFollowStay");
    // The scientist has no guard toggle, so the checks below do not apply to it.
    if (!follow) continue;
    // Soldiers and heroes share the toggle's cell, but not its list.
    EXPECT_EQ(box.btnFollow, follow->id) << u.object;
    EXPECT_TRUE(in_cell(follow, kSpecial2, kUpper)) << u.object;
    const eng::DsId list = u.followIsCommon ? box.commonBtnList : box.specialBtnList;
    const eng::DsId other = u.followIsCommon ? box.specialBtnList : box.commonBtnList;
    EXPECT_GE(eng::ds_list_find_index(list, follow->id), 0) << u.object;
    // A hero's box may have no special list at all, so its existence is tested before it is
    // searched.
    EXPECT_FALSE(eng::ds_exists(other, eng::ds_type_list) &&
                 eng::ds_list_find_index(other, follow->id) >= 0)
        << u.object;
  }
}

TEST_F(InfoBoxTest, ASoldiersButtonsToggleItsGuardAndUpgradeItToTheirKindWhenPaidFor) {
  start_building(0, 0);
  auto& soldier = *eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(900, 600));
  obj_SelectedInfoBox& box = box_of(soldier.id);
  box.visible = true;  // selected: its buttons are shown
  scr_toggle_list(box.btnlist, 1);
  step();
  // A new soldier follows. The two clicks below turn this off and on again, so the toggle ends
  // where it began.
  ASSERT_EQ(soldier.follow, 1);
  left_click(button(box, "btnFollowStay")->id);
  EXPECT_EQ(soldier.follow, 0);
  EXPECT_EQ(soldier.stance, "Guard");
  left_click(button(box, "btnFollowStay")->id);
  EXPECT_EQ(soldier.follow, 1);

  // The soldier's four upgrades, each at its price and carrying the kind it makes; the upper row's
  // middle cell stays empty.
  const struct {
    eng::InstanceId id;
    double kind, x, y;
    const char* title;
    const char* description;
  } kUpgrades[] = {
      {box.btnUpgradeMelee, 1, kSpecial0, kUpper, "Upgrade to Centurian",
       "Transform the soldier into a heavily-armored defensive unit"},
      {box.btnUpgradeSiege, 2, kSpecial0, kLower, "Upgrade to Door-Breaker",
       "Transform the soldier into a heavy-hitting seige unit"},
      {box.btnUpgradeSniper, 4, kSpecial1, kLower, "Upgrade to Sniper",
       "Transform the soldier into a long-range sniper"},
      {box.btnUpgradeAssaultSoldier, 6, kSpecial2, kLower, "Upgrade to Assault Soldier",
       "Transform the soldier into a fast-shooting assault unit"},
  };
  std::vector<obj_Btn*> upgrades;
  for (const auto& u : kUpgrades) {
    obj_Btn* b = scr_info_box_button(u.id);
    ASSERT_NE(b, nullptr) << u.title;
    upgrades.push_back(b);
    // The four upgrades share one command, and transformType alone tells it which kind to make.
    // That is why the buttons are taken from the box's fields and not found by command.
    EXPECT_EQ(b->uiControlName, "btnTransformUnit");
    EXPECT_EQ(b->transformType, u.kind);
    EXPECT_EQ(b->hoverTitle, u.title);
    EXPECT_EQ(b->hoverDescription, u.description);
    EXPECT_EQ(b->hoverType, 2);
    EXPECT_TRUE(in_cell(b, u.x, u.y)) << u.title;
    EXPECT_EQ(b->hoverGoldCost, 300);
    EXPECT_EQ(b->hoverWoodCost, 50);
  }
  for (const obj_Btn* b : buttons(box.btnlist))
    EXPECT_FALSE(in_cell(b, kSpecial1, kUpper)) << b->uiControlName;
  set_stock(299, 50);  // a gold short
  left_click(upgrades[2]->id);
  // One gold short of 300, nothing happens: the kind stays 0 and nothing is taken, not even the
  // wood, of which there was enough.
  EXPECT_EQ(soldier.soldierType, 0);
  EXPECT_EQ(stock("gold"), 299);
  set_stock(310, 60);
  // Entry 2 of the table is the sniper, kind 4. The stock of 310 and 60 pays the 300 and 50, and
  // 10 of each is left.
  left_click(upgrades[2]->id);
  EXPECT_EQ(soldier.soldierType, 4) << "the Sniper's button";
  EXPECT_EQ(stock("gold"), 10);
  EXPECT_EQ(stock("wood"), 10);
}


// The panel at the bottom right of the 1920 x 1080 view: the title 195 pixels up, the health row's
// middle at 164 and the experience row's at 143; the bars' track 573 pixels wide from x 1317.
constexpr double kPanelMiddle = 1920 - 633.0 / 2, kTrackLeft = 1920 - 603;
// The tracks are 15 pixels high, so the text in each stands 7 below its top: 1080 - 171 + 7 = 916
// is 164 pixels up, and 1080 - 150 + 7 = 937 is 143 up.
constexpr double kTitleY = 1080 - 195, kHealthTop = 1080 - 171, kXpTop = 1080 - 150;
// Colours hold red in the lowest byte, then green, then blue: 128 * 256 + 128 * 65536 = 8421376,
// green and blue at half strength with no red.
constexpr double kTeal = 8421376;

// One row for each kind of owner. An empty command list stands for a box without buttons, which
// the loop must also be able to draw.
struct SelectionKind {
  const char* object;
  const char* title;
  bool levels;                        ///< it shows experience and level
  std::vector<std::string> commands;  ///< its box's buttons
};

TEST_F(HudDrawing, EachKindOfSelectionShowsItsTitleHealthAndButtonsAndAUnitItsExperience) {
  const SelectionKind kKinds[] = {
      {"obj_Wall", "Wall", false, {"btnUpgradeStructure", "btnDestroyStructure"}},
      {"obj_Granary", "Granary", false,
       {"btnSleepStructure", "btnSetHome", "btnUpgradeStructure", "btnDestroyStructure",
        "btnRecruitFarmer", "btnRecruitmentSlot", "btnRecruitmentSlot", "btnRecruitmentSlot"}},
      {"obj_Farmer", "Farmer", true, {"btnSetHome", "btnDestroyStructure"}},
      {"obj_GenericEnemy", "Demon Soldier", false, {}},
      {"obj_MobSpawner", "Portal", false, {}},
      {"obj_AmbientDeer", "Deer", false, {}},
      {"obj_DeepDwellerTree", "Mother Tree", false, {}},
  };
  for (const SelectionKind& k : kKinds) {
    fresh();
    start_draw_log();
    start_building(0, 0);
    const eng::InstanceId id = eng::instance_create(640, 640, eng::objects().find(k.object));
    eng::Instance& owner = *eng::find_instance(id);
    // Full health is read from the owner, so the table needs no figures for it. Half of it is then
    // set, which must fill half of the bar whatever the kind.
    const double full = start_health_of(owner);
    *hp_of(owner) = full / 2;
    // The cast succeeds for the player's own units and gives null for structures, enemies and
    // animals, which have no experience to set.
    if (auto* unit = dynamic_cast<obj_PlayerNPC*>(&owner)) {
      unit->xp = unit->xpToLevel / 4;
      unit->level = 3;
    }
    obj_SelectedInfoBox& box = show(id);
    const Log log = panel_of(box);
    EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_top, eng::c_white,
                          kPanelMiddle, kTitleY, k.title))
        << k.object;
    // The outline is the same text drawn again in teal, shifted by a pixel; the copy one pixel
    // above the title is the one looked for.
    EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_top, kTeal,
                          kPanelMiddle, kTitleY - 1, k.title))
        << k.object << ": outlined in teal";
    const std::string hp = "HP: " + eng::string(full / 2) + "/" + eng::string(full);
    EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_middle, eng::c_white,
                          kPanelMiddle, kHealthTop + 7, hp))
        << k.object << " " << hp;
    const auto health = pieces(log, kTrackLeft, kHealthTop, 15);
    ASSERT_EQ(health.size(), 3u) << k.object;
    EXPECT_EQ(health[1].width, 573.0 / 2) << k.object;

    const auto xp = pieces(log, kTrackLeft, kXpTop, 15);
    if (k.levels) {
      ASSERT_EQ(xp.size(), 3u) << k.object;
      EXPECT_EQ(xp[0].width, 573) << k.object;
      // A quarter of the level's experience fills a quarter of the track, 573 / 4 = 143.25, and
      // the overlay's alpha is the same fraction, 0.25.
      EXPECT_EQ(xp[1].width, 573.0 / 4) << k.object;
      EXPECT_NEAR(xp[2].alpha, 0.25, 1.0 / 255) << k.object;
      const auto& unit = dynamic_cast<obj_PlayerNPC&>(owner);
      EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_middle, eng::c_white,
                            kPanelMiddle, kXpTop + 7,
                            eng::string(unit.xp) + " XP /" + eng::string(unit.xpToLevel) + " XP"))
          << k.object;
      EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_left, eng::fa_middle, eng::c_white,
                            1920 - 633 + 35, kXpTop + 7, "LEVEL 3"))
          << k.object;
    } else {
      // For the other kinds nothing at all is drawn in the row, not even an empty track.
      EXPECT_TRUE(xp.empty()) << k.object << " has no experience bar";
    }
    std::vector<std::string> commands;
    for (obj_Btn* b : buttons(box.btnlist)) {
      commands.push_back(b->uiControlName);
      EXPECT_TRUE(shown(b)) << k.object << " " << b->uiControlName;
    }
    EXPECT_EQ(commands, k.commands) << k.object;
  }
}

TEST_F(HudDrawing, TheHealthFillCoversTheShareOfHitPointsAndTheHiddenHudDrawsNoPanel) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  auto& wall = the<obj_Wall>();
  obj_SelectedInfoBox& box = show(wall.id);
  struct Case {
    double hp, fill, overlayAlpha;
  };
  // With 0 hit points the track must still be there, while the fills may be drawn with no width or
  // left out.
  for (const Case& c : {Case{50, 573, 1}, Case{25, 286.5, 0.5}, Case{0, 0, 0}}) {
    wall.hp = c.hp;
    const auto health = pieces(panel_of(box), kTrackLeft, kHealthTop, 15);
    ASSERT_FALSE(health.empty()) << c.hp;
    EXPECT_EQ(health[0].width, 573) << c.hp << ": the empty track";
    // Entry 0 is the track, which keeps its full width; the fills come after it and entry 2 is the
    // overlay.
    for (std::size_t i = 1; i < health.size(); ++i) {
      EXPECT_EQ(health[i].width, c.fill) << c.hp;
      if (i == 2) {
        EXPECT_NEAR(health[i].alpha, c.overlayAlpha, 1.0 / 255) << c.hp;
      }
    }
    if (c.hp > 0) {
      EXPECT_EQ(health.size(), 3u) << c.hp;
    }
  }
  // A box of an owner without full health draws an empty bar, not a broken one.
  wall.startHealth = 0;
  // The share of health is hit points over full health, and 0 here would make that a division by
  // zero. Infinite or undefined coordinates would show up in the vertices.
  const Log broken = panel_of(box);
  for (const auto& c : broken)
    for (const auto& v : c.vertices)
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.alpha)) << "no endless or broken fill";
  const auto fill = pieces(broken, kTrackLeft, kHealthTop, 15);
  for (std::size_t i = 1; i < fill.size(); ++i) EXPECT_EQ(fill[i].width, 0);

  // The box stays visible throughout; this switch alone stops both its panel and its frames in the
  // world, and setting it back brings the panel back.
  controller().hideGUI = 1;
  EXPECT_TRUE(panel_of(box).empty());
  EXPECT_TRUE(world_of(box).empty());
  controller().hideGUI = 0;
  EXPECT_FALSE(panel_of(box).empty());
}

// Takes the box of the middle soldier of three, then of one outside the battalion, then of a hero,
// and looks for a frame at each soldier's corner.
TEST_F(HudDrawing, ASoldierOfABattalionIsFramedWithItsBattalionAndAloneOtherwise) {
  start_building(0, 0);
  auto& group =
      *eng::as<obj_PlayerSoldierBattalion>(eng::instance_create<obj_PlayerSoldierBattalion>(0, 0));
  std::vector<obj_PlayerSoldier*> soldiers;
  for (int i = 0; i < 3; ++i) {
    soldiers.push_back(eng::as<obj_PlayerSoldier>(
        eng::instance_create<obj_PlayerSoldier>(900 + 60 * i, 600)));
    // Joined through the game's own script, so the battalion knows its members and each soldier
    // knows its battalion.
    scr_add_to_battalion(soldiers.back()->id, group.id);
  }
  auto* loner = eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(900, 800));
  // Units have their origin in the middle, so the frame's corner is half the sprite up and left of
  // it and 2 pixels further out.
  auto corner = [](const eng::Instance& u) {
    return std::pair{u.x - u.sprite_width() / 2 - 2, u.y - u.sprite_height() / 2 - 2};
  };
  const Log log = world_of(show(soldiers[1]->id));
  for (const obj_PlayerSoldier* s : soldiers) {
    const auto [left, top] = corner(*s);
    const auto fill = fill_at(log, left, top);
    ASSERT_TRUE(fill) << s->x;
    // The selected soldier is framed in yellow and its companions in blue, at the same alpha.
    EXPECT_EQ(fill->colour, s == soldiers[1] ? eng::c_yellow : eng::c_blue) << s->x;
    EXPECT_NEAR(fill->alpha, 0.4, 1.0 / 255);
  }
  const auto [left, top] = corner(*loner);
  EXPECT_FALSE(fill_at(log, left, top)) << "not of the battalion";

  // The earlier soldier's box is still visible, but its frames do not appear in this log, which
  // covers the loner's box alone.
  const Log alone = world_of(show(loner->id));
  EXPECT_EQ(fill_at(alone, left, top)->colour, eng::c_yellow);
  for (const obj_PlayerSoldier* s : soldiers) {
    const auto [l, t] = corner(*s);
    EXPECT_FALSE(fill_at(alone, l, t)) << s->x;
  }
  // Only a soldier brings its battalion: a hero standing in one is framed alone.
  auto* hero = eng::as<obj_Kestermole>(eng::instance_create<obj_Kestermole>(900, 900));
  // The field is set directly, without joining the group. Even with a valid battalion the hero's
  // box must not frame the soldiers.
  hero->battalion = group.id;
  const Log heroes = world_of(show(hero->id));
  const auto [hl, ht] = corner(*hero);
  EXPECT_EQ(fill_at(heroes, hl, ht)->colour, eng::c_yellow);
  for (const obj_PlayerSoldier* s : soldiers) {
    const auto [l, t] = corner(*s);
    EXPECT_FALSE(fill_at(heroes, l, t)) << s->x;
  }
}

// A friendly unit's target is framed in blue; an enemy's never is.
TEST_F(HudDrawing, AFriendlyUnitsTargetIsFramedAndAnEnemysIsNot) {
  for (const auto& [object, framed] : {std::pair{"obj_Farmer", true}, {"obj_GenericEnemy", false}}) {
    fresh();
    start_draw_log();
    start_building(0, 0, {at("obj_Wall", 640, 640)});
    const eng::InstanceId id = eng::instance_create(900, 600, eng::objects().find(object));
    // The cast is to a reference, so an owner that is no Combatant would throw here and not go on
    // unnoticed.
    dynamic_cast<Combatant&>(*eng::find_instance(id)).target = the<obj_Wall>().id;
    const Log log = world_of(show(id));
    // The target wall stands at 640, 640, and its frame begins 2 pixels outside that corner.
    const auto fill = fill_at(log, 638, 638);
    ASSERT_EQ(fill.has_value(), framed) << object;
    if (!framed) continue;
    EXPECT_EQ(fill->colour, eng::c_blue);
    EXPECT_NEAR(fill->alpha, 0.4, 1.0 / 255);
    // A target that is gone is not framed.
    the<obj_Wall>().instance_destroy();
    // The box is still visible from above. The unit's target field still holds the destroyed
    // wall's id, so drawing has to check that the target exists.
    EXPECT_FALSE(fill_at(world_of(box_of(id)), 638, 638)) << object;
  }
}

// Z, U and T press the shown box's sleep, upgrade and set-home buttons; each other box, and a box
// without the button, presses nothing.
TEST_F(InfoBoxTest, TheHotKeysZUAndTPressTheSleepUpgradeAndSetHomeButtons) {
  // Each key is tried first on one of two granaries, then on a wall that has just one of the three
  // buttons.
  struct Key {
    int key;
    const char* what;
  };
  for (const Key& k : {Key{'Z', "sleep"}, Key{'U', "upgrade"}, Key{'T', "set home"}}) {
    fresh();
    start_building(1000, 1000, {at("obj_Granary", 640, 640), at("obj_Granary", 800, 640),
                                at("obj_Wall", 640, 800)});
    const auto granaries = all_of<obj_Granary>();
    select(granaries[0]->id);
    tap(k.key);
    step();
    for (const obj_Granary* g : granaries) {
      const bool chosen = g == granaries[0];
      // A started upgrade shows as a queue on the button. With no button the fallback is noone,
      // which reads as not queued.
      const bool queued =
          eng::get(box_of(g->id).btnUpgrade, &obj_Btn::queuedAction, eng::noone) != eng::noone;
      // Z must put the selected granary to sleep and leave the other awake; the other two keys
      // leave both awake.
      EXPECT_EQ(eng::is_true(g->sleeping), chosen && k.key == 'Z') << k.what;
      EXPECT_EQ(queued, chosen && k.key == 'U') << k.what;
    }
    EXPECT_EQ(controller().cursorMode, k.key == 'T' ? 3 : 0) << k.what;
    EXPECT_EQ(controller().targetFor, k.key == 'T' ? granaries[0]->id : eng::noone) << k.what;

    // The wall has no sleep or set-home button: those keys do nothing there.
    controller().cursorMode = 0;
    // Selecting the wall hides the granary's box, so from here the keys can reach just the wall's
    // two buttons.
    select(the<obj_Wall>().id);
    set_stock(1000, 1000);
    tap(k.key);
    step();
    EXPECT_EQ(controller().cursorMode, 0) << k.what;
    // U buys the wall's first upgrade, 1000 - 30 = 970. Z and T find no button and leave the stock
    // alone.
    EXPECT_EQ(stock("wood"), k.key == 'U' ? 970 : 1000) << k.what;
  }
}

// However its owner ends, the box goes with its buttons and takes the selection with it.
TEST_F(InfoBoxTest, ASelectedOwnerThatFallsLeavesNothingSelected) {
  start_building(0, 0, {at("obj_Wall", 640, 640), at("obj_Granary", 900, 640)});
  // The ids are gathered before the loop, so destroying the first owner does not disturb the
  // second round.
  for (const eng::InstanceId owner : {the<obj_Wall>().id, the<obj_Granary>().id}) {
    select(owner);
    ASSERT_EQ(controller().infoBoxTarget, owner);
    const obj_SelectedInfoBox& box = box_of(owner);
    const eng::InstanceId boxId = box.id;
    std::vector<eng::InstanceId> held;
    for (const obj_Btn* b : buttons(box.btnlist)) held.push_back(b->id);
    // Guards the last loop: with no buttons held it would check nothing and still pass.
    ASSERT_FALSE(held.empty());
    eng::instance_destroy(owner);
    EXPECT_EQ(controller().infoBoxTarget, eng::noone);
    EXPECT_EQ(eng::find_instance(boxId), nullptr);
    for (const eng::InstanceId b : held) EXPECT_EQ(eng::find_instance(b), nullptr);
  }
}

// Covers two buttons that do not behave like the recruit button: one that takes no orders, and one
// whose order the right click cannot cancel.
TEST_F(InfoBoxTest, ASlotShowsOnlyAndABoostQueuedCannotBeTakenBack) {
  start_building(1000, 1000, {at("obj_Granary", 640, 640), at("obj_Forge", 900, 640)});
  auto& granary = the<obj_Granary>();
  select(granary.id);
  // Entry 0 is the recruit button, so this is the first slot.
  obj_Btn* slot = buttons(box_of(granary.id).specialBtnList)[1];
  left_click(slot->id);
  right_click(slot->id);
  EXPECT_EQ(stock("gold"), 1000);
  EXPECT_EQ(slot->queuedAction, eng::noone);

  auto& forge = the<obj_Forge>();
  select(forge.id);
  const eng::InstanceId boost = box_of(forge.id).btnDamageBoost1;
  left_click(boost);
  // A boost costs 500 gold, taken on the click: 1000 - 500 = 500.
  EXPECT_EQ(stock("gold"), 500);
  right_click(boost);
  EXPECT_EQ(stock("gold"), 500) << "no refund";
}

TEST_F(InfoBoxTest, AForgeBuiltAfterABoostLeavesItsCellEmptyAndAfterAllFourHasNone) {
  start_building(0, 0);
  EXPECT_EQ(scr_apply_damage_upgrade(), 0);
  // Created after the boost was applied, so the box is laid out for the first time with the boost
  // already taken.
  auto& second = *eng::as<obj_Forge>(eng::instance_create<obj_Forge>(640, 640));
  const obj_SelectedInfoBox& box = box_of(second.id);
  EXPECT_EQ(box.btnDamageBoost1, eng::noone);
  const struct {
    eng::InstanceId id;
    double x, y;
    const char* command;
  } kBoosts[] = {{box.btnHitpointsBoost1, kSpecial0, kLower, "btnBuyHitpointsBoost1"},
                 {box.btnSpeedBoost1, kSpecial1, kLower, "btnBuySpeedBoost1"},
                 {box.btnRegenBoost1, kSpecial2, kLower, "btnBuyRegenBoost1"}};
  // The remaining three stay in the lower row's cells and do not move up into the free one.
  for (const auto& b : kBoosts) {
    const obj_Btn* button = scr_info_box_button(b.id);
    ASSERT_NE(button, nullptr) << b.command;
    EXPECT_EQ(button->uiControlName, b.command);
    EXPECT_TRUE(in_cell(button, b.x, b.y)) << b.command;
    EXPECT_EQ(button->hoverGoldCost, 500);
    EXPECT_EQ(button->hoverWoodCost, 0);
  }
  EXPECT_EQ(buttons(box.specialBtnList).size(), 3u);
  scr_apply_hitpoints_upgrade();
  scr_apply_speed_upgrade();
  scr_apply_regen_upgrade();
  auto& last = *eng::as<obj_Forge>(eng::instance_create<obj_Forge>(800, 640));
  const obj_SelectedInfoBox& bare = box_of(last.id);
  // The list itself must exist although it is empty, so that asking for its size below is valid. A
  // box that never had special buttons may have no list at all.
  ASSERT_TRUE(eng::ds_exists(bare.specialBtnList, eng::ds_type_list));
  EXPECT_EQ(eng::ds_list_size(bare.specialBtnList), 0);
  EXPECT_EQ(buttons(bare.btnlist).size(), 1u) << "only Destroy";
}

struct StationKind {
  const char* object;
  const char* title;
  const char* description;
  const char* command;
  // Reads the owner's colour. It is a function because lamps and tuned stations keep their colour
  // in different types.
  double (*colour)(const eng::Instance&);
};

// The cast to a reference throws if the instance is no lamp, so a wrong row in the table cannot go
// unnoticed.
double lamp_colour(const eng::Instance& i) {
  return dynamic_cast<const obj_Lamp&>(i).colorIndex;
}
double tuned_colour(const eng::Instance& i) {
  return dynamic_cast<const ColourTuned&>(i).colorIndex;
}

TEST_F(InfoBoxTest, TheLampsAndTheColourStationsHaveOneButtonThatTurnsTheirColour) {
  const StationKind kStations[] = {
      {"obj_StreetLamp", "Change Color", "Cycle through light color options",
       "btnLightToggleColor", lamp_colour},
      {"obj_SmallLight", "Change Color", "Cycle through light color options",
       "btnLightToggleColor", lamp_colour},
      {"obj_Teleporter", "Change Tuning", "Change the color this portal connects to",
       "btnTransporterChangeTuning", tuned_colour},
      {"obj_Transporter", "Change Tuning", "Change the color this portal connects to",
       "btnTransporterChangeTuning", tuned_colour},
  };
  for (const StationKind& k : kStations) {
    fresh();
    start_building(0, 0, {at(k.object, 640, 640)});
    // The one instance of its kind in this game, so index 0 is the station just placed.
    const eng::InstanceId id = eng::instance_find(eng::objects().find(k.object), 0);
    obj_SelectedInfoBox& box = box_of(id);
    const auto special = buttons(box.specialBtnList);
    ASSERT_EQ(special.size(), 1u) << k.object;
    EXPECT_EQ(special[0]->uiControlName, k.command) << k.object;
    EXPECT_EQ(special[0]->hoverTitle, k.title) << k.object;
    EXPECT_EQ(special[0]->hoverDescription, k.description) << k.object;
    // This is kHoverPlain: the tooltip has its text but no price.
    EXPECT_EQ(special[0]->hoverType, 0) << k.object;
    EXPECT_TRUE(in_cell(special[0], kSpecial0, kUpper)) << k.object;
    EXPECT_NE(button(box, "btnDestroyStructure"), nullptr) << k.object;
    select(id);
    const double before = k.colour(*eng::find_instance(id));
    left_click(special[0]->id);
    // Checks that the colour changes, not which one comes next, so the order of the colours is
    // left open.
    EXPECT_NE(k.colour(*eng::find_instance(id)), before) << k.object;
  }
}

TEST_F(InfoBoxTest, AnArmoryUpgradedWhileShownShowsItsNewButtonsAtOnce) {
  start_building(0, 0, {at("obj_Armory", 640, 640)});
  auto& armory = the<obj_Armory>();
  select(armory.id);
  scr_perform_structure_upgrade(armory.id);
  const auto special = buttons(box_of(armory.id).specialBtnList);
  // Four buttons in place of the first level's two, read from the list after the upgrade.
  ASSERT_EQ(special.size(), 4u);
  for (const obj_Btn* b : special) EXPECT_TRUE(shown(b)) << b->uiControlName;
  click_at(1200, 300);  // deselected: they hide with the box
  // Hiding deactivates the buttons without destroying them, so the pointers taken before the click
  // are still good.
  for (const obj_Btn* b : special) EXPECT_FALSE(shown(b)) << b->uiControlName;
}

}  // namespace
}  // namespace game::test
