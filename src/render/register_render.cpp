// Render layers, fog of war, puddles and particle effects.
#include "engine/object.h"
#include "render/building_collapse.h"
#include "render/fog_of_war.h"
#include "render/menu_portal_particles.h"
#include "render/puddles.h"
#include "render/shadow_area.h"
#include "render/shadow_layers.h"
#include "render/surface_fog.h"

namespace game {

// Enters the render objects in the engine's object table, tying each class to the name by which
// rooms and tests place it, with its sprite, depth and visibility. Larger depths are drawn first:
// puddles at 10000 lie beneath the ground shadows at 5000, while the fog at -100000 covers the
// rest.
void register_render() {
  auto& reg = eng::objects();
  reg.add<obj_ShadowLayer, GameObject>({"obj_ShadowLayer", "", "", 5000, true, false, false});
  reg.add<obj_ShadowLayerTop, GameObject>({"obj_ShadowLayerTop", "", "", -10, true, false, false});
  reg.add<obj_MountainLayer, GameObject>({"obj_MountainLayer", "", "", -30, true, false, false});
  reg.add<obj_ForestLayer, GameObject>({"obj_ForestLayer", "", "", -30, true, false, false});
  reg.add<obj_PSystemBuildingCollapse, GameObject>(
      {"obj_PSystemBuildingCollapse", "", "", -20, true, false, false});
  reg.add<obj_MenuPortalParticles, GameObject>(
      {"obj_MenuPortalParticles", "", "", 0, true, false, false});
  reg.add<obj_FoWController, GameObject>({"obj_FoWController", "", "", 0, true, false, false});
  reg.add<obj_PuddleController, GameObject>(
      {"obj_PuddleController", "", "", 10000, true, false, false});
  reg.add<obj_PUDDLE_Control, GameObject>({"obj_PUDDLE_Control", "", "", 0, true, false, false});
  // Registered invisible because the puddle layer stamps or draws the decals itself; a visible
  // decal would be drawn a second time by the engine.
  reg.add<obj_PUDDLE, GameObject>({"obj_PUDDLE", "spr_PUDDLE", "", 0, false, false, false});
  // It is not drawn, yet it needs its sprite: create() takes the size of the darkened rectangle
  // from it.
  reg.add<obj_ShadowArea, GameObject>(
      {"obj_ShadowArea", "spr_ShadowArea", "", -40, false, false, false});
  reg.add<obj_FogOfWar, GameObject>({"obj_FogOfWar", "", "", -100000, true, false, false});
}

}  // namespace game
