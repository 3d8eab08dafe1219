// The in-game HUD: the screen panels and what selectable objects own, registered in the order
// that gives their object indices.
#include "engine/object.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/message_log.h"
#include "hud/target_marker.h"
#include "hud/text_emitter.h"
#include "hud_panels/action_buttons.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_panel.h"
#include "hud_panels/build_panel_tabs.h"
#include "hud_panels/cursor.h"
#include "hud_panels/minimap.h"
#include "hud_panels/resource_readouts.h"
#include "hud_panels/square_button_items.h"
#include "hud_panels/top_panel.h"

namespace game {

// Registers the HUD's object types and then the drawing rows of its square buttons. The order of
// the add calls matters: each type's object index comes from its place, so a type put in between
// shifts those after it. Panels and markers derive from GameObject, while the three button types
// derive from obj_Btn and build on its hover and drawing code.
void register_hud() {
  auto& reg = eng::objects();
  reg.add<obj_TopPanel, GameObject>({"obj_TopPanel", "", "", -100001, true, false, false});
  reg.add<obj_BuildPanel, GameObject>({"obj_BuildPanel", "", "", -100000, true, false, false});
  reg.add<obj_ActionPanel, GameObject>({"obj_ActionPanel", "", "", 0, true, false, false});
  reg.add<obj_LogBox, GameObject>({"obj_LogBox", "", "", 0, true, false, false});
  reg.add<obj_Minimap, GameObject>({"obj_Minimap", "", "", 0, true, false, false});
  reg.add<obj_SelectedInfoBox, GameObject>(
      {"obj_SelectedInfoBox", "", "", 200, true, false, false});
  reg.add<obj_HealthBar, GameObject>({"obj_HealthBar", "", "", -2000, true, false, false});
  reg.add<obj_TextEmitter, GameObject>({"obj_TextEmitter", "", "", -90000, true, false, false});
  reg.add<obj_SetTarget, GameObject>(
      {"obj_SetTarget", "spr_SetTarget", "", -199999, true, false, false});
  reg.add<obj_Cursor, GameObject>({"obj_Cursor", "spr_Cursor", "", -200000, true, false, false});
  // The HUD's own buttons: the action bar's, the top bar's read-outs, the build panel's tabs.
  reg.add<obj_BtnCircle, obj_Btn>({"obj_BtnCircle", "spr_BtnCircle", "", 0, true, false, false});
  // obj_TopPanel::create looks this same sprite up by name and spaces the read-outs by twice its
  // width, so a change of sprite has to be made there too.
  reg.add<obj_BtnResource, obj_Btn>(
      {"obj_BtnResource", "spr_BtnSquareSmallLong", "", -100002, true, false, false});
  reg.add<obj_BtnTab, obj_Btn>({"obj_BtnTab", "spr_BtnTab", "", -10, true, false, false});
  // Adds rows to the face tables by button command, not an object type.
  add_square_button_items();
}

}  // namespace game
