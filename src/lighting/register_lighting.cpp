// The lighting library's objects.
#include "engine/object.h"
#include "lighting/controllers.h"
#include "lighting/demo_lights.h"
#include "lighting/environmental_meshes.h"
#include "lighting/flash.h"
#include "lighting/flashlight.h"
#include "lighting/lights.h"
#include "lighting/lut.h"
#include "lighting/placed_lights.h"
#include "lighting/searchlight_beam.h"

namespace game {

// Enters the lighting objects in the engine's registry, one row per class. The second template
// argument is the registered parent, which may skip a C++ base: PlacedLight has no row, so its
// three lights hang directly under obj_LightParent. In a row the number is the depth and the flag
// after it visibility; larger depths draw first. Parents are added before their children.
void register_lighting() {
  auto& reg = eng::objects();
  // The mushroom itself is not in the light group. The obj_Light it creates is, so a visit to
  // obj_LightParent meets that light instead.
  reg.add<obj_GlowMushroom, GameObject>(
      {"obj_GlowMushroom", "spr_GlowMushroom", "", 300, true, false, false});
  reg.add<obj_BrightnessShader, GameObject>(
      {"obj_BrightnessShader", "", "", 1100000, true, false, false});
  reg.add<obj_zovov_controller, GameObject>(
      {"obj_zovov_controller", "", "", -1000, true, false, false});
  reg.add<obj_AmbientDaytimeController, GameObject>(
      {"obj_AmbientDaytimeController", "", "", 0, true, false, false});
  reg.add<obj_EnvironmentalMeshes, GameObject>(
      {"obj_EnvironmentalMeshes", "spr_Block", "", 0, false, false, false});
  // These two depths bracket the grading: 300 or -1600 falls between 999999 and -9999999 and is
  // graded, while obj_BrightnessShader at 1100000 comes before the start marker and is not.
  reg.add<obj_lut_start, GameObject>({"obj_lut_start", "", "", 999999, true, false, false});
  reg.add<obj_lut_stop, GameObject>({"obj_lut_stop", "", "", -9999999, true, false, false});
  reg.add<obj_LightParent, GameObject>({"obj_LightParent", "", "", 0, true, false, false});
  reg.add<obj_Light, obj_LightParent>(
      {"obj_Light", "spr_light_mask_point", "", -1600, true, false, false});
  reg.add<obj_Flash, obj_Light>({"obj_Flash", "spr_SmallCircle", "", -300, true, false, false});
  reg.add<obj_MiningFlash, obj_Light>(
      {"obj_MiningFlash", "spr_SmallCircle", "", -300, true, false, false});
  reg.add<obj_Flashlight, obj_Light>(
      {"obj_Flashlight", "spr_Flashlight", "", -1600, true, false, false});
  reg.add<obj_SearchlightLight, obj_Light>(
      {"obj_SearchlightLight", "spr_Flashlight", "", -1600, true, false, false});
  reg.add<obj_ZezeruLight, obj_LightParent>(
      {"obj_ZezeruLight", "spr_SmallCircle", "", -1600, true, false, false});
  // Invisible, yet the sprite matters: the companion light is placed at its centre. The same holds
  // for the next two rows.
  reg.add<obj_FlickeringLight, obj_LightParent>(
      {"obj_FlickeringLight", "spr_SmallLight", "", 0, false, false, false});
  reg.add<obj_StaticLight, obj_LightParent>(
      {"obj_StaticLight", "spr_SmallLight", "", 0, false, false, false});
  reg.add<obj_FlickeringLightRed, obj_LightParent>(
      {"obj_FlickeringLightRed", "spr_SmallLight", "", 0, false, false, false});
  // The demonstration lights: placed by hand, each showing its icon.
  reg.add<obj_light_mouse, GameObject>(
      {"obj_light_mouse", "glr_icon_light", "", -2, true, false, false});
  reg.add<obj_light_path, GameObject>(
      {"obj_light_path", "glr_icon_light", "", -2, true, false, false});
  reg.add<obj_light_point, GameObject>(
      {"obj_light_point", "glr_icon_light", "", -2, true, false, false});
  reg.add<obj_light_point_static, GameObject>(
      {"obj_light_point_static", "glr_icon_light", "", -2, true, false, false});
  // At depth 0 this icon is drawn before those of the other demonstration lights at -2, so it lies
  // beneath them where they overlap.
  reg.add<obj_light_random_static, GameObject>(
      {"obj_light_random_static", "glr_icon_light", "", 0, true, false, false});
  reg.add<obj_light_spot, GameObject>(
      {"obj_light_spot", "glr_icon_light", "", -2, true, false, false});
  reg.add<obj_lightsimple, GameObject>(
      {"obj_lightsimple", "glr_icon_light", "", -2, true, false, false});
}

}  // namespace game
