// The lighting library's objects.
#include "engine/object.h"
#include "lighting/controllers.h"
#include "lighting/environmental_meshes.h"
#include "lighting/flash.h"
#include "lighting/flashlight.h"
#include "lighting/lights.h"
#include "lighting/lut.h"

namespace game {

void register_lighting() {
  auto& reg = eng::objects();
  reg.add<obj_GlowMushroom, GameObject>(
      {"obj_GlowMushroom", "spr_GlowMushroom", "", 0, true, false, false});
  reg.add<obj_BrightnessShader, GameObject>(
      {"obj_BrightnessShader", "", "", 1100000, true, false, false});
  reg.add<obj_zovov_controller, GameObject>(
      {"obj_zovov_controller", "", "", -1000, true, false, false});
  reg.add<obj_AmbientDaytimeController, GameObject>(
      {"obj_AmbientDaytimeController", "", "", 0, true, false, false});
  reg.add<obj_EnvironmentalMeshes, GameObject>(
      {"obj_EnvironmentalMeshes", "spr_Block", "", 0, false, false, false});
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
  reg.add<obj_ZezeruLight, obj_Light>(
      {"obj_ZezeruLight", "spr_light_mask_point", "", -1600, true, false, false});
}

}  // namespace game
