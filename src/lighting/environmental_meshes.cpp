#include "lighting/environmental_meshes.h"

#include <string_view>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/save_load_flags.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/lights.h"

namespace game {
namespace {

// How the rock's shadow stands: the blocks are 29 pixels tall, and the meshes sit at depth 50.
constexpr double kRockHeight = 29;
constexpr double kRockDepth = 50;

/// Adds one box per block of `kind` (and its kinds) to `mesh`: the block sprite's full size at
/// the block's position, whatever the block's own scale, rotation and origin.
void add_blocks(double mesh, std::string_view kind) {
  const eng::ObjectIndex blocks = eng::objects().find(kind);
  if (blocks < 0) return;
  eng::with(blocks, [mesh](eng::Instance& block) {
    const eng::AssetIndex sprite = block.sprite_index;
    const double w = eng::sprite_get_width(sprite), h = eng::sprite_get_height(sprite);
    if (auto* size = dynamic_cast<ShadowBoxSize*>(&block)) *size = {w, h};
    glr_mesh_submesh_add_box(mesh, w, h, block.x, block.y);
  });
}

/// What every rock mesh takes after its boxes: the object's own scale and sprite as the depth
/// mask, the rock's height and depth.
void finish_mesh(const obj_EnvironmentalMeshes& self, double mesh) {
  glr_mesh_update(mesh);
  glr_mesh_set_scaling(mesh, self.image_xscale, self.image_yscale);
  glr_mesh_set_depth_mask(mesh, self.sprite_index, self.image_index);
  glr_mesh_set_height(mesh, kRockHeight);
  glr_mesh_set_depth(mesh, kRockDepth);
}

}  // namespace

void obj_EnvironmentalMeshes::room_start() {
  mesh_id = glr_mesh_create(x, y, 1);
  mesh_id_destroyable = glr_mesh_create(x, y, 1);
  add_blocks(mesh_id, "obj_Block");
  add_blocks(mesh_id_destroyable, "obj_MineableBlock");
  for (double mesh : {mesh_id, mesh_id_destroyable}) finish_mesh(*this, mesh);
}

void obj_EnvironmentalMeshes::room_end() {
  glr_mesh_destroy_all();
}

void obj_EnvironmentalMeshes::events(eng::EventTable<obj_EnvironmentalMeshes>& t) {
  t.alarm(0, &obj_EnvironmentalMeshes::rebuild_requested);
}

void obj_EnvironmentalMeshes::rebuild_requested() {
  const SaveLoadFlags* save = save_load_flags();
  if (save && (eng::is_true(save->isSaving) || eng::is_true(save->isLoading))) return;
  scr_regenerate_mesh_destroyable();
}

double scr_regenerate_mesh_destroyable() {
  eng::each<obj_EnvironmentalMeshes>([](obj_EnvironmentalMeshes& self) {
    glr_mesh_destroy(self.mesh_id_destroyable);
    self.mesh_id_destroyable = glr_mesh_create(self.x, self.y, 1);
    add_blocks(self.mesh_id_destroyable, "obj_MineableBlock");
    finish_mesh(self, self.mesh_id_destroyable);
  });
  // Every light source holding a library light bakes its static shadows again; the placed
  // lights and mushrooms hold obj_Light companions, which are visited themselves.
  eng::each<obj_LightParent>([](obj_LightParent& l) {
    const double light = l.held_light();
    if (eng::ds_exists(light, eng::ds_type_list)) glr_light_refresh(light);
  });
  return 0;
}

}  // namespace game
