// The game controller: the first instance of every play room. It starts a game (globals, the
// colony's stock, the view and every other in-game controller, in a fixed order), keeps the modes
// the rest of the game reads, runs the day switch, health popup and colour-grading timers, and
// frees what room set-up made when the room ends.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

class obj_Controller : public GameObject {
 public:
  double lastHealth = 100;  ///< health at the last popup check (alarm 3)
  double gameOver = 0;
  double garrisonNPCs = 0;
  eng::Value missUnlock = -1;  ///< room name unlocked by winning, or -1
  double cutsceneActive = 0;
  double biome = 0;  ///< 0 grassland, 1 snow, 2 sand, 3 spaceship
  std::string buildMode = "none";
  double buildingPlacementState = 0;
  double playerMode = 0;
  double frameCount = 0;  ///< steps since the room started, paused or not
  double cheats = 0;
  double hideGUI = 0;
  double bWidth = 200, bHeight = 0;               ///< the game logo scaled to 200 pixels wide
  eng::Value queued_lut_shader_key = eng::noone;  ///< colour-grading key for alarm 2, or noone
  eng::InstanceId infoBoxTarget = eng::noone;
  double maxPortals = -1;  ///< cap on standing demon portals; -1: the room has none
  double minEnemyRank = -1, maxEnemyRank = 100;
  double cursorMode = 0;  ///< 0/1 select, 2 target order, 3 home order for targetFor
  eng::InstanceId targetFor = eng::noone;
  eng::DsId itemMap = -1;  ///< the colony's stock
  double panelY = 28;      ///< top edge of the HUD panels below the top bar

  eng::InstanceId clock = eng::noone;
  eng::InstanceId zovovController = eng::noone;
  eng::InstanceId objectives = eng::noone;
  eng::InstanceId messageStack = eng::noone;
  eng::InstanceId fowController = eng::noone;
  eng::InstanceId puddleController = eng::noone;
  eng::InstanceId enemyAiController = eng::noone;
  double xRatio = 1, yRatio = 1;  ///< screen against the 1920 x 1080 layout

  // Set by room set-up.
  double active_view = 0;
  eng::DsId commonItemsList = -1, uncommonItemsList = -1, rareItemsList = -1;
  eng::InstanceId btnGORestart = eng::noone, btnGOQuit = eng::noone;
  eng::InstanceId btnContinue = eng::noone;  ///< made by the victory
  double tileWidth = 0, tileHeight = 0, tileXCount = 0, tileYCount = 0;
  eng::AssetIndex tileIndex = -1;  ///< the room's ground background

  eng::AssetIndex tileset = -1;  ///< the biome's ground tile set

  // Left by the water scan of room start: the cell it stopped at and the last floor tile's source.
  double i = 0, j = 0;
  double tx = 0, ty = 0;

  void create() override;
  void step() override;
  void room_start() override;
  void room_end() override;
  /// The low-health tint, under everything else of the GUI layer.
  void draw_gui_begin() override;
  /// The game-over box, the building read-out and the pause frame.
  void draw_gui() override;

  /// Selects what lies under the mouse, or completes a pending target or home order.
  void global_left_released() override;
  /// Orders the selected unit toward the clicked point or the thing under it.
  void global_right_released() override;

  static void events(eng::EventTable<obj_Controller>& t);

  void day_switch();         ///< alarm 1
  void apply_queued_lut();   ///< alarm 2
  void health_popup();       ///< alarm 3
  void game_over_timer() {}  ///< alarm 4: armed by the defeat script, does nothing
  void keep_alive_timer();   ///< alarm 10

 private:
  // Keys (game/controller_input.cpp).
  template <int Weapon>
  void pick_weapon();           ///< keys 1 to 5
  void toggle_garrison();       ///< G
  void toggle_save_panel();     ///< Page Down
  void escape();                ///< leaves build mode, closes the info box, or pauses
  void show_info_box(bool on);  ///< of infoBoxTarget
  static void register_input(eng::EventTable<obj_Controller>& t);

  void reset_per_game_globals();
  void create_controllers();
};

}  // namespace game
