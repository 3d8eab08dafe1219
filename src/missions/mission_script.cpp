// What the mission scripts share.
#include "missions/mission_script.h"

#include <algorithm>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/mission_desc.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

obj_ObjectiveUnit& add_objective(obj_ObjectivePanel& panel, double type, const char* hint) {
  panel.objective = eng::instance_create<obj_ObjectiveUnit>(0, 0);
  auto& o = *eng::as<obj_ObjectiveUnit>(panel.objective);
  o.type = type;
  if (hint) o.hint = std::string(hint);
  eng::ds_list_add(panel.objList, static_cast<double>(panel.objective));
  return o;
}

void set_mission_title(obj_ObjectivePanel& panel, const std::string& title,
                       const std::string& room) {
  panel.title = title;
  const eng::Value desc = mission_description(room);
  const std::string* text = desc.string_ptr();
  panel.desc = text ? *text : std::string();
}

obj_Controller& mission_controller() { return *eng::first<obj_Controller>(); }

void set_starting_stock(double gold, double food, double wood) {
  const eng::DsId items = mission_controller().itemMap;
  eng::ds_map_set(items, "gold", gold);
  eng::ds_map_set(items, "food", food);
  eng::ds_map_set(items, "wood", wood);
}

void say(const std::string& text, const char* speaker, const char* clip) {
  scr_queue_dialog(text, speaker ? eng::Value(std::string(speaker)) : eng::Value(eng::noone),
                   sound_asset(clip));
}

double clip_seconds(std::initializer_list<const char*> clips) {
  double seconds = 0;
  // An unknown clip (length -1) takes no time.
  for (const char* clip : clips) seconds += std::max(0.0, eng::audio_sound_length(sound_asset(clip)));
  return seconds;
}

eng::AssetIndex picture(const char* sprite) { return eng::asset_get_index(sprite); }

}  // namespace game
