// Room set-up and tear-down for the game controller.
#include "session/room_setup.h"

#include <algorithm>
#include <iterator>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/particles.h"
#include "gui/button.h"
#include "lighting/controllers.h"
#include "menus/commands/game_gui.h"
#include "menus/main_menu/long_text_buttons.h"

namespace game {

namespace {

/// Room set-up's master gain; the settings applied at the end of start-up replace it.
constexpr double kSetupGain = 0.66;

/// The types torn down first, in this order; the rest follow in creation order.
int Globals::*const kTeardownFirst[] = {
    &Globals::Particle1,        &Globals::Particle_Blood,     &Globals::Part_muzzle,
    &Globals::Particle_Ripples, &Globals::Particle_TreeCut,   &Globals::Particle_Mining,
    &Globals::Particle_Spawner, &Globals::Particle_Explosion, &Globals::Part_EnemyOrb,
    &Globals::Part_Fire,        &Globals::Part_ZezeruHeal,    &Globals::Black_Hole,
};

void lay_ground_tiles(obj_Controller& self) {
  self.tileIndex = static_cast<eng::AssetIndex>(eng::background_index[0]);
  self.tileWidth = eng::background_get_width(self.tileIndex);
  self.tileHeight = eng::background_get_height(self.tileIndex);
  // A ground picture repeats whole. A tile set (the test map has one) would repeat every kind of
  // ground it holds, water, roads and farmland among them, as a patchwork over the whole room:
  // one ground tile is then one cell, its top-left one, the set's plain ground.
  if (const eng::BackgroundInfo* bg = eng::assets().background(self.tileIndex);
      bg && bg->tile_width > 0 && bg->tile_height > 0) {
    self.tileWidth = eng::min(self.tileWidth, bg->tile_width);
    self.tileHeight = eng::min(self.tileHeight, bg->tile_height);
  }
  // No ground background, or an empty one: no tiles (and no division by zero).
  if (!eng::background_exists(self.tileIndex) || self.tileWidth <= 0 || self.tileHeight <= 0) {
    self.tileXCount = self.tileYCount = 0;
    return;
  }
  self.tileXCount = eng::ceil(eng::room_width / self.tileWidth);
  self.tileYCount = eng::ceil(eng::room_height / self.tileHeight);
  for (int i = 0; i < self.tileXCount; ++i)
    for (int j = 0; j < self.tileYCount; ++j)
      eng::tile_add(self.tileIndex, 0, 0, self.tileWidth, self.tileHeight, i * self.tileWidth,
                    j * self.tileHeight, kGroundTileDepth);
  // The ground never changes once laid: the frame draws it from a picture of the view, drawn
  // again only where the view moves on, not as a quad a cell.
  eng::tile_layer_compose(kGroundTileDepth, true);
}

}  // namespace

void scr_setup_view(obj_Controller& self) {
  eng::view_enabled = true;
  self.active_view = 0;
  eng::view_visible[0] = true;
  eng::view_xport[0] = 0;
  eng::view_yport[0] = 0;
  eng::view_hview[0] = global.r_height;
  eng::view_wview[0] = global.r_width;
  eng::view_hport[0] = global.r_height;
  eng::view_wport[0] = global.r_width;
  // The object, not an instance: the commander is placed after the controller.
  eng::view_object[0] = eng::objects().find("obj_Player");
  if (eng::view_object[0] < 0) eng::view_object[0] = eng::noone;
  eng::view_hborder[0] = 1000;
  eng::view_vborder[0] = 1920;
  eng::display_set_gui_size(global.r_width, global.r_height);
  eng::surface_resize(eng::application_surface, eng::view_wport[0], eng::view_hport[0]);
}

void setup_room(obj_Controller& self) {
  if (eng::audio_system() == eng::audio_new_system)
    eng::audio_master_gain(kSetupGain);
  else
    eng::sound_global_volume(kSetupGain);
  create_drop_lists(self);
  create_game_gui(self);
  scr_setup_particles();
  lay_ground_tiles(self);
}

void create_drop_lists(obj_Controller& self) {
  // Loot kinds: 0 medkit, 1 body armour, 2 assault-rifle, 3 shotgun, 4 rifle ammunition.
  self.commonItemsList = eng::ds_list_create();
  eng::ds_list_add(self.commonItemsList, 0, 3, 2, 4, 1);
  self.uncommonItemsList = eng::ds_list_create();
  eng::ds_list_add(self.uncommonItemsList, 2, 4);
  self.rareItemsList = eng::ds_list_create();
  eng::ds_list_add(self.rareItemsList, 1);
}

void create_game_gui(obj_Controller& self) {
  const eng::AssetIndex spr = eng::asset_get_index("spr_BtnSquareSmallLong");
  const double w = eng::sprite_get_width(spr);
  const double h = eng::sprite_get_height(spr);
  const int v = static_cast<int>(self.active_view);
  const double wview = eng::view_wview[v];
  eng::instance_create<obj_GameGui>(0, 0);
  const double row_y = eng::view_hview[v] / 2 + 50 - h - 10;
  self.btnGORestart =
      eng::instance_create<obj_BtnSquareSmallLong>(wview / 2 - 4 * w / 2 + 10, row_y);
  eng::set(self.btnGORestart, &obj_Btn::uiControlName, std::string("btnRestart"));
  self.btnGOQuit =
      eng::instance_create<obj_BtnSquareSmallLong>(wview / 2 + 4 * w / 2 - w - 10, row_y);
  eng::set(self.btnGOQuit, &obj_Btn::uiControlName, std::string("btnMainMenu"));
  eng::instance_deactivate_object(self.btnGORestart);
  eng::instance_deactivate_object(self.btnGOQuit);
}

void deconstruct_room(obj_Controller& self) {
  destroy_drop_lists(self);
  eng::ds_map_destroy(self.itemMap);
  // A missing cost file left no map; a freed id must not reach a later room's map of that id.
  if (eng::ds_exists(global.buildingCosts, eng::ds_type_map))
    eng::ds_map_destroy(global.buildingCosts);
  global.buildingCosts = -1;
  eng::each<obj_zovov_controller>([](obj_zovov_controller& z) { z.instance_destroy(); });

  for (int Globals::*type : kTeardownFirst) eng::part_type_destroy(global.*type);
  for (const ParticleTypeDef& d : kParticleTypes)
    if (std::find(std::begin(kTeardownFirst), std::end(kTeardownFirst), d.global) ==
        std::end(kTeardownFirst))
      eng::part_type_destroy(global.*d.global);
  eng::part_emitter_destroy_all(global.P_System);
  eng::part_emitter_destroy_all(global.P_System_Envir);
  eng::part_system_destroy(global.P_System);
  eng::part_system_destroy(global.P_System_Envir);
}

void destroy_drop_lists(obj_Controller& self) {
  eng::ds_list_destroy(self.commonItemsList);
  eng::ds_list_destroy(self.uncommonItemsList);
  eng::ds_list_destroy(self.rareItemsList);
}

}  // namespace game
