// A settings row.
#include "menus/settings/settings_row.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "gui/buttons.h"

namespace game {

void obj_Setting::create() {
  btn = eng::instance_number(eng::object_index_of<obj_Controller>()) > 0
            ? eng::instance_create<obj_BtnSquareSmall>(x, y)
            : eng::instance_create<obj_BtnSquare>(x, y);
  eng::set(btn, &obj_Btn::master, id);
  eng::set(btn, &obj_Btn::uiControlName, std::string("btnSetting"));
  resList = eng::ds_list_create();
  for (const char* r : {"1920x1080", "1280x720", "2560x1080", "2560x1440"})
    eng::ds_list_add(resList, r);
}

void obj_Setting::destroy() {
  drop_list();
}

void obj_Setting::room_end() {
  drop_list();
}

void obj_Setting::drop_list() {
  if (resList >= 0) eng::ds_list_destroy(resList);
  resList = -1;
}

void scr_step_setting(obj_Setting& row) {
  if (eng::real_lt(row.currentValue, row.maxValue))
    row.currentValue += 1;
  else
    row.currentValue = 0;
}

}  // namespace game
