// Vertex formats and vertex buffers. A buffer keeps its vertices here, so the null backend can log
// them and tests can read them back; a frozen buffer is also uploaded to the backend once.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/shaders.h"
#include "gfx/gfx_module.h"

namespace eng {

namespace gfx {

namespace {

// The float types' enum values serve as their float counts, so Float3 takes 3 * 4 = 12 bytes;
// UByte4 is the exception and takes 4.
int type_bytes(AttrType t) {
  return t == AttrType::UByte4 ? 4 : static_cast<int>(t) * 4;
}

// The new attribute starts where the layout ends so far, so the order of calls fixes the bytes: a
// Float2 position, a UByte4 colour and a Float2 texcoord get offsets 0, 8 and 12 and a stride of
// 20. A refused call leaves the format open and unchanged.
void add_attr(AttrUsage usage, AttrType type, const char* fn) {
  Module& mod = m();
  if (!mod.format_open) {
    show_debug_message(std::string(fn) + ": no vertex_format_begin");
    return;
  }
  VertexLayout& l = mod.format_in_progress;
  VertexAttr a{usage, type, l.stride, 0};
  if (usage == AttrUsage::Custom) {
    // Custom attributes are numbered 0 to 3 in the order they are added, whatever other usages lie
    // between them; a fifth would get 4 and is refused before it is stored.
    a.custom = static_cast<int>(std::count_if(
        l.attrs.begin(), l.attrs.end(), [](auto& x) { return x.usage == AttrUsage::Custom; }));
    if (a.custom > 3) {
      show_debug_message(std::string(fn) + ": a format holds at most 4 custom attributes");
      return;
    }
  }
  l.attrs.push_back(a);
  l.stride += type_bytes(type);
}

// An id is an index into the module's buffers with any fraction cut off, so 2.7 finds buffer 2.
// Null means out of range or deleted, and callers must test for it.
VertexBufferEntry* buffer_at(double id) {
  Module& mod = m();
  // NaN compares false with everything and would pass both range tests, so isfinite has to stop it
  // before the cast to an index.
  if (!std::isfinite(id) || id < 0 || id >= static_cast<double>(mod.vertex_buffers.size()))
    return nullptr;
  VertexBufferEntry& b = mod.vertex_buffers[static_cast<std::size_t>(id)];
  return b.alive ? &b : nullptr;
}

// Null for a deleted format as well as an unknown one. A buffer can outlive its format; writing,
// submitting and reading back then stop at this null.
const VertexLayout* layout_of(int format) {
  const Module& mod = m();
  if (format < 0 || format >= static_cast<int>(mod.formats.size()) || !mod.formats[format].alive)
    return nullptr;
  return &mod.formats[format].layout;
}

// What a writer puts down; it must match the format's next attribute.
struct Writer {
  const char* name;
  AttrType type;
  // Not compared when any_usage is set.
  AttrUsage usage;
  bool any_usage;  ///< vertex_float1..4 and vertex_ubyte4 fill any attribute of their type
};

// The vertex writers all end here, each call filling one attribute. Exactly one of f and bytes is
// set, and it must fit w.type: bytes for UByte4, f for the float types.
void write(double buffer, const Writer& w, const float* f, const std::uint8_t* bytes) {
  VertexBufferEntry* b = buffer_at(buffer);
  if (!b || !b->building) {
    show_debug_message(std::string(w.name) + ": buffer " + string(buffer) +
                       " is not being filled (vertex_begin)");
    return;
  }
  const VertexLayout* l = layout_of(b->format);
  if (!l || l->attrs.empty()) return;
  const VertexAttr& a = l->attrs[b->next_attr];
  // A mismatch leaves next_attr where it was, so the following call is checked against the same
  // attribute and the vertex can still be completed.
  if (a.type != w.type || (!w.any_usage && a.usage != w.usage)) {
    show_debug_message(std::string(w.name) + ": the format expects another attribute here");
    return;
  }
  // The first attribute makes room for the whole vertex, zeroed; the later ones write into that
  // same last stride.
  if (b->next_attr == 0) b->data.resize(b->data.size() + l->stride, 0);
  // Counted back from the end of the data: with a stride of 20, the third vertex ends at byte 60,
  // so an attribute at offset 8 goes to 60 - 20 + 8 = 48.
  std::uint8_t* dst = b->data.data() + b->data.size() - l->stride + a.offset;
  if (bytes) {
    std::memcpy(dst, bytes, 4);
  } else {
    std::memcpy(dst, f, static_cast<std::size_t>(type_bytes(a.type)));
  }
  // Only the last attribute of the format raises count, so count covers complete vertices and a
  // non-zero next_attr marks a partial one at the end of the data.
  if (++b->next_attr == static_cast<int>(l->attrs.size())) {
    b->next_attr = 0;
    ++b->count;
  }
}

// Takes at most four values, and as many as w.type holds; with fewer, write() would copy the zeros
// left in f.
void write_floats(double buffer, const Writer& w, std::initializer_list<double> values) {
  float f[4] = {};
  int i = 0;
  for (double v : values) f[i++] = static_cast<float>(v);
  write(buffer, w, f, nullptr);
}

// Cuts the fraction off after clamping: 254.9 gives 254, 300 gives 255 and -5 gives 0. A caller
// that wants rounding does it first, as vertex_colour does.
std::uint8_t byte_of(double v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

}  // namespace gfx

using gfx::AttrType;
using gfx::AttrUsage;
using gfx::m;

void vertex_format_begin() {
  gfx::Module& mod = m();
  if (mod.format_open) show_debug_message("vertex_format_begin: the last format was not ended");
  mod.format_open = true;
  // Attributes of a format that was not ended are discarded here.
  mod.format_in_progress = {};
}

void vertex_format_add_position() {
  gfx::add_attr(AttrUsage::Position, AttrType::Float2, "vertex_format_add_position");
}
void vertex_format_add_position_3d() {
  gfx::add_attr(AttrUsage::Position, AttrType::Float3, "vertex_format_add_position_3d");
}
void vertex_format_add_colour() {
  gfx::add_attr(AttrUsage::Colour, AttrType::UByte4, "vertex_format_add_colour");
}
void vertex_format_add_textcoord() {
  gfx::add_attr(AttrUsage::TexCoord, AttrType::Float2, "vertex_format_add_textcoord");
}
void vertex_format_add_normal() {
  gfx::add_attr(AttrUsage::Normal, AttrType::Float3, "vertex_format_add_normal");
}

void vertex_format_add_custom(double type, double usage) {
  const int t = static_cast<int>(type);
  if (t < vertex_type_float1 || t > vertex_type_ubyte4) {
    show_debug_message("vertex_format_add_custom: not a vertex type: " + string(type));
    return;
  }
  // The casts rely on vertex_type_float1 to vertex_type_float4 having the same numbers as the
  // AttrType float values.
  const AttrType at = t <= vertex_type_float4 ? static_cast<AttrType>(t) : AttrType::UByte4;
  // A usage that matches no case below stays Custom and takes one of the four custom places.
  AttrUsage u = AttrUsage::Custom;
  switch (static_cast<int>(usage)) {
    case vertex_usage_position:
      u = AttrUsage::Position;
      break;
    case vertex_usage_colour:
      u = AttrUsage::Colour;
      break;
    case vertex_usage_normal:
      u = AttrUsage::Normal;
      break;
    case vertex_usage_texcoord:
      u = AttrUsage::TexCoord;
      break;
  }
  gfx::add_attr(u, at, "vertex_format_add_custom");
}

double vertex_format_end() {
  gfx::Module& mod = m();
  if (!mod.format_open) {
    show_debug_message("vertex_format_end: no vertex_format_begin");
    return -1;
  }
  // Closed before the check for attributes, so an empty format also needs a new
  // vertex_format_begin.
  mod.format_open = false;
  if (mod.format_in_progress.attrs.empty()) {
    show_debug_message("vertex_format_end: a format needs at least one attribute");
    return -1;
  }
  const int id = static_cast<int>(mod.formats.size());
  // The layout's id is one more than the number the caller gets: the first format returns 0 and
  // its layout carries 1.
  mod.format_in_progress.id = id + 1;  // 0 is the engine's own layout
  mod.formats.push_back({std::move(mod.format_in_progress), true});
  return id;
}

void vertex_format_delete(double format) {
  gfx::Module& mod = m();
  const int f = static_cast<int>(format);
  // The entry is only marked, not erased, because the other formats' ids are indices into this
  // list.
  if (gfx::layout_of(f)) mod.formats[f].alive = false;
}

double vertex_create_buffer() {
  gfx::Module& mod = m();
  mod.vertex_buffers.emplace_back();
  mod.vertex_buffers.back().alive = true;
  return static_cast<double>(mod.vertex_buffers.size() - 1);
}

double vertex_create_buffer_ext(double size) {
  const double id = vertex_create_buffer();
  // The size is in bytes and only reserves memory; the buffer still starts with no vertices. A
  // size of zero or less, or of 2^30 and up, is ignored and the buffer is made all the same.
  if (size > 0 && size < (1 << 30))
    m().vertex_buffers.back().data.reserve(static_cast<std::size_t>(size));
  return id;
}

void vertex_begin(double buffer, double format) {
  gfx::VertexBufferEntry* b = gfx::buffer_at(buffer);
  if (!b) {
    show_debug_message("vertex_begin: no vertex buffer " + string(buffer));
    return;
  }
  // A frozen buffer may have a copy in the backend, which refilling the data here would not
  // change.
  if (b->frozen) {
    show_debug_message("vertex_begin: buffer " + string(buffer) + " is frozen");
    return;
  }
  if (!gfx::layout_of(static_cast<int>(format))) {
    show_debug_message("vertex_begin: no vertex format " + string(format));
    return;
  }
  b->format = static_cast<int>(format);
  // Starting again drops the earlier vertices, even in the middle of a fill, but clear() keeps the
  // memory already reserved.
  b->data.clear();
  b->count = 0;
  b->next_attr = 0;
  b->building = true;
}

void vertex_end(double buffer) {
  gfx::VertexBufferEntry* b = gfx::buffer_at(buffer);
  if (!b || !b->building) {
    show_debug_message("vertex_end: buffer " + string(buffer) + " is not being filled");
    return;
  }
  b->building = false;
  if (b->next_attr != 0) {
    // The last vertex is incomplete: it is not drawn.
    show_debug_message("vertex_end: the last vertex of buffer " + string(buffer) +
                       " is incomplete and is dropped");
    // Cuts back to the complete vertices: with a stride of 20 and a count of 2, a started third
    // vertex shrinks the data from 60 bytes to 40.
    b->data.resize(static_cast<std::size_t>(b->count) * gfx::layout_of(b->format)->stride);
    b->next_attr = 0;
  }
}

void vertex_position(double buffer, double x, double y) {
  gfx::write_floats(buffer, {"vertex_position", AttrType::Float2, AttrUsage::Position, false},
                    {x, y});
}
void vertex_position_3d(double buffer, double x, double y, double z) {
  gfx::write_floats(buffer, {"vertex_position_3d", AttrType::Float3, AttrUsage::Position, false},
                    {x, y, z});
}
void vertex_colour(double buffer, double colour, double alpha) {
  const std::uint32_t bits = colour_bits(colour);
  // The lowest byte of the colour goes first and alpha last. Alpha is clamped and rounded, so 0.5
  // becomes 127.5 and is stored as 128.
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(bits & 0xFF),
                             static_cast<std::uint8_t>((bits >> 8) & 0xFF),
                             static_cast<std::uint8_t>((bits >> 16) & 0xFF),
                             gfx::byte_of(std::round(std::clamp(alpha, 0.0, 1.0) * 255))};
  gfx::write(buffer, {"vertex_colour", AttrType::UByte4, AttrUsage::Colour, false}, nullptr, b);
}
void vertex_argb(double buffer, double argb) {
  const auto v = static_cast<std::uint32_t>(static_cast<std::int64_t>(argb));
  // Reordered to match the bytes vertex_colour stores, with alpha moved from the top to the end:
  // 0x80FF4020 is stored as FF, 40, 20, 80.
  const std::uint8_t b[4] = {
      static_cast<std::uint8_t>((v >> 16) & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
      static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 24) & 0xFF)};
  gfx::write(buffer, {"vertex_argb", AttrType::UByte4, AttrUsage::Colour, false}, nullptr, b);
}
void vertex_texcoord(double buffer, double u, double v) {
  gfx::write_floats(buffer, {"vertex_texcoord", AttrType::Float2, AttrUsage::TexCoord, false},
                    {u, v});
}
void vertex_normal(double buffer, double nx, double ny, double nz) {
  gfx::write_floats(buffer, {"vertex_normal", AttrType::Float3, AttrUsage::Normal, false},
                    {nx, ny, nz});
}
void vertex_float1(double buffer, double f1) {
  gfx::write_floats(buffer, {"vertex_float1", AttrType::Float1, AttrUsage::Custom, true}, {f1});
}
void vertex_float2(double buffer, double f1, double f2) {
  gfx::write_floats(buffer, {"vertex_float2", AttrType::Float2, AttrUsage::Custom, true}, {f1, f2});
}
void vertex_float3(double buffer, double f1, double f2, double f3) {
  gfx::write_floats(buffer, {"vertex_float3", AttrType::Float3, AttrUsage::Custom, true},
                    {f1, f2, f3});
}
void vertex_float4(double buffer, double f1, double f2, double f3, double f4) {
  gfx::write_floats(buffer, {"vertex_float4", AttrType::Float4, AttrUsage::Custom, true},
                    {f1, f2, f3, f4});
}
void vertex_ubyte4(double buffer, double b1, double b2, double b3, double b4) {
  const std::uint8_t b[4] = {gfx::byte_of(b1), gfx::byte_of(b2), gfx::byte_of(b3),
                             gfx::byte_of(b4)};
  gfx::write(buffer, {"vertex_ubyte4", AttrType::UByte4, AttrUsage::Custom, true}, nullptr, b);
}

// True means the buffer is frozen, including when it already was; a second call uploads nothing.
bool vertex_freeze(double buffer) {
  gfx::VertexBufferEntry* b = gfx::buffer_at(buffer);
  if (!b || b->building || b->count == 0) {
    show_debug_message("vertex_freeze: buffer " + string(buffer) +
                       " is unknown, unfinished or empty");
    return false;
  }
  if (b->frozen) return true;
  b->backend = m().backend->create_buffer(b->data.data(), b->data.size());
  b->frozen = true;
  return true;
}

void vertex_submit(double buffer, double prim, TextureId texture) {
  const gfx::VertexBufferEntry* b = gfx::buffer_at(buffer);
  if (!b || b->building) {
    show_debug_message("vertex_submit: buffer " + string(buffer) + " is unknown or unfinished");
    return;
  }
  const int kind = static_cast<int>(prim);
  if (kind < pr_pointlist || kind > pr_trianglefan) {
    show_debug_message("vertex_submit: not a primitive kind: " + string(prim));
    return;
  }
  const gfx::VertexLayout* l = gfx::layout_of(b->format);
  // No vertices, or a deleted format, draws nothing and logs nothing.
  if (!l || b->count == 0) return;
  // A zero handle counts as not uploaded, so a frozen buffer without one is drawn from the
  // vertices kept here, as an unfrozen one is.
  const bool uploaded = b->frozen && b->backend != 0;
  // An unknown texture is passed on as -1 instead of stopping the draw.
  gfx::submit_buffer(static_cast<gfx::Prim>(kind), gfx::texture_at(texture) ? texture : -1, *l,
                     uploaded ? nullptr : b->data.data(), uploaded ? b->backend : 0, b->count);
}

void vertex_delete_buffer(const Value& buffer) {
  if (!buffer.is_real()) return;
  gfx::VertexBufferEntry* b = gfx::buffer_at(buffer.real());
  if (!b) return;
  // The backend's copy must be freed first, since the reset below wipes its handle. The slot
  // itself stays in the list, so other buffers keep their ids.
  if (b->backend) m().backend->free_buffer(b->backend);
  *b = gfx::VertexBufferEntry{};
}

double vertex_get_number(double buffer) {
  const gfx::VertexBufferEntry* b = gfx::buffer_at(buffer);
  // During a fill this leaves out the vertex still being written.
  return b ? b->count : 0;
}

// Flattens the complete vertices in the format's attribute order, a number for each float or byte:
// a Float2 position with a UByte4 colour gives 2 + 4 = 6 numbers a vertex, the colour's as 0 to
// 255. The list is empty for an unknown buffer or a deleted format.
std::vector<double> vertex_get_data(double buffer) {
  std::vector<double> out;
  const gfx::VertexBufferEntry* b = gfx::buffer_at(buffer);
  const gfx::VertexLayout* l = b ? gfx::layout_of(b->format) : nullptr;
  if (!l) return out;
  for (int i = 0; i < b->count; ++i) {
    const std::uint8_t* v = b->data.data() + static_cast<std::size_t>(i) * l->stride;
    for (const gfx::VertexAttr& a : l->attrs) {
      if (a.type == AttrType::UByte4) {
        for (int k = 0; k < 4; ++k) out.push_back(v[a.offset + k]);
        continue;
      }
      for (int k = 0; k < static_cast<int>(a.type); ++k) {
        float f;
        // The vertices are plain bytes, so each float is copied out rather than read through a
        // cast pointer.
        std::memcpy(&f, v + a.offset + k * 4, 4);
        out.push_back(f);
      }
    }
  }
  return out;
}

}  // namespace eng
