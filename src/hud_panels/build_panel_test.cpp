// The build panel in a play room: its tabs and grid, the slide, C, Tab and the hot keys, its
// buttons starting placement, missions locking and lighting them, and its drawing.
#include "hud_panels/build_panel.h"

#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "game/globals.h"
#include "gui/button.h"
#include "gui/face_test_support.h"
#include "gui/small_square_button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_catalogue.h"
#include "hud_panels/build_panel_tabs.h"
#include "player/player.h"
#include "session/console.h"

namespace game::test {
namespace {

constexpr double kClosed = -154;  ///< the panel's x and target while shut
constexpr int kSlideSteps = 21;   ///< the full width takes this many steps
constexpr int kRowKeys[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', eng::vk_minus,
                            eng::vk_equals};

/// What the build panel's tests share: the panel, its buttons shown or hidden, keys let go.
template <class Base>
class PanelFixture : public Base {
 protected:
  static obj_BuildPanel& panel() { return *eng::first<obj_BuildPanel>(); }
  /// The buttons of a category, shown or hidden, in list order.
  static std::vector<obj_Btn*> buttons_of(double category) {
    std::vector<obj_Btn*> out;
    const eng::DsId list = panel().category_list(category);
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(dynamic_cast<obj_Btn*>(eng::find_instance(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()))));
    return out;
  }
  static bool shown(const obj_Btn* b) { return b && eng::find_active(b->id) != nullptr; }
  /// The keys go down together in one step and up together in the next, where they are let go.
  static void release(std::initializer_list<int> keys) {
    for (int k : keys) hold(k);
    Base::step();
    for (int k : keys) let_go(k);
    Base::step();
  }
  /// The panel opened with C and at rest.
  static void open_panel() {
    if (!eng::real_eq(panel().leftX, 0)) release({'C'});
    Base::step(kSlideSteps + 2);
  }
  /// Tab until the category is shown.
  static void turn_to(double category) {
    for (int i = 0; i < kBuildCategoryCount && !eng::real_eq(panel().activeCategory, category);
         ++i)
      release({eng::vk_tab});
  }
  static void leave_build_mode() {
    controller().buildMode = "none";
    controller().playerMode = 0;
  }
};

using BuildPanelTest = PanelFixture<GameTest>;

// The catalogue in panel order: the category, the place, the hot key (0: none), the command, the
// caption and the build mode the command chooses.
struct Entry {
  double category;
  int n;
  int key;
  const char* command;
  const char* caption;
  const char* mode;
};
constexpr Entry kCatalogue[] = {
    {0, 0, '1', "btnBuildWall", "Wall", "obj_Wall"},
    {0, 1, '2', "btnBuildTurret", "Pulser", "obj_Tower"},
    {0, 2, '3', "btnBuildHealingTurret", "Healing Pulser", "obj_HealingTower"},
    {0, 3, '4', "btnBuildAutoturret", "Autoturret", "obj_AutoTurret"},
    {0, 4, '5', "btnBuildImmturret", "Immobilization Turret", "obj_ImmTurret"},
    {0, 5, '6', "btnBuildRepairTurret", "Repair Turret", "obj_RepairTurret"},
    {0, 6, '7', "btnBuildPortalDisabler", "Portal Disabler", "obj_PortalDisabler"},
    {0, 7, '8', "btnBuildBarracks", "Barracks", "obj_Barracks"},
    {0, 8, '9', "btnBuildArmory", "Armory", "obj_Armory"},
    {0, 9, '0', "btnBuildForge", "Forge", "obj_Forge"},
    {0, 10, eng::vk_minus, "btnBuildTeleporter", "Teleporter", "obj_Teleporter"},
    {0, 11, eng::vk_equals, "btnBuildFountain", "Fountain", "obj_HealingFountain"},
    {0, 12, 0, "btnBuildHiddenSpikes", "Hidden Spikes", "obj_HiddenSpikes"},
    {1, 0, '1', "btnBuildMill", "Lumber Mill", "obj_LumberCamp"},
    {1, 1, '2', "btnBuildMine", "Mining Camp", "obj_MiningCamp"},
    {1, 2, '3', "btnBuildWharf", "Fishing Wharf", "obj_Wharf"},
    {1, 3, '4', "btnBuildWorkshop", "Workshop", "obj_Workshop"},
    {1, 4, '5', "btnBuildGranary", "Granary", "obj_Granary"},
    {1, 5, '6', "btnBuildFarm", "Farm", "obj_Farm"},
    {1, 6, '7', "btnBuildTownCenter", "Town Shelter", "obj_TownHall"},
    {1, 7, '8', "btnBuildFish", "Fish", "obj_Fish"},
    {1, 8, '9', "btnBuildTree", "Tree", "obj_Tree"},
    {1, 9, '0', "btnBuildBush", "Bush", "obj_BerryBush"},
    {2, 0, '1', "btnBuildSLight", "Small Light", "obj_SmallLight"},
    {2, 1, '2', "btnBuildLLight", "Large Light", "obj_StreetLamp"},
    {2, 2, '3', "btnBuildSearchlight", "Searchlight", "obj_Searchlight"},
    {2, 3, '4', "btnBuildDamageBoostPath", "Damage Boost Path", "tile_DamageBoost"},
    {2, 4, '5', "btnBuildDefenseBoostPath", "Defense Boost Path", "tile_DefenseBoost"},
    {2, 5, '6', "btnBuildRegenBoostPath", "Health Regeneration Boost Path", "tile_RegenBoost"},
    {2, 6, '7', "btnBuildDirtRoad", "Dirt Road", "tile_DirtRoad"},
    {2, 7, '8', "btnBuildStoneRoad", "Stone Road", "tile_StoneRoad"},
    {2, 8, '9', "btnBuildGrass", "Grass", "tile_Grass"},
    {2, 9, '0', "btnBuildWater", "Water", "tile_Water"},
    {2, 10, eng::vk_minus, "btnBuildDirt", "Dirt", "tile_Dirt"},
    {2, 11, eng::vk_equals, "btnBuildBlueFlowers", "Blue Flowers", "tile_BlueFlowers"},
    {2, 12, 0, "btnBuildRedFlowers", "Red Flowers", "tile_RedFlowers"},
};

TEST_F(BuildPanelTest, EachOfThe36ButtonsStandsInItsCellAndItsClickAndKeyChooseItsBuilding) {
  start_building(0, 0);
  open_panel();
  EXPECT_EQ(eng::ds_map_size(panel().btnMap), 36);
  // Every category's grid starts under its title's line in the interface font.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double firstRow = 66 + eng::string_height("Buildings") + 8;
  for (double c = 0; c < kBuildCategoryCount; ++c) {
    int count = 0;
    for (const Entry& e : kCatalogue) count += e.category == c ? 1 : 0;
    EXPECT_EQ(buttons_of(c).size(), static_cast<size_t>(count)) << "category " << c;
  }
  for (const Entry& e : kCatalogue) {
    SCOPED_TRACE(e.command);
    turn_to(e.category);
    obj_Btn* b = buttons_of(e.category).at(e.n);
    ASSERT_TRUE(shown(b));
    EXPECT_EQ(b->uiControlName, e.command);
    EXPECT_EQ(b->hoverDescription, e.caption);
    EXPECT_EQ(build_button(e.command), b->id);
    EXPECT_EQ(eng::object_get_name(b->object_index), "obj_BtnSquare");
    EXPECT_EQ(b->startX, e.n % 2 == 0 ? 4 : 76);
    EXPECT_EQ(b->startY, firstRow + 60 * (e.n / 2));

    leave_build_mode();
    left_click(b->id);
    EXPECT_EQ(controller().buildMode, e.mode) << "by a click";
    EXPECT_EQ(controller().playerMode, kModePlacing);

    leave_build_mode();
    if (e.key != 0) {
      release({e.key});
      EXPECT_EQ(controller().buildMode, e.mode) << "by its key";
      EXPECT_EQ(controller().playerMode, kModePlacing);
      EXPECT_EQ(b->image_index, 0) << "the key leaves it at rest";
    }
    // The thirteenth has no key: every key of the row chooses another building.
    if (e.key == 0)
      for (int key : kRowKeys) {
        leave_build_mode();
        release({key});
        EXPECT_NE(controller().buildMode, e.mode);
        EXPECT_NE(controller().buildMode, "none");
      }
  }
}

TEST_F(BuildPanelTest, TheTabsAndTheToggleStandAgainstThePanelAndCarryTheirCommands) {
  start_building(0, 0);
  open_panel();
  const obj_BuildPanel& p = panel();
  struct Control {
    eng::InstanceId id;
    const char* object;
    double x, y;
    const char* command;
    const char* tooltip;
    double tabValue;
  };
  const eng::DsId tabs = p.tabList;
  auto tab = [&](int i) {
    return static_cast<eng::InstanceId>(eng::ds_list_find_value(tabs, i).real());
  };
  ASSERT_EQ(eng::ds_list_size(tabs), 3);
  const Control controls[] = {
      {p.btnToggleBuild, "obj_BtnSquareSmall", 0, 10, "btnToggleBuild", "Build Panel (C)", 0},
      {p.btnToggleActionPanel, "obj_BtnTab", 154, 38, "btnToggleActionPanel",
       "Action Panel (Q)", -1},
      {tab(0), "obj_BtnTab", 154, 76, "btnConstTab", "Military (Tab)", 0},
      {tab(1), "obj_BtnTab", 154, 114, "btnConstTab", "Economy (Tab)", 1},
      {tab(2), "obj_BtnTab", 154, 152, "btnConstTab", "Town (Tab)", 2},
      {p.btnToggleDelete, "obj_BtnTab", 154, 190, "btnBuildDelete", "Delete (Backspace)", 3},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.tooltip);
    const auto* b = eng::as<obj_Btn>(c.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(eng::object_get_name(b->object_index), c.object);
    EXPECT_EQ(b->startX, c.x);
    EXPECT_EQ(b->startY, c.y);
    EXPECT_EQ(b->uiControlName, c.command);
    EXPECT_EQ(b->hoverDescription, c.tooltip);
    EXPECT_EQ(b->tabValue, c.tabValue);
  }
  EXPECT_EQ(p.buildStartY, 38);
  EXPECT_EQ(p.buildTapeY, 66);

  // The toggle closes the open panel, and is then off the screen.
  left_click(p.btnToggleBuild);
  step(kSlideSteps);
  EXPECT_EQ(p.leftX, kClosed);
  EXPECT_EQ(eng::as<obj_Btn>(p.btnToggleBuild)->startX, kClosed);
  EXPECT_EQ(eng::as<obj_Btn>(tab(0))->startX, 0) << "the tabs stay at the screen's edge";

  // The delete tab chooses the removal tool and leaves the build mode as it was.
  controller().buildMode = "obj_Wall";
  left_click(p.btnToggleDelete);
  EXPECT_EQ(me().buildDelete, 1);
  EXPECT_EQ(controller().buildMode, "obj_Wall");
  release({eng::vk_backspace});
  EXPECT_EQ(p.leftX, kClosed) << "Backspace is no key of the panel";
}

// The panel starts open and slides shut over its first 21 steps, by ever smaller whole steps,
// carrying its buttons shown and hidden; C reverses it from wherever it stands.
TEST_F(BuildPanelTest, ANewRoomsPanelSlidesShutAndCReversesTheSlideFromWhereItStands) {
  start_building(0, 0);  // one step taken
  const double moves[kSlideSteps] = {13, 12, 12, 11, 11, 10, 10, 9, 9, 8, 7,
                                     7,  6,  6,  5,  5,  4,  3, 3, 2, 1};
  obj_BuildPanel& p = panel();
  obj_Btn* hidden = buttons_of(2).at(1);
  obj_Btn* tab = eng::as<obj_Btn>(p.btnToggleDelete);
  double x = 0;
  for (int i = 0; i < kSlideSteps; ++i) {
    x -= moves[i];
    EXPECT_EQ(p.x, x) << "step " << i + 1;
    EXPECT_EQ(p.scrollSpeed, moves[i]) << "step " << i + 1;
    step();
  }
  EXPECT_EQ(p.x, kClosed);
  EXPECT_EQ(p.isOpen, 0);
  EXPECT_EQ(hidden->startX, 76 + kClosed);
  EXPECT_EQ(tab->startX, 0);
  // Opening shows every build button at rest, however it was left.
  hidden->image_index = 1;
  tab->image_index = 1;

  // Turned back on its way open, and then on its way shut: it ends where it started.
  for (const double from : {kClosed, 0.0}) {
    release({'C'});
    step(4);
    EXPECT_NE(p.x, kClosed);
    EXPECT_NE(p.x, 0);
    release({'C'});
    step(kSlideSteps);
    EXPECT_EQ(p.x, from);
    EXPECT_EQ(p.leftX, from);
    if (from == kClosed) {
      release({'C'});
      step(kSlideSteps);
    }
  }
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.isOpen, 1);
  EXPECT_EQ(hidden->startX, 76);
  EXPECT_EQ(tab->startX, 154);
  EXPECT_EQ(hidden->image_index, 0);
  EXPECT_EQ(tab->image_index, 1) << "the tabs keep their frames";
}

// Tab turns the categories round, open or shut, and exactly the category shown has its buttons
// active; the hot keys go to the buttons shown.
TEST_F(BuildPanelTest, TabTurnsTheCategoriesRoundOpenOrShutShowingOnlyTheirButtons) {
  start_building(0, 0);
  step(kSlideSteps);
  ASSERT_EQ(panel().leftX, kClosed);
  for (const double want : {1.0, 2.0, 0.0, 1.0}) {
    if (want == 0) open_panel();
    release({eng::vk_tab});
    EXPECT_EQ(panel().activeCategory, want);
    for (double c = 0; c < kBuildCategoryCount; ++c)
      for (const obj_Btn* b : buttons_of(c)) EXPECT_EQ(shown(b), c == want) << b->uiControlName;
  }
  release({'1'});
  EXPECT_EQ(controller().buildMode, "obj_LumberCamp");
}

// With the panel shut the number keys are the weapons'; open, they choose buildings, the first
// of two let go together wins, and a category's missing buttons have no key.
TEST_F(BuildPanelTest, TheHotKeysWorkOnlyWhileOpenAndServeTheFirstKeyLetGo) {
  start_building(0, 0);
  step(kSlideSteps);
  struct Case {
    double category;
    bool open;
    std::initializer_list<int> keys;
    const char* mode;
  };
  const Case cases[] = {
      {0, false, {'1'}, "none"},
      {0, true, {'3', '2'}, "obj_Tower"},
      {0, true, {eng::vk_equals, '9'}, "obj_Armory"},
      {1, true, {eng::vk_minus}, "none"},
      {1, true, {eng::vk_equals, eng::vk_minus, '0'}, "obj_BerryBush"},
      {2, true, {eng::vk_equals}, "tile_BlueFlowers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    if (c.open) open_panel();
    turn_to(c.category);
    leave_build_mode();
    release(c.keys);
    EXPECT_EQ(controller().buildMode, c.mode);
  }
}

// A locked button takes no click and no key, and its key still ends the search: the key after
// it in the same step is not served.
TEST_F(BuildPanelTest, ALockedButtonIgnoresItsKeyAndItsClickAndStopsTheKeys) {
  start_building(0, 0);
  open_panel();
  obj_Btn* wall = build_button_instance("btnBuildWall");
  wall->isLocked = 1;
  release({'1', '2'});
  EXPECT_EQ(controller().buildMode, "none");
  left_click(wall->id);
  EXPECT_EQ(controller().buildMode, "none");
  wall->isLocked = 0;
  release({'1', '2'});
  EXPECT_EQ(controller().buildMode, "obj_Wall");
}

// Paused or with the console open, C does nothing; Tab and the hot keys still work.
TEST_F(BuildPanelTest, PausedOrWithTheConsoleOpenOnlyCIsIgnored) {
  for (const bool paused : {true, false}) {
    SCOPED_TRACE(paused ? "paused" : "console");
    fresh();
    start_building(0, 0);
    open_panel();
    if (paused)
      global.Paused = 1;
    else
      eng::first<obj_Console>()->console_enabled = 1;
    release({'C'});
    EXPECT_EQ(panel().leftX, 0);
    release({eng::vk_tab});
    EXPECT_EQ(panel().activeCategory, 1);
    release({'2'});
    EXPECT_EQ(controller().buildMode, "obj_MiningCamp");
    toggleBuildMenu();
    EXPECT_EQ(panel().leftX, 0);
  }
}

// The build panel and the action bar are never open together: opening the panel by C or by a
// tab closes the bar; Q closes the panel.
TEST_F(BuildPanelTest, OpeningThePanelClosesTheActionBarAndTheBarClosesThePanel) {
  start_building(0, 0);
  step(kSlideSteps);
  obj_ActionPanel& bar = *eng::first<obj_ActionPanel>();
  const eng::InstanceId economyTab =
      static_cast<eng::InstanceId>(eng::ds_list_find_value(panel().tabList, 1).real());
  for (const bool byTab : {false, true}) {
    SCOPED_TRACE(byTab ? "by a tab" : "by C");
    release({'Q'});
    ASSERT_EQ(bar.topY, 0);
    if (byTab)
      left_click(economyTab);
    else
      release({'C'});
    EXPECT_EQ(panel().leftX, 0);
    EXPECT_NE(bar.topY, 0);
    step(kSlideSteps);
    release({'Q'});
    EXPECT_EQ(bar.topY, 0);
    EXPECT_EQ(panel().leftX, kClosed);
    release({'Q'});
    step(kSlideSteps);
  }
  EXPECT_EQ(panel().activeCategory, 1);
}

// Missions withhold buttons of every category, shown or not, and point at one by opening its
// category with the button glowing.
TEST_F(BuildPanelTest, AMissionLocksHiddenButtonsTooAndLightsTheButtonItPointsAt) {
  ASSERT_TRUE(start_room("rm_P01M01"));
  step();
  for (const char* name : {"btnBuildMill", "btnBuildTownCenter", "btnBuildAutoturret"}) {
    SCOPED_TRACE(name);
    obj_Btn* b = build_button_instance(name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isLocked, 1);
  }
  EXPECT_EQ(build_button_instance("btnBuildWall")->isLocked, 0);
  EXPECT_EQ(build_button_instance("btnBuildSLight")->isLocked, 0);

  step(kSlideSteps);
  global.Paused = 1;  // the panel stays shut, but still turns and lights the button
  scr_expand_building_panel("btnBuildFarm", 1);
  EXPECT_EQ(panel().leftX, kClosed);
  EXPECT_EQ(panel().activeCategory, 1);
  EXPECT_TRUE(shown(build_button_instance("btnBuildFarm")));
  EXPECT_EQ(build_button_instance("btnBuildFarm")->isGlowing, 1);
  global.Paused = 0;
  scr_expand_building_panel("btnBuildSLight", 2);
  EXPECT_EQ(panel().leftX, 0);
  EXPECT_EQ(panel().activeCategory, 2);
  EXPECT_TRUE(shown(build_button_instance("btnBuildSLight")));
  EXPECT_FALSE(shown(build_button_instance("btnBuildFarm")));
}

TEST_F(BuildPanelTest, ThePlacementPollColoursTheGhostOnlyWhileABuildingIsChosen) {
  start_building(0, 0, {at("obj_Wall", 640, 640)});
  step(20);
  obj_Controller& c = controller();
  point_room(650, 650);
  c.buildingPlacementState = 5;  // no test is made while nothing is chosen
  step();
  EXPECT_EQ(c.buildingPlacementState, 5);
  c.buildMode = "obj_Wall";
  c.playerMode = kModePlacing;
  step();
  EXPECT_EQ(c.buildingPlacementState, 2) << "on the wall";
  point_room(650, 750);
  step();
  EXPECT_EQ(c.buildingPlacementState, 0) << "beside it";
  c.buildMode = "obj_NoSuchBuilding";
  step();
  EXPECT_EQ(c.buildingPlacementState, 2) << "what the table lacks cannot stand";
}

TEST_F(BuildPanelTest, TheRoomsEndFreesThePanelsListsAndMap) {
  start_building(0, 0);
  const obj_BuildPanel& p = panel();
  std::vector<eng::DsId> lists = {p.constCategories, p.constMilitary, p.constEconomy,
                                  p.constTown,       p.tabList,       p.constTextList};
  for (int i = 0; i < eng::ds_list_size(p.constTextList); ++i)
    lists.push_back(static_cast<eng::DsId>(eng::ds_list_find_value(p.constTextList, i).real()));
  const eng::DsId map = p.btnMap;
  eng::event_perform(p.id, eng::Event::room_end);
  for (const eng::DsId l : lists) EXPECT_FALSE(eng::ds_exists(l, eng::ds_type_list)) << l;
  EXPECT_FALSE(eng::ds_exists(map, eng::ds_type_map));
  EXPECT_TRUE(eng::find_instance(p.btnToggleBuild)) << "the buttons end with the room";
}

using BuildPanelDrawTest = PanelFixture<FaceTest>;

// The background and the two titles move with the panel; while the HUD is hidden nothing is
// drawn, though the panel still slides and takes its keys.
TEST_F(BuildPanelDrawTest, ThePanelDrawsItsBackgroundAndTitlesUnlessTheHudIsHidden) {
  start_commander(600, 600);
  open_panel();
  release({eng::vk_tab});
  auto drawn = [] { return draws_of([] { panel().draw_gui_begin(); }); };
  eng::draw_set_alpha(0.5);  // as some drawing before it may leave it
  const Log log = drawn();
  const auto back = sprite_draws(log, "spr_BuildPanel", 0);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].left, 0);
  EXPECT_EQ(back[0].top, 0);
  EXPECT_EQ(back[0].alpha, 1);
  EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::c_white, 67, 44,
                        "Construction", eng::fa_top));
  EXPECT_TRUE(
      drew_text(log, "fnt_Interface", eng::fa_center, eng::c_white, 67, 68, "Economy", eng::fa_top));

  controller().hideGUI = 1;
  EXPECT_TRUE(drawn().empty());
  release({'C'});
  release({eng::vk_tab});
  step(kSlideSteps);
  EXPECT_EQ(panel().x, kClosed);
  EXPECT_EQ(panel().activeCategory, 2);
  controller().hideGUI = 0;
  const Log shut = drawn();
  EXPECT_EQ(sprite_draws(shut, "spr_BuildPanel", 0).at(0).left, kClosed);
  EXPECT_TRUE(drew_text(shut, "fnt_Interface", eng::fa_center, eng::c_white, 67 + kClosed, 68,
                        "Town", eng::fa_top));
}

}  // namespace
}  // namespace game::test
