#include "session/register_objects.h"

#include "engine/assets.h"
#include "engine/object.h"
#include "game/register_game_audio.h"

namespace game {

void register_game();
void register_player();
void register_world();
void register_settlers();
void register_construction();
void register_economy();
void register_defences();
void register_soldiers();
void register_enemies();
void register_enemy_command();
void register_missions();
void register_mission_scripting();
void register_dialogue();
void register_gui();
void register_hud();
void register_menus();
void register_save();
void register_render();
void register_lighting();
void register_widgets();
void register_day_cycle_scripts();
void register_rich_text_scripts();

void register_game_objects() {
  register_game();
  register_game_audio();
  register_player();
  register_world();
  register_settlers();
  register_construction();
  register_economy();
  register_defences();
  register_soldiers();
  register_enemies();
  register_enemy_command();
  register_missions();
  register_mission_scripting();
  register_dialogue();
  register_gui();
  register_hud();
  register_menus();
  register_save();
  register_render();
  register_lighting();
  register_widgets();
  // Scripts are numbered in the order they register; the day cycle's comes after the rest, and
  // the rich-text examples last.
  register_day_cycle_scripts();
  register_rich_text_scripts();
  // Objects name their sprites and masks; the indices come from the loaded manifest.
  eng::objects().resolve_assets(
      [](std::string_view name) { return eng::assets().find(eng::AssetKind::Sprite, name); });
}

}  // namespace game
