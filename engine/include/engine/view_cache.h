// A view cache: a picture of the room round the view, kept from frame to frame, so that a layer
// whose content seldom changes (the fog of war, the chunk layers' shadows) is drawn into it only
// where something changed or where the view moved on to new cells, and the frame draws the picture.
// It is not a surface: the game never sees its texture, and it exists only where there are pixels.
//
// The room is cut into square cells. The picture holds the cells round the current view and a
// margin, as a ring: a room cell lands in the picture at its cell numbers modulo the picture's, so
// a view moving on redraws only the cells it brings in. Each frame the owner calls begin(), then
// refresh() with a painter for the cells that need drawing, then draw().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx.h"

namespace eng {

class ViewCache {
 public:
  /// `cell`: the side of a cell in room pixels; `margin`: cells kept beyond each side of the view.
  explicit ViewCache(double cell = 32, int margin = 2);
  ~ViewCache();
  ViewCache(const ViewCache&) = delete;
  ViewCache& operator=(const ViewCache&) = delete;

  /// Fits the picture round the view being drawn and answers whether this frame may use it: only
  /// while frame caching is on and the frame has pixels, drawing into the pass's own target
  /// through an unturned view, with the world matrix the identity and stage 0 sampled nearest.
  /// A change of the current shader's settings (the shader, its uniforms, its other stages) drops
  /// the whole picture, since refresh() draws through it. False: draw the layer directly.
  bool begin();
  /// The cells under the room rectangle [x0, x1) x [y0, y1) changed: each is drawn again before it
  /// is next shown. Kept while the picture is not in use, so nothing changed meanwhile is missed.
  void invalidate(double x0, double y0, double x1, double y1);
  /// Every cell is drawn again.
  void invalidate_all();

  /// The room rectangle [left, right) x [top, bottom) to draw into the picture.
  struct Area {
    double left, top, right, bottom;
  };
  /// After begin(): calls `paint` for rectangles of cells that are new to the picture or were
  /// invalidated, with the picture as the target under a projection that puts room coordinates in
  /// place and cuts off all outside the rectangle, the cells already cleared to transparent black,
  /// replacing blending (one, zero), no alpha test and the shader current at begin(). Whatever it
  /// draws there becomes the cells' content, through that shader: the picture is later drawn
  /// without one, so the shader must colour each pixel from its own texel alone, its draw colour
  /// multiplying the result, and what is drawn into one pixel must be drawn once (no overlaps).
  void refresh(const std::function<void(const Area&)>& paint);
  /// After refresh(): draws, onto the target of begin() with the current blending and alpha test
  /// but no shader, the cells of the view for which `shown(column, row)` is true (room cells:
  /// x / cell, y / cell), in `colour` at `alpha`, in rectangles of such cells. What a draw later in
  /// the view lays over wholly opaque (a covering tile layer, tile_layer_cover) is left out: whole
  /// rectangles, and covered cells where leaving them out takes no other texel anywhere. Cells for
  /// which `clear(column, row)` is true draw nothing under the state in force (their texels are
  /// at alpha 0 and the blending keeps what is there): they are left out where that takes no
  /// other texel anywhere, and drawn within their rectangles elsewhere.
  using CellTest = std::function<bool(std::int64_t column, std::int64_t row)>;
  void draw(const CellTest& shown, double colour, double alpha, const CellTest& clear = nullptr);

  double cell() const { return m_cell; }

 private:
  struct Slot {
    std::int64_t column = 0, row = 0;  ///< the room cell it holds
    bool valid = false;
  };
  Slot& slot_of(std::int64_t column, std::int64_t row);
  bool fit(double left, double top, double width, double height);
  void release();

  double m_cell;
  int m_margin;
  int m_columns = 0, m_rows = 0;  ///< the picture's size in cells
  TextureId m_texture = -1;
  std::weak_ptr<const int> m_life;  ///< the drawing module's start the texture was made in
  std::vector<Slot> m_slots;
  std::uint64_t m_shader_key = 0;
  /// The cells of the region round the view, inclusive: set by begin().
  std::int64_t m_c0 = 0, m_r0 = 0, m_c1 = -1, m_r1 = -1;
  /// The cells the view itself shows, inclusive.
  std::int64_t m_v0 = 0, m_w0 = 0, m_v1 = -1, m_w1 = -1;
};

}  // namespace eng
