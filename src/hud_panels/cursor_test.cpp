// The cursor: where it stands, the label it puts beside the pointer over each kind of thing, and
// the pointer frame it shows, read from the null backend's draw log.
#include "hud_panels/cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "construction/structure.h"
#include "engine/collision.h"
#include "engine/rooms.h"
#include "game/globals.h"
#include "gui/face_test_support.h"
#include "player/player_test_support.h"
#include "save/save_load_controller.h"
#include "world/node_flags.h"
#include "world/notes.h"

namespace game::test {
namespace {

constexpr double kHomeX = 600, kHomeY = 600;        // the commander's spot
constexpr double kThingX = 896, kThingY = 512;      // a cell's corner: walls keep to the grid
constexpr double kGroundX = 1600, kGroundY = 1000;  // nothing there, and no light reaches it

class CursorTest : public FaceTest {
 protected:
  void start(std::vector<eng::PlacedInstance> rest = {}) { start_commander(kHomeX, kHomeY, rest); }
  /// A fresh program for the next case of a table.
  void fresh(std::vector<eng::PlacedInstance> rest = {}) {
    TearDown();
    SetUp();
    start(std::move(rest));
  }
  static obj_Cursor& cursor() { return *eng::first<obj_Cursor>(); }
  /// The pointer over the middle of the instance's box, one step.
  static void point_at(const eng::Instance& inst) {
    point_room((inst.bbox_left() + inst.bbox_right() + 1) / 2,
               (inst.bbox_top() + inst.bbox_bottom() + 1) / 2);
    step();
  }
  /// The first instance of the object (or a child) covering the point.
  static eng::Instance* at_point(const char* object, double x, double y) {
    return eng::find_active(eng::collision_point(x, y, eng::objects().find(object), false, false));
  }
  /// The world drawing of the cursor: its labels.
  static Log labels() {
    return draws_of([] { cursor().draw(); });
  }
  /// The label panels drawn, by where they lie.
  static std::vector<Box> panels(const Log& log) {
    return sprite_draws(log, "spr_ObjectiveBox", 0);
  }
  /// Whether the log holds `text` as the label's white text beside the pointer.
  static bool labelled(const Log& log, const std::string& text) {
    return drew_text(log, "fnt_Interface", eng::fa_left, eng::c_white, eng::mouse_x() + 24 + 2,
                     eng::mouse_y() + 2, text, eng::fa_top);
  }
  static double label_width(const std::string& text) {
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    return eng::string_width(text) + 4;
  }
  /// The GUI drawing shows this pointer frame, where the mouse is on the screen.
  static void expect_pointer(double frame) {
    const Log gui = draws_of([] { cursor().draw_gui(); });
    EXPECT_EQ(sprite_draw_count(gui, "spr_Cursor"), 1);
    const auto shown = sprite_draws(gui, "spr_Cursor", frame);
    ASSERT_EQ(shown.size(), 1u) << "frame " << frame;
    EXPECT_EQ(shown[0].left, eng::mouse_x() - eng::view_xview[0]);
    EXPECT_EQ(shown[0].top, eng::mouse_y() - eng::view_yview[0]);
  }
};

// Each kind under the mouse gets its label and pointer frame; farmers, spent nodes and bare ground
// get none, and the pointer stays the default.
TEST_F(CursorTest, EachKindUnderTheMouseHasItsLabelAndPointer) {
  using Setup = std::function<void(eng::Instance&)>;
  const auto spent = [](eng::Instance& i) { dynamic_cast<NodeFlags&>(i).isThresked = 1; };
  const struct {
    const char* object;
    Setup setup;
    const char* label;  // nullptr: none
    double frame;
  } cases[] = {
      {"obj_Wall", nullptr, "Wall", 0},
      {"obj_Granary", nullptr, "Granary - trains farmers.", 0},
      {"obj_Farm", nullptr, "Farm", 6},
      {"obj_Teleporter", nullptr, "Teleporter", 8},
      {"obj_Plot", nullptr, "Building Plot", 7},
      {"obj_TreeThick", nullptr, "Tree", 2},
      {"obj_TreeThick", spent, "Stump", 2},
      {"obj_Fish", nullptr, "Fish", 3},
      {"obj_Fish", spent, nullptr, 1},
      {"obj_BerryBush", nullptr, "Berry Bush", 5},
      {"obj_BerryBush", spent, nullptr, 1},
      {"obj_MineableBlockSoft", nullptr, "Loose Stone", 4},
      {"obj_LootCrateLarge", nullptr, "Loot", 6},
      {"obj_WoodenSign", nullptr, "A sign", 6},
      {"obj_WoodenSign",
       [](eng::Instance& i) { dynamic_cast<obj_Note&>(i).tooltip = "SOUTH to mines"; },
       "SOUTH to mines", 6},
      {"obj_PlayerSoldier",
       [](eng::Instance& i) { dynamic_cast<obj_Structure&>(i).title = "Sniper"; }, "Sniper", 0},
      {"obj_Farmer", nullptr, nullptr, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.object) + (c.setup ? " (changed)" : ""));
    fresh({at(c.object, kThingX, kThingY)});
    eng::Instance* thing = at_point(c.object, kThingX + 8, kThingY + 8);
    if (!thing) thing = eng::find_active(eng::instance_find(eng::objects().find(c.object), 0));
    ASSERT_NE(thing, nullptr);
    if (c.setup) c.setup(*thing);
    point_at(*thing);
    const Log log = labels();
    EXPECT_EQ(cursor().image_index, c.frame);
    if (c.label) {
      EXPECT_TRUE(labelled(log, c.label));
      ASSERT_EQ(panels(log).size(), 1u);
      const Box p = panels(log)[0];
      EXPECT_EQ(p.left, eng::mouse_x() + 24);
      EXPECT_EQ(p.top, eng::mouse_y());
      EXPECT_EQ(p.right - p.left, label_width(c.label));
    } else {
      EXPECT_TRUE(log.empty());
    }
    expect_pointer(c.frame);
  }
}

// A wall on a tree: both labels at one place, the tree's (a later row) drawn over the wall's, and
// the tree's pointer.
TEST_F(CursorTest, OverlappingKindsDrawEveryLabelTheLaterOnTop) {
  start({at("obj_TreeThick", kThingX, kThingY), at("obj_Wall", kThingX, kThingY)});
  point_room(kThingX + 8, kThingY + 8);
  step();
  ASSERT_NE(at_point("obj_TreeThick", eng::mouse_x(), eng::mouse_y()), nullptr);
  ASSERT_NE(at_point("obj_Wall", eng::mouse_x(), eng::mouse_y()), nullptr);
  const Log log = labels();
  EXPECT_TRUE(labelled(log, "Wall"));
  EXPECT_TRUE(labelled(log, "Tree"));
  const auto p = panels(log);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].left, p[1].left);
  EXPECT_EQ(p[0].right - p[0].left, label_width("Wall"));
  EXPECT_EQ(p[1].right - p[1].left, label_width("Tree"));
  EXPECT_EQ(cursor().image_index, 2);
}

// Ctrl, a save or load, a pause and the interface each take the labels away; the pointer is then
// the default, or the interface's frame while something lies under it.
TEST_F(CursorTest, CtrlSavingPausesAndTheInterfaceHideTheLabels) {
  const auto saving = [] { eng::first<obj_SaveLoadController>()->isSaving = 1; };
  const auto loading = [] { eng::first<obj_SaveLoadController>()->isLoading = 1; };
  const auto paused = [] { global.Paused = 1; };
  const struct {
    const char* why;
    std::function<void()> setup;
    bool over_wall;
    double frame;
  } cases[] = {
      {"Ctrl held", [this] { hold(eng::vk_control); }, true, 1},
      {"saving", saving, true, 1},
      {"loading", loading, true, 1},
      {"paused over a wall", paused, true, 0},
      {"paused over bare ground", paused, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    fresh({at("obj_Wall", kThingX, kThingY)});
    c.setup();
    if (c.over_wall)
      point_room(kThingX + 8, kThingY + 8);
    else
      point_room(kGroundX, kGroundY);
    step();
    const Log log = labels();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cursor().image_index, c.frame);
  }
  // The pass says that it stopped for the save.
  fresh({at("obj_Wall", kThingX, kThingY)});
  saving();
  EXPECT_EQ(scr_mouse_over_object(cursor()), -1);
}

// A button over a wall: the interface's pointer and no label.
TEST_F(CursorTest, OverAButtonThePointerIsTheInterfacesWhateverLiesBelow) {
  start();
  obj_Btn* button = nullptr;
  eng::each<obj_Btn>([&](obj_Btn& b) {
    if (b.visible && b.bbox_right() - b.bbox_left() >= 20 && b.bbox_bottom() - b.bbox_top() >= 20)
      button = &b;
    return !button;
  });
  ASSERT_NE(button, nullptr);
  eng::window_input::pointer(button->startX + 4, button->startY + 4);  // GUI pixels
  step();
  eng::instance_create(eng::mouse_x() - 8, eng::mouse_y() - 8, eng::objects().find("obj_Wall"));
  step();
  ASSERT_NE(at_point("obj_Wall", eng::mouse_x(), eng::mouse_y()), nullptr);
  ASSERT_NE(at_point("obj_Btn", eng::mouse_x(), eng::mouse_y()), nullptr) << button->uiControlName;
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(cursor().image_index, 0);
}

// The label keeps one size on the screen: the controller's ratios scale it, but not its margin or
// its distance from the pointer's width.
TEST_F(CursorTest, TheLabelIsScaledByTheScreenRatios) {
  start({at("obj_Wall", kThingX, kThingY)});
  controller().xRatio = 0.5;
  controller().yRatio = 0.75;
  point_room(kThingX + 8, kThingY + 8);
  step();
  const Log log = labels();
  ASSERT_EQ(panels(log).size(), 1u);
  const Box p = panels(log)[0];
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double w = eng::string_width("Wall") + 4, h = eng::string_height("Wall") + 4;
  EXPECT_EQ(p.left, eng::mouse_x() + 24 * 0.5);
  EXPECT_EQ(p.top, eng::mouse_y());
  EXPECT_EQ(p.right - p.left, 0.5 * w);
  EXPECT_EQ(p.bottom - p.top, 0.75 * h);
  // The text starts 2 pixels inside the panel and is scaled as the panel is.
  const int panel = eng::sprite_get_texture(eng::asset_get_index("spr_ObjectiveBox"), 0);
  bool found = false;
  for (const auto& c : log) {
    if (c.texture == panel || c.vertices.empty()) continue;
    const Box t = box(c);
    found = true;
    EXPECT_GE(t.left, p.left + 2);
    EXPECT_LE(t.right - t.left, 0.5 * (w - 4) + 1);
    EXPECT_LE(t.bottom - t.top, 0.75 * (h - 4) + 1);
  }
  EXPECT_TRUE(found) << "no text drawn";
}

// The cursor follows the mouse up to 96 pixels outside the view and waits at its corner beyond.
TEST_F(CursorTest, TheCursorWaitsAtTheViewsCornerOnceTheMouseIsFarOutside) {
  start();
  const double vx = eng::view_xview[0], vy = eng::view_yview[0];
  const double vw = eng::view_wview[0], vh = eng::view_hview[0];
  const struct {
    double mx, my;
    bool follows;
  } cases[] = {
      {vx + 300, vy + 200, true},     {vx - 96, vy + 200, true},       {vx - 97, vy + 200, false},
      {vx + 300, vy + vh + 96, true}, {vx + 300, vy + vh + 97, false}, {vx + vw + 97, vy, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mx - vx) + ", " + std::to_string(c.my - vy));
    point_room(c.mx, c.my);
    step();
    ASSERT_EQ(eng::view_xview[0], vx);
    EXPECT_EQ(cursor().x, c.follows ? eng::mouse_x() : vx);
    EXPECT_EQ(cursor().y, c.follows ? eng::mouse_y() : vy);
  }
}

// While the HUD is hidden the cursor draws neither its pointer nor any label.
TEST_F(CursorTest, AHiddenHudHidesThePointerAndTheLabels) {
  start({at("obj_Wall", kThingX, kThingY)});
  point_room(kThingX + 8, kThingY + 8);
  step();
  EXPECT_FALSE(labels().empty());
  controller().hideGUI = 1;
  EXPECT_TRUE(labels().empty());
  EXPECT_TRUE(draws_of([] { cursor().draw_gui(); }).empty());
}

}  // namespace
}  // namespace game::test
