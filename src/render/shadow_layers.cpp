// The chunk layers and their registration scripts.
#include "render/shadow_layers.h"

#include <array>

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {
namespace {

constexpr double kCell = 32;  // pixels

struct Box {
  double left, top, right, bottom;
};

/// The instance's sprite box from its position, or centred on it, grown by `grow` sprites and
/// one pixel on every side.
Box box_of(const eng::Instance& inst, double centred, double grow = 0) {
  const double w = inst.sprite_width(), h = inst.sprite_height();
  const double left = eng::is_true(centred) ? inst.x - w / 2 : inst.x;
  const double top = eng::is_true(centred) ? inst.y - h / 2 : inst.y;
  return {left - grow * w - 1, top - grow * h - 1, left + w + grow * w + 1, top + h + grow * h + 1};
}

/// The lists of `layer`'s chunks at the box's four corners (a chunk met twice comes twice).
std::array<eng::DsId, 4> corner_chunks(const ChunkLayer& layer, const Box& b) {
  auto at = [&](double px, double py) {
    return layer.chunk(eng::max(0.0, eng::floor(px / layer.chunkSize)),
                       eng::max(0.0, eng::floor(py / layer.chunkSize)));
  };
  return {at(b.left, b.top), at(b.right, b.top), at(b.left, b.bottom), at(b.right, b.bottom)};
}

void add_once(eng::DsId list, eng::InstanceId id) {
  if (list >= 0 && eng::ds_list_find_index(list, id) < 0) eng::ds_list_add(list, id);
}

void remove(eng::DsId list, eng::InstanceId id) {
  if (list < 0) return;
  const int at = eng::ds_list_find_index(list, id);
  if (at >= 0) eng::ds_list_delete(list, at);
}

/// Adds to or removes from `Layer`'s chunks at the corners of the instance's box.
template <class Layer>
void register_in(eng::InstanceId instance, const Box& box, bool add) {
  eng::each<Layer>([&](Layer& layer) {
    for (eng::DsId list : corner_chunks(layer, box))
      add ? add_once(list, instance) : remove(list, instance);
  });
}

}  // namespace

void ChunkLayer::create() {
  chunkSize = chunkMod * kCell;
  wchunks = eng::ceil(eng::room_width / chunkSize);
  hchunks = eng::ceil(eng::room_height / chunkSize);
  chunkGrid = eng::ds_grid_create(wchunks + 1, hchunks + 1);
  for (double i = 0; i <= wchunks; ++i)
    for (double j = 0; j <= hchunks; ++j) eng::ds_grid_set(chunkGrid, i, j, eng::ds_list_create());
}

void ChunkLayer::cleanup() {
  if (!eng::ds_exists(chunkGrid, eng::ds_type_grid)) return;
  for (double i = 0; i <= wchunks; ++i)
    for (double j = 0; j <= hchunks; ++j) eng::ds_list_destroy(chunk(i, j));
  eng::ds_grid_destroy(chunkGrid);
  chunkGrid = -1;
}

eng::DsId ChunkLayer::chunk(double i, double j) const {
  if (chunkGrid < 0 || i < 0 || j < 0 || i > wchunks || j > hchunks) return -1;
  const eng::Value v = eng::ds_grid_get(chunkGrid, i, j);
  return v.is_real() ? static_cast<eng::DsId>(v.real()) : -1;
}

void obj_ShadowLayer::draw_gui() {
  if (lighting >= 1) lighting -= 1;
}

void scr_add_to_chunk(eng::InstanceId instance, double centred) {
  const eng::Instance* inst = eng::find_active(instance);
  if (!inst) return;
  const Box box = box_of(*inst, centred);
  register_in<obj_ShadowLayer>(instance, box, true);
  if (eng::real_le(inst->depth, 0)) register_in<obj_ShadowLayerTop>(instance, box, true);
}

void scr_remove_from_chunk(eng::InstanceId instance, double centred) {
  const eng::Instance* inst = eng::find_instance(instance);
  if (!inst) return;
  const Box box = box_of(*inst, centred);
  register_in<obj_ShadowLayer>(instance, box, false);
  register_in<obj_ShadowLayerTop>(instance, box, false);
}

void scr_add_to_chunk_mountain(eng::InstanceId instance, double centred) {
  if (const eng::Instance* inst = eng::find_active(instance))
    register_in<obj_MountainLayer>(instance, box_of(*inst, centred, eng::is_true(centred) ? 0 : 1),
                                   true);
}

void scr_remove_from_chunk_mountain(eng::InstanceId instance, double centred) {
  if (const eng::Instance* inst = eng::find_instance(instance))
    register_in<obj_MountainLayer>(instance, box_of(*inst, centred, eng::is_true(centred) ? 0 : 1),
                                   false);
}

void scr_add_to_chunk_forest(eng::InstanceId instance, double centred) {
  if (const eng::Instance* inst = eng::find_active(instance))
    register_in<obj_ForestLayer>(instance, box_of(*inst, centred), true);
}

double scr_remove_from_chunk_forest(eng::InstanceId instance, double centred) {
  if (!eng::instance_exists(eng::object_index_of<obj_ForestLayer>())) return -1;
  if (const eng::Instance* inst = eng::find_instance(instance))
    register_in<obj_ForestLayer>(instance, box_of(*inst, centred), false);
  return 0;
}

}  // namespace game
