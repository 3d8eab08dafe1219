// Primitives: points, lines, rectangles, rounded rectangles, circles, ellipses, triangles, arrows,
// health bars, and primitives built vertex by vertex. Everything is drawn as triangles through the
// same batch as sprites, so a shader in force applies to primitives too.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/colour.h"
#include "engine/debug.h"
#include "gfx/gfx_module.h"

namespace eng {

namespace gfx {

namespace {

// Both the x and the y radius for the two calls that take none; roundrect_points cuts it down for
// boxes less than 20 across.
constexpr double kRoundRectRadius = 10;

// Whole numbers are the corners of pixels and y grows downwards: pixel (3, 2) spans x 3 to 4 and y
// 2 to 3.
struct Pt {
  double x, y;
};

// Read from the module state at the moment of the call, so a later change of the drawing colour
// leaves vertices already made as they are.
double colour() {
  return m().state.colour;
}
double alpha() {
  return m().state.alpha;
}

// Takes three vertices per triangle, without a texture (-1). List them clockwise on screen, or
// they vanish while culling is on.
void triangles(const std::vector<Vertex>& v) {
  submit(Prim::TriangleList, -1, v.data(), static_cast<int>(v.size()));
}

// A quad from four corners (clockwise on screen) with one colour per corner.
void solid_quad(Pt a, Pt b, Pt c, Pt d, double ca, double cb, double cc, double cd) {
  // The alpha in force applies to all four corners; only the colour can vary between them.
  quad(-1, {a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y}, 0, 0, 0, 0, {ca, cb, cc, cd}, alpha());
}

// A band of the given width along the segment, its colour running from c1 to c2.
void band(double x1, double y1, double x2, double y2, double width, double c1, double c2) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  // A segment without length has no direction, and the division below would be by zero. Written as
  // a negated test, the width check turns away NaN as well as zero and negative widths.
  if (len == 0 || !(width > 0)) return;
  // The normal, scaled to half the width, is laid off to both sides. From (0.5, 0.5) to (4.5, 0.5)
  // with width 1 it is (0, 0.5), so the band covers y 0 to 1.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  solid_quad({x1 - nx, y1 - ny}, {x2 - nx, y2 - ny}, {x2 + nx, y2 + ny}, {x1 + nx, y1 + ny}, c1, c2,
             c2, c1);
}

// The outline of a shape given as its outer and inner edge (the same number of points, in
// order): quads between them.
void ring(const std::vector<Pt>& outer, const std::vector<Pt>& inner, double c_outer,
          double c_inner) {
  const std::size_t n = outer.size();
  std::vector<Vertex> v;
  v.reserve(n * 6);
  for (std::size_t i = 0; i < n; ++i) {
    // Wraps at the last point, so the final quad closes the outline and the edges need not repeat
    // their first point.
    const std::size_t j = (i + 1) % n;
    const Vertex o0 = make_vertex(outer[i].x, outer[i].y, 0, 0, c_outer, alpha());
    const Vertex o1 = make_vertex(outer[j].x, outer[j].y, 0, 0, c_outer, alpha());
    const Vertex i0 = make_vertex(inner[i].x, inner[i].y, 0, 0, c_inner, alpha());
    const Vertex i1 = make_vertex(inner[j].x, inner[j].y, 0, 0, c_inner, alpha());
    // Two triangles per quad, both clockwise on screen provided the edges run counter-clockwise,
    // as ellipse_points and roundrect_points give them. Reversing either the edges or this order
    // would lose outlines under culling.
    v.insert(v.end(), {o0, i1, o1, o0, i0, i1});
  }
  triangles(v);
}

// A filled shape: triangles from its centre (colour c_centre) to its edge (c_edge).
void fan(Pt centre, const std::vector<Pt>& edge, double c_centre, double c_edge) {
  const std::size_t n = edge.size();
  std::vector<Vertex> v;
  v.reserve(n * 3);
  const Vertex c = make_vertex(centre.x, centre.y, 0, 0, c_centre, alpha());
  for (std::size_t i = 0; i < n; ++i) {
    // The last triangle joins the last edge point to the first, so n points give n triangles.
    const std::size_t j = (i + 1) % n;
    // The edge runs counter-clockwise on screen; each triangle is listed clockwise.
    v.push_back(c);
    v.push_back(make_vertex(edge[j].x, edge[j].y, 0, 0, c_edge, alpha()));
    v.push_back(make_vertex(edge[i].x, edge[i].y, 0, 0, c_edge, alpha()));
  }
  triangles(v);
}

// Points of an ellipse counter-clockwise on screen from its rightmost point.
std::vector<Pt> ellipse_points(double cx, double cy, double rx, double ry) {
  // The count depends on the precision alone, not on the radii, so the two calls that make an
  // outline yield edges ring can pair point by point.
  const int n = m().state.circle_precision;
  std::vector<Pt> p(n);
  for (int i = 0; i < n; ++i) {
    double s, c;
    sin_cos_degrees(360.0 * i / n, s, c);
    // Subtracting the sine turns the angle counter-clockwise although y grows downwards. With a
    // precision of 8 the points lie at 0, 45 and so on to 315 degrees; 360 is left to the wrap in
    // ring and fan.
    p[i] = {cx + rx * c, cy - ry * s};
  }
  return p;
}

// Points of a rectangle with elliptic corners of radii (rx, ry), counter-clockwise on screen.
std::vector<Pt> roundrect_points(double l, double t, double r, double b, double rx, double ry) {
  // Radii beyond half a side would make opposite corners overlap. A box 12 wide with radius 10
  // gets 6, and its top and bottom become full arcs.
  rx = std::clamp(rx, 0.0, (r - l) / 2);
  ry = std::clamp(ry, 0.0, (b - t) / 2);
  // Steps per quarter turn: a precision of 24 gives 6 steps, hence 7 points a corner and 28 in
  // all. The minimum of 1 matters below a precision of 4, where the integer division gives 0 and
  // the angle below would divide by it.
  const int per_corner = std::max(m().state.circle_precision / 4, 1);
  // Top right, top left, bottom left, bottom right: the order must match the quarter turns
  // starting at 0, 90, 180 and 270 degrees.
  const Pt centres[4] = {{r - rx, t + ry}, {l + rx, t + ry}, {l + rx, b - ry}, {r - rx, b - ry}};
  std::vector<Pt> p;
  p.reserve(4 * (per_corner + 1));
  for (int q = 0; q < 4; ++q) {
    // Both ends of the arc are included, so the straight sides arise as the joins between one
    // corner's last point and the next corner's first.
    for (int i = 0; i <= per_corner; ++i) {
      double s, c;
      sin_cos_degrees(90.0 * q + 90.0 * i / per_corner, s, c);
      p.push_back({centres[q].x + rx * c, centres[q].y - ry * s});
    }
  }
  return p;
}

// A filled shape runs from c1 at the centre to c2 at the edge; an outline has no centre and uses
// c2 alone.
void ellipse(double cx, double cy, double rx, double ry, double c1, double c2, bool outline) {
  // draw_ellipse_colour passes negative radii when its corners come swapped. A single negative
  // radius would mirror the points and reverse their direction.
  rx = std::abs(rx), ry = std::abs(ry);
  if (outline) {
    // The line is centred on the radius: 10 gives edges at 10.5 and 9.5. Below 0.5 the inner edge
    // stays at the centre instead of turning inside out.
    ring(ellipse_points(cx, cy, rx + 0.5, ry + 0.5),
         ellipse_points(cx, cy, std::max(rx - 0.5, 0.0), std::max(ry - 0.5, 0.0)), c2, c2);
  } else {
    fan({cx, cy}, ellipse_points(cx, cy, rx, ry), c1, c2);
  }
}

void roundrect(double x1, double y1, double x2, double y2, double rx, double ry, double c1,
               double c2, bool outline) {
  // The same pixels as draw_rectangle: x1..x2 and y1..y2 inclusive.
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  const double r = std::max(x1, x2) + 1, b = std::max(y1, y2) + 1;
  rx = std::abs(rx), ry = std::abs(ry);
  if (outline) {
    // The inner edge lies one pixel in from each side, and its radii are one smaller so that the
    // corner arcs share their centres with the outer ones.
    ring(roundrect_points(l, t, r, b, rx, ry),
         roundrect_points(l + 1, t + 1, r - 1, b - 1, std::max(rx - 1, 0.0), std::max(ry - 1, 0.0)),
         c2, c2);
  } else {
    fan({(l + r) / 2, (t + b) / 2}, roundrect_points(l, t, r, b, rx, ry), c1, c2);
  }
}

// Fractions are cut off. A kind out of range comes back as a triangle list with ok false, so the
// caller can report it and still have a valid kind.
Prim prim_kind(double kind, bool& ok) {
  const int k = static_cast<int>(kind);
  ok = k >= pr_pointlist && k <= pr_trianglefan;
  return static_cast<Prim>(ok ? k : pr_trianglelist);
}

// The vertices collect in the module until draw_primitive_end; one given while no primitive is
// open is reported and dropped.
void add_vertex(double x, double y, double u, double v, double col, double a) {
  Module& mod = m();
  if (!mod.prim_open) {
    show_debug_message("draw_vertex: no draw_primitive_begin");
    return;
  }
  mod.prim_vertices.push_back(make_vertex(x, y, u, v, col, a));
}

}  // namespace

}  // namespace gfx

using gfx::m;
using gfx::Pt;

void draw_point(double x, double y) {
  draw_point_colour(x, y, gfx::colour());
}

// Covers exactly the named pixel: (3, 2) fills x 3 to 4 and y 2 to 3, without the half-pixel shift
// that lines get.
void draw_point_colour(double x, double y, double colour) {
  gfx::solid_quad({x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}, colour, colour, colour, colour);
}

void draw_line(double x1, double y1, double x2, double y2) {
  draw_line_width(x1, y1, x2, y2, 1);
}

void draw_line_width(double x1, double y1, double x2, double y2, double width) {
  draw_line_width_colour(x1, y1, x2, y2, width, gfx::colour(), gfx::colour());
}

void draw_line_colour(double x1, double y1, double x2, double y2, double c1, double c2) {
  draw_line_width_colour(x1, y1, x2, y2, 1, c1, c2);
}

void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, double c1,
                            double c2) {
  // Coordinates name pixels: the band runs between pixel centres.
  gfx::band(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, width, c1, c2);
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  const double c = gfx::colour();
  draw_rectangle_colour(x1, y1, x2, y2, c, c, c, c, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, double c1, double c2,
                           double c3, double c4, bool outline) {
  // The corners are sorted first, so the colours belong to places on screen, whichever way round
  // the points are given: c1 top left, c2 top right, c3 bottom right, c4 bottom left.
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  const double r = std::max(x1, x2) + 1, b = std::max(y1, y2) + 1;
  // A box one or two pixels across has no inside, so its frame is the filled box. Columns 3 to 4
  // give r - l = 2 and are filled; 3 to 5 give 3 and can leave a hole.
  if (!outline || r - l <= 2 || b - t <= 2) {
    gfx::solid_quad({l, t}, {r, t}, {r, b}, {l, b}, c1, c2, c3, c4);
    return;
  }
  // Four 1-pixel strips that do not overlap, so a translucent frame has an even alpha.
  gfx::solid_quad({l, t}, {r, t}, {r, t + 1}, {l, t + 1}, c1, c2, c2, c1);
  gfx::solid_quad({l, b - 1}, {r, b - 1}, {r, b}, {l, b}, c4, c3, c3, c4);
  // The sides leave out the rows already covered: for (1, 1) to (4, 4) the top strip is row 1, the
  // bottom row 4, and the sides take rows 2 and 3.
  gfx::solid_quad({l, t + 1}, {l + 1, t + 1}, {l + 1, b - 1}, {l, b - 1}, c1, c1, c4, c4);
  gfx::solid_quad({r - 1, t + 1}, {r, t + 1}, {r, b - 1}, {r - 1, b - 1}, c2, c2, c3, c3);
}

void draw_roundrect(double x1, double y1, double x2, double y2, bool outline) {
  draw_roundrect_ext(x1, y1, x2, y2, gfx::kRoundRectRadius, gfx::kRoundRectRadius, outline);
}

void draw_roundrect_colour(double x1, double y1, double x2, double y2, double c1, double c2,
                           bool outline) {
  draw_roundrect_colour_ext(x1, y1, x2, y2, gfx::kRoundRectRadius, gfx::kRoundRectRadius, c1, c2,
                            outline);
}

void draw_roundrect_ext(double x1, double y1, double x2, double y2, double xrad, double yrad,
                        bool outline) {
  gfx::roundrect(x1, y1, x2, y2, xrad, yrad, gfx::colour(), gfx::colour(), outline);
}

void draw_roundrect_colour_ext(double x1, double y1, double x2, double y2, double xrad, double yrad,
                               double c1, double c2, bool outline) {
  gfx::roundrect(x1, y1, x2, y2, xrad, yrad, c1, c2, outline);
}

void draw_circle(double x, double y, double r, bool outline) {
  gfx::ellipse(x, y, r, r, gfx::colour(), gfx::colour(), outline);
}

void draw_circle_colour(double x, double y, double r, double c1, double c2, bool outline) {
  gfx::ellipse(x, y, r, r, c1, c2, outline);
}

void draw_ellipse(double x1, double y1, double x2, double y2, bool outline) {
  draw_ellipse_colour(x1, y1, x2, y2, gfx::colour(), gfx::colour(), outline);
}

void draw_ellipse_colour(double x1, double y1, double x2, double y2, double c1, double c2,
                         bool outline) {
  // The corners are bounds here, not inclusive pixels: (0, 0) to (10, 6) gives centre (5, 3) and
  // radii 5 and 3, 10 wide, where a rectangle would be 11.
  gfx::ellipse((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, c1, c2, outline);
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  const double c = gfx::colour();
  draw_triangle_colour(x1, y1, x2, y2, x3, y3, c, c, c, outline);
}

void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3,
                          double c1, double c2, double c3, bool outline) {
  if (outline) {
    draw_line_colour(x1, y1, x2, y2, c1, c2);
    draw_line_colour(x2, y2, x3, y3, c2, c3);
    draw_line_colour(x3, y3, x1, y1, c3, c1);
    return;
  }
  const double a = gfx::alpha();
  // The corners are used as given, without the half-pixel shift of the outline's lines, and in the
  // caller's order, so culling drops a triangle listed counter-clockwise.
  gfx::triangles({gfx::make_vertex(x1, y1, 0, 0, c1, a), gfx::make_vertex(x2, y2, 0, 0, c2, a),
                  gfx::make_vertex(x3, y3, 0, 0, c3, a)});
}

void draw_arrow(double x1, double y1, double x2, double y2, double size) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len == 0) return;
  // The head is never longer than the arrow; when size reaches the full length, the shaft shrinks
  // to nothing.
  const double ux = dx / len, uy = dy / len, head = std::min(size, len);
  draw_line(x1, y1, x2 - ux * head, y2 - uy * head);
  const double bx = x2 - ux * head + 0.5, by = y2 - uy * head + 0.5;
  const double c = gfx::colour(), a = gfx::alpha();
  // From (0, 0) to (10, 0) with size 6 the shaft ends at x = 4, the tip is (10.5, 0.5) and the
  // base corners are (4.5, 2.5) and (4.5, -1.5): a third of the head's length to each side, listed
  // clockwise.
  gfx::triangles({gfx::make_vertex(x2 + 0.5, y2 + 0.5, 0, 0, c, a),
                  gfx::make_vertex(bx - uy * head / 3, by + ux * head / 3, 0, 0, c, a),
                  gfx::make_vertex(bx + uy * head / 3, by - ux * head / 3, 0, 0, c, a)});
}

void draw_healthbar(double x1, double y1, double x2, double y2, double amount, double backcol,
                    double mincol, double maxcol, double direction, bool showback,
                    bool showborder) {
  // The amount is a percentage. NaN is replaced first because clamp would let it through.
  const double f = std::clamp(std::isnan(amount) ? 0.0 : amount, 0.0, 100.0) / 100;
  const double l = std::min(x1, x2), t = std::min(y1, y2);
  const double r = std::max(x1, x2), b = std::max(y1, y2);
  if (showback) {
    draw_rectangle_colour(l, t, r, b, backcol, backcol, backcol, backcol, false);
    if (showborder) draw_rectangle_colour(l, t, r, b, c_black, c_black, c_black, c_black, true);
  }
  // Inside the border when there is one.
  const double inset = showback && showborder ? 1 : 0;
  const double il = l + inset, it = t + inset, ir = r - inset, ib = b - inset;
  // Nothing is left to fill at zero, or when the border takes up the box: columns 0 to 1 with a
  // border give il = 1 and ir = 0.
  if (f <= 0 || ir < il || ib < it) return;
  const double bar = merge_colour(mincol, maxcol, f);
  // Sizes in pixels, hence the + 1 for inclusive ends. With il = 1, ir = 98 and amount 50, w is
  // 49: the default case fills columns 1 to 49, case 1 fills 50 to 98.
  const double w = (ir - il + 1) * f, h = (ib - it + 1) * f;
  // The side the bar grows from: 1 the right, 2 the top, 3 the bottom, and other values the left.
  switch (static_cast<int>(direction)) {
    case 1:
      draw_rectangle_colour(ir + 1 - w, it, ir, ib, bar, bar, bar, bar, false);
      break;
    case 2:
      draw_rectangle_colour(il, it, ir, it + h - 1, bar, bar, bar, bar, false);
      break;
    case 3:
      draw_rectangle_colour(il, ib + 1 - h, ir, ib, bar, bar, bar, bar, false);
      break;
    default:
      draw_rectangle_colour(il, it, il + w - 1, ib, bar, bar, bar, bar, false);
      break;
  }
}

void draw_primitive_begin(double kind) {
  draw_primitive_begin_texture(kind, -1);
}

// A bad kind or an unknown texture does not stop the primitive: it goes on as a triangle list, or
// untextured. Beginning again before the end discards the vertices gathered so far.
void draw_primitive_begin_texture(double kind, TextureId texture) {
  gfx::Module& mod = m();
  bool ok;
  mod.prim_kind = gfx::prim_kind(kind, ok);
  if (!ok) show_debug_message("draw_primitive_begin: not a primitive kind: " + string(kind));
  if (mod.prim_open) show_debug_message("draw_primitive_begin: the last primitive was not ended");
  mod.prim_open = true;
  mod.prim_texture = gfx::texture_at(texture) ? texture : -1;
  mod.prim_vertices.clear();
}

// Colour and alpha are taken at each call, so changing the drawing colour between two vertices
// gives a gradient.
void draw_vertex(double x, double y) {
  gfx::add_vertex(x, y, 0, 0, gfx::colour(), gfx::alpha());
}
void draw_vertex_colour(double x, double y, double colour, double alpha) {
  gfx::add_vertex(x, y, 0, 0, colour, alpha);
}
void draw_vertex_texture(double x, double y, double u, double v) {
  gfx::add_vertex(x, y, u, v, gfx::colour(), gfx::alpha());
}
void draw_vertex_texture_colour(double x, double y, double u, double v, double colour,
                                double alpha) {
  gfx::add_vertex(x, y, u, v, colour, alpha);
}

void draw_primitive_end() {
  gfx::Module& mod = m();
  if (!mod.prim_open) {
    show_debug_message("draw_primitive_end: no draw_primitive_begin");
    return;
  }
  mod.prim_open = false;
  gfx::submit(mod.prim_kind, mod.prim_texture, mod.prim_vertices.data(),
              static_cast<int>(mod.prim_vertices.size()));
  // Cleared only after submit, which is handed a pointer into this list. The vector keeps its
  // memory for the next primitive.
  mod.prim_vertices.clear();
}

}  // namespace eng
