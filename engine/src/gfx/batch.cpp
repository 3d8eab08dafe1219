// Batching: draws that share all their state are merged into one backend draw, in order.
// Every state setter flushes first, so the batch always belongs to the state in force.
#include <algorithm>
#include <cmath>

#include "engine/colour.h"
#include "gfx/cover.h"
#include "gfx/gfx_module.h"

namespace eng::gfx {

namespace {

// A batch this long is sent even if the next draw could join it.
constexpr std::size_t kMaxBatchVertices = 60000;

bool mergeable(Prim p) {
  return p == Prim::TriangleList || p == Prim::LineList || p == Prim::PointList;
}

StageBinding stage_binding(int stage, TextureId texture, int page = -1) {
  const Module& mod = m();
  StageBinding b;
  const TextureEntry* t = texture_at(texture);
  if (!t) t = texture_at(mod.white);
  b.texture = page >= 0 ? atlas_page_handle(page) : t ? t->handle : 0;
  b.repeat = mod.state.repeat[stage];
  b.linear = mod.state.linear[stage];
  return b;
}

// A draw that reads the target it draws into reads a copy taken just before.
void avoid_reading_target(DrawCall& call, TextureId target_texture) {
  Module& mod = m();
  const TextureEntry* target = texture_at(target_texture);
  if (!target || !mod.backend->has_pixels()) return;
  const int handle = target->handle, w = target->width, h = target->height;
  bool reads_target = false;
  for (const StageBinding& s : call.stages) reads_target = reads_target || s.texture == handle;
  if (!reads_target) return;
  const TextureEntry* copy = texture_at(mod.self_copy);
  if (!copy || copy->width != w || copy->height != h) {
    texture_release(mod.self_copy);
    mod.self_copy = texture_add(w, h, nullptr, true);
    copy = texture_at(mod.self_copy);
    if (!copy) return;
  }
  mod.backend->copy_texture(handle, 0, 0, w, h, copy->handle, 0, 0);
  for (StageBinding& s : call.stages)
    if (s.texture == handle) s.texture = copy->handle;
}

// `page`: the atlas page the base texture is read from instead (-1: the texture itself).
// Where the overlay has no over picture, the present lays a transparent texel in its place: the
// white one that stands in for a missing texture elsewhere would cover the world.
TextureId nothing_over() {
  Module& mod = m();
  if (!texture_at(mod.clear_texel)) mod.clear_texel = texture_add_private(1, 1);
  return mod.clear_texel;
}

DrawCall snapshot(Prim prim, TextureId texture, int page = -1) {
  Module& mod = m();
  const DrawState& st = mod.state;
  const TargetFrame& target = current_target();
  const TextureEntry* t = texture_at(target.texture);
  DrawCall call;
  call.target = t ? t->handle : 0;
  call.target_width = t ? t->width : 0;
  call.target_height = t ? t->height : 0;
  call.viewport = target.viewport;
  call.prim = prim;
  call.stages[0] = stage_binding(0, texture, page);
  for (int s = 1; s < kStageCount; ++s) call.stages[s] = stage_binding(s, st.stage_texture[s]);
  avoid_reading_target(call, target.texture);
  const ShaderEntry* sh = current_shader();
  if (sh) call.uniforms = &sh->uniforms;
  call.world = to_floats(st.world);
  call.view = to_floats(target.view);
  call.projection = to_floats(target.projection);
  const Matrix wv = matrix_multiply(st.world, target.view);
  call.world_view = to_floats(wv);
  call.world_view_projection = to_floats(matrix_multiply(wv, target.projection));
  call.blend = st.blend;
  call.blend_src = st.blend_src;
  call.blend_dst = st.blend_dst;
  call.alpha_test = st.alpha_test;
  call.alpha_ref = static_cast<float>(st.alpha_ref);
  call.cull = st.cull;
  call.colour_mask = st.colour_mask;
  call.scissored = target.scissored;
  call.scissor = target.scissor;
  if (mod.overlay_in_present) {
    call.overlaid = true;
    call.overlaid_over = texture_at(mod.overlay.over) != nullptr;
    call.stages[kOverlayMultiplyStage] = stage_binding(kOverlayMultiplyStage, mod.overlay.multiply);
    call.stages[kOverlayOverStage] = stage_binding(
        kOverlayOverStage, texture_at(mod.overlay.over) ? mod.overlay.over : nothing_over());
    call.stages[kOverlayMultiplyStage].linear = call.stages[kOverlayOverStage].linear = false;
  }
  call.program = program_for(call.variant());
  call.target_surface = target.surface;
  call.texture_id = texture_at(texture) ? texture : -1;
  call.shader_index = st.shader;
  return call;
}

}  // namespace

const VertexLayout& batch_layout() {
  static const VertexLayout layout{{{AttrUsage::Position, AttrType::Float3, 0, 0},
                                    {AttrUsage::Colour, AttrType::UByte4, 12, 0},
                                    {AttrUsage::TexCoord, AttrType::Float2, 16, 0}},
                                   static_cast<int>(sizeof(Vertex)),
                                   0};
  return layout;
}

std::uint8_t alpha_byte(double alpha) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

bool source_alpha_zero_leaves_target() {
  const DrawState& st = m().state;
  if (st.alpha_test && st.alpha_ref >= 0) return true;  // a stored alpha of 0 is never above it
  const bool takes_none =
      st.blend_src == bm_src_alpha || st.blend_src == bm_zero || st.blend_src == bm_src_alpha_sat;
  const bool keeps_all = st.blend_dst == bm_one || st.blend_dst == bm_inv_src_alpha;
  return st.blend && takes_none && keeps_all;
}

Vertex make_vertex(double x, double y, double u, double v, double colour, double alpha) {
  const std::uint32_t bits = colour_bits(colour);
  return {static_cast<float>(x),
          static_cast<float>(y),
          0.0f,
          static_cast<std::uint8_t>(bits & 0xFF),
          static_cast<std::uint8_t>((bits >> 8) & 0xFF),
          static_cast<std::uint8_t>((bits >> 16) & 0xFF),
          alpha_byte(alpha),
          static_cast<float>(u),
          static_cast<float>(v)};
}

// A draw about to read textures: the application surface among them ends a cover in force.
void cover_before_draw(TextureId texture) {
  if (!cover_in_force()) return;
  cover_before_read(texture);
  for (int s = 1; s < kStageCount; ++s) cover_before_read(m().state.stage_texture[s]);
}

// A waiting world overlay goes down before a draw that reads or draws into the world.
void overlay_before_draw(TextureId texture) {
  Module& mod = m();
  if (!mod.overlay.pending) return;
  overlay_before(current_target().texture);
  overlay_before(texture);
  for (int s = 1; s < kStageCount; ++s) overlay_before(mod.state.stage_texture[s]);
}

void flush() {
  Module& mod = m();
  // Taking the snapshot may make a scratch texture, which must not flush again.
  if (mod.batch.empty() || !mod.backend || mod.flushing) return;
  if (mod.overlay.pending && !mod.overlay_in_present) {
    // Laying it draws through this module: the batch waits aside.
    std::vector<Vertex> waiting = std::move(mod.batch);
    const Prim prim = mod.batch_prim;
    const TextureId texture = mod.batch_texture;
    const int page = mod.batch_page;
    mod.batch.clear();
    overlay_before_draw(texture);
    mod.batch = std::move(waiting);
    mod.batch_prim = prim;
    mod.batch_texture = texture;
    mod.batch_page = page;
  }
  if (!target_takes_pixels()) {
    mod.batch.clear();
    return;
  }
  mod.flushing = true;
  DrawCall call = snapshot(mod.batch_prim, mod.batch_texture, mod.batch_page);
  call.layout = &batch_layout();
  call.vertices = mod.batch.data();
  call.vertex_count = static_cast<int>(mod.batch.size());
  mod.backend->draw(call);
  mod.batch.clear();
  mod.flushing = false;
}

bool draws_leave_nothing() {
  const Module& mod = m();
  return !mod.backend || (!mod.logging && !mod.backend->has_pixels()) || !target_takes_pixels();
}

void submit(Prim prim, TextureId texture, const Vertex* vertices, int count) {
  Module& mod = m();
  // A batch always belongs to the target in force, so one that keeps nothing is empty too.
  if (count <= 0 || draws_leave_nothing()) return;
  cover_before_draw(texture);
  // Frames of one atlas page join one batch; the batch names the texture of its first draw.
  const int page = atlas_page_for(texture, vertices, count);
  const bool same_source =
      page >= 0 ? page == mod.batch_page : mod.batch_page < 0 && texture == mod.batch_texture;
  if (!mod.batch.empty() && (prim != mod.batch_prim || !same_source || !mergeable(prim) ||
                             mod.batch.size() + count > kMaxBatchVertices))
    flush();
  if (mod.batch.empty()) {
    mod.batch_prim = prim;
    mod.batch_texture = texture;
    mod.batch_page = page;
  }
  mod.batch.insert(mod.batch.end(), vertices, vertices + count);
  if (page >= 0) atlas_map(texture, mod.batch.data() + mod.batch.size() - count, count);
  if (!mergeable(prim) || mod.logging) flush();
}

void submit_buffer(Prim prim, TextureId texture, const VertexLayout& layout, const void* data,
                   int buffer, int count) {
  Module& mod = m();
  if (count <= 0 || !mod.backend) return;
  flush();
  cover_before_draw(texture);
  overlay_before_draw(texture);
  if (!target_takes_pixels()) return;
  DrawCall call = snapshot(prim, texture);
  call.layout = &layout;
  call.vertices = data;
  call.buffer = buffer;
  call.vertex_count = count;
  mod.backend->draw(call);
}

// Whether a quad lies wholly outside the target's clip area, with a margin of a hundredth of it
// so that rounding cannot cut off a pixel it covers: such a quad leaves nothing and is not sent.
// Only while frame caching is on, and with pixels (a draw log keeps every draw).
bool out_of_sight(const std::array<double, 8>& c) {
  const Module& mod = m();
  if (!mod.caching || mod.logging) return false;
  const TargetFrame& t = current_target();
  const Matrix mvp = matrix_multiply(matrix_multiply(mod.state.world, t.view), t.projection);
  constexpr double kEdge = 1.01;
  bool left = true, right = true, above = true, below = true;
  for (int i = 0; i < 4; ++i) {
    const double x = c[i * 2], y = c[i * 2 + 1];
    const double w = x * mvp[3] + y * mvp[7] + mvp[15];
    if (!(w > 0)) return false;  // a projection this module does not make: sent as it is
    const double cx = (x * mvp[0] + y * mvp[4] + mvp[12]) / w;
    const double cy = (x * mvp[1] + y * mvp[5] + mvp[13]) / w;
    left = left && cx < -kEdge;
    right = right && cx > kEdge;
    above = above && cy > kEdge;
    below = below && cy < -kEdge;
  }
  return left || right || above || below;
}

void quad(TextureId texture, const std::array<double, 8>& c, double u0, double v0, double u1,
          double v1, const std::array<double, 4>& colours, double alpha) {
  if (draws_leave_nothing() || out_of_sight(c) || quad_covered(c)) return;
  const Vertex tl = make_vertex(c[0], c[1], u0, v0, colours[0], alpha);
  const Vertex tr = make_vertex(c[2], c[3], u1, v0, colours[1], alpha);
  const Vertex br = make_vertex(c[4], c[5], u1, v1, colours[2], alpha);
  const Vertex bl = make_vertex(c[6], c[7], u0, v1, colours[3], alpha);
  // Both triangles run clockwise on screen for positive scales, so culling keeps them.
  const Vertex v[6] = {tl, tr, br, tl, br, bl};
  submit(Prim::TriangleList, texture, v, 6);
}

}  // namespace eng::gfx

namespace eng {
void gfx_flush() {
  gfx::flush();
}
}  // namespace eng
