// The construction tests' helpers: the commander's room with a stock to spend, build commands
// given through a button clicked with the mouse, clicks on map cells, the floating texts the
// placement scripts leave, and a builder's strokes on a plot.
#pragma once

#include <string>
#include <vector>

#include "construction/plot.h"
#include "construction/structure.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "hud/text_emitter.h"
#include "settlers/player_npc.h"
#include "settlers/thresk.h"
#include "settlers/trades.h"
#include "world/world_test_support.h"

namespace game::test {

inline constexpr double kHomeX = 400, kHomeY = 400;  ///< where the builder commander stands

/// The colony's gold and wood.
inline void set_stock(double gold, double wood) {
  set_stock("gold", gold);
  set_stock("wood", wood);
}

/// The commander's room with `gold` and `wood` in stock; `rest` placed after him.
inline obj_Player& start_building(double gold, double wood,
                                  std::vector<eng::PlacedInstance> rest = {}) {
  obj_Player& p = start_commander(kHomeX, kHomeY, std::move(rest));
  set_stock(gold, wood);
  return p;
}

/// A button of `command` beside the commander, clicked with the left button. Four steps.
inline eng::InstanceId press_button(const std::string& command,
                                    eng::InstanceId master = eng::noone) {
  const eng::InstanceId b = eng::instance_create<obj_BtnSquare>(kHomeX + 96, kHomeY - 160);
  eng::set(b, &obj_Btn::uiControlName, command);
  eng::set(b, &obj_Btn::master, master);
  GameTest::step();
  left_click(b);
  eng::instance_destroy(b);
  return b;
}

/// An upgrade button in the structure's info box, as the box lists it; `dx` pixels to the right
/// keeps it clear of another box's button.
inline eng::InstanceId give_upgrade_button(obj_Structure& s, double dx = 0) {
  auto& box = *eng::as<obj_SelectedInfoBox>(s.infoBox);
  box.btnUpgrade = eng::instance_create<obj_BtnSquare>(kHomeX + 96 + dx, kHomeY - 160);
  eng::set(box.btnUpgrade, &obj_Btn::master, s.infoBox);
  eng::set(box.btnUpgrade, &obj_Btn::uiControlName, std::string("btnUpgradeStructure"));
  box.btnlist = eng::ds_list_create();
  box.commonBtnList = eng::ds_list_create();
  eng::ds_list_add(box.btnlist, box.btnUpgrade);
  eng::ds_list_add(box.commonBtnList, box.btnUpgrade);
  GameTest::step();  // its box is known from its first step
  return box.btnUpgrade;
}
/// A click on the upgrade button, then the 30 seconds its queue takes (the click's own two
/// steps count).
inline void upgrade_through(eng::InstanceId button) {
  left_click(button);
  GameTest::step(898);
}

/// The middle of map cell (col, row), in room pixels.
inline double cell(double n) { return n * 32 + 16; }
/// A left click on the middle of the cell (col, row). Two steps.
inline void click_cell(double col, double row) { click_at(cell(col), cell(row)); }

/// The texts of the floating texts standing now, oldest first.
inline std::vector<std::string> floating_texts() {
  std::vector<std::string> out;
  eng::each<obj_TextEmitter>([&](obj_TextEmitter& t) { out.push_back(t.text); });
  return out;
}
/// The floating text standing now that shows `text`, or nullptr.
inline const obj_TextEmitter* text_shown(const std::string& text) {
  const obj_TextEmitter* found = nullptr;
  eng::each<obj_TextEmitter>([&](obj_TextEmitter& t) {
    if (!found && t.text == text) found = &t;
  });
  return found;
}
inline bool shown(const std::string& text) { return text_shown(text) != nullptr; }

/// The plot standing on the map whose building is of `object`, or nullptr.
inline obj_Plot* plot_of(const std::string& object) {
  obj_Plot* found = nullptr;
  eng::each<obj_Plot>([&](obj_Plot& p) {
    const eng::Instance* b = eng::find_instance(p.buildTarget);
    if (b && b->object_index == eng::objects().find(object)) found = &p;
  });
  return found;
}

/// A builder works the plot stroke by stroke, at its own pace, until the plot is gone; the
/// strokes it took, each given by hand through the plot's work entry (a builder's own work
/// cycle finds its plots by itself).
inline int build(obj_PlayerNPC& builder, eng::InstanceId plot, int max_steps = 3000) {
  int strokes = 0;
  for (int i = 0; i < max_steps && eng::instance_exists(plot); ++i) {
    if (eng::is_true(builder.canGather)) {
      scr_thresk_node(builder.id, plot, 0);
      ++strokes;
    }
    GameTest::step();
  }
  return strokes;
}

}  // namespace game::test
