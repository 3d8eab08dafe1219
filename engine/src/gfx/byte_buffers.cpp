// Byte buffers: fixed blocks of bytes that surface pixels are copied into and read from.
#include <cmath>
#include <cstring>

#include "engine/debug.h"
#include "engine/surfaces.h"
#include "gfx/gfx_module.h"

namespace eng {

using gfx::m;

namespace {

// Equals 1073741824 bytes; a request for exactly this size is still accepted.
constexpr double kMaxBufferBytes = 1 << 30;

// An id is an index into mod.byte_buffers, with any fraction dropped: 2.7 finds slot 2. The range
// is tested while the id is still a double, because casting a NaN, negative or oversized double to
// size_t is undefined. A slot no longer alive yields nullptr, like an id never given out.
gfx::ByteBuffer* byte_buffer(double id) {
  gfx::Module& mod = m();
  if (!std::isfinite(id) || id < 0 || id >= static_cast<double>(mod.byte_buffers.size()))
    return nullptr;
  gfx::ByteBuffer& b = mod.byte_buffers[static_cast<std::size_t>(id)];
  return b.alive ? &b : nullptr;
}

// Bytes one value takes. An unknown type gives 0, which at() refuses, so no byte is touched for
// it.
int type_size(int type) {
  switch (type) {
    case buffer_u8:
    case buffer_s8:
    case buffer_bool:
      return 1;
    case buffer_u16:
    case buffer_s16:
    case buffer_f16:
      return 2;
    case buffer_u32:
    case buffer_s32:
    case buffer_f32:
      return 4;
    case buffer_f64:
      return 8;
  }
  return 0;
}

// Goes through memcpy because p may sit at any byte offset, where dereferencing a T* would break
// alignment and aliasing rules. Bytes are taken in the host's order, as store() leaves them.
template <class T>
T load(const std::uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void store(std::uint8_t* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// The byte range [offset, offset + size) inside the buffer, or nullptr.
std::uint8_t* at(double buffer, double offset, int size, const char* fn) {
  gfx::ByteBuffer* b = byte_buffer(buffer);
  if (!b) {
    show_debug_message(std::string(fn) + ": no buffer " + string(buffer));
    return nullptr;
  }
  // Unlike a missing buffer, a bad type or offset is refused without a debug line.
  if (size == 0 || !std::isfinite(offset)) return nullptr;
  const double o = std::trunc(offset);
  // Summed as doubles, so a huge offset cannot wrap around. In a 10-byte buffer a 4-byte value
  // fits at offset 6 (6 + 4 = 10) but not at 7.
  if (o < 0 || o + size > static_cast<double>(b->bytes.size())) return nullptr;
  return b->bytes.data() + static_cast<std::size_t>(o);
}

}  // namespace

// Returns the new buffer's id, or -1, which byte_buffer() rejects like any negative id.
int buffer_create(double size, double type, double alignment) {
  if (!std::isfinite(size) || size < 0 || size > kMaxBufferBytes) {
    show_debug_message("buffer_create: a buffer cannot hold " + string(size) + " bytes");
    return -1;
  }
  (void)type;       // every buffer is fixed: the game writes none past its end
  (void)alignment;  // reads and writes are byte-addressed and need none
  gfx::Module& mod = m();
  // The bytes start as zeros. Slots are only appended, so a deleted buffer's id is not handed out
  // again here.
  mod.byte_buffers.push_back({true, std::vector<std::uint8_t>(static_cast<std::size_t>(size))});
  return static_cast<int>(mod.byte_buffers.size() - 1);
}

void buffer_delete(const Value& buffer) {
  if (!buffer.is_real()) return;
  // The slot is reset in place, not erased: erasing would shift the ids of all later buffers.
  if (gfx::ByteBuffer* b = byte_buffer(buffer.real())) *b = gfx::ByteBuffer{};
}

bool buffer_exists(const Value& buffer) {
  return buffer.is_real() && byte_buffer(buffer.real()) != nullptr;
}

// A missing buffer also gives 0, so only buffer_exists tells it from an empty one.
double buffer_get_size(double buffer) {
  const gfx::ByteBuffer* b = byte_buffer(buffer);
  return b ? static_cast<double>(b->bytes.size()) : 0;
}

void buffer_get_surface(double buffer, double surface, double mode, double offset, double modulo) {
  gfx::ByteBuffer* b = byte_buffer(buffer);
  if (!b) {
    show_debug_message("buffer_get_surface: no buffer " + string(buffer));
    return;
  }
  if (!surface_exists(surface)) {
    show_debug_message("buffer_get_surface: no surface " + string(surface));
    return;
  }
  if (static_cast<int>(mode) != 0) {
    show_debug_message("buffer_get_surface: only mode 0 (every channel) is supported");
    return;
  }
  const int w = static_cast<int>(surface_get_width(surface));
  const int h = static_cast<int>(surface_get_height(surface));
  // The gap is the number of bytes skipped between rows; a negative modulo counts as 0.
  const double start = std::trunc(offset), gap = std::max(0.0, std::trunc(modulo));
  // No gap follows the last row, hence the final subtraction. For 2 x 3 pixels, start 8 and gap 4:
  // 8 + (8 + 4) * 3 - 4 = 40 bytes.
  const double need = start + (static_cast<double>(w) * 4 + gap) * h - gap;
  if (start < 0 || need > static_cast<double>(b->bytes.size())) {
    show_debug_message("buffer_get_surface: buffer " + string(buffer) + " is too small for " +
                       std::to_string(w) + " x " + std::to_string(h) + " pixels");
    return;
  }
  const auto px = gfx::read_target(surface_get_texture(surface), 0, 0, w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // The source rows are packed, the buffer's are spaced: in the example above they land at 8, 20
  // and 32, the last ending at 40. Bytes in the gaps keep what they held.
  for (int y = 0; y < h; ++y)
    std::memcpy(b->bytes.data() + static_cast<std::size_t>(start) +
                    y * (row + static_cast<std::size_t>(gap)),
                px.data() + y * row, row);
}

Value buffer_peek(double buffer, double offset, double type) {
  const int t = static_cast<int>(type);
  const std::uint8_t* p = at(buffer, offset, type_size(t), "buffer_peek");
  // An empty Value, not 0, marks a failed read, so a stored zero stays distinguishable.
  if (!p) return Value();
  switch (t) {
    case buffer_u8:
      return Value(static_cast<double>(p[0]));
    case buffer_s8:
      return Value(static_cast<double>(static_cast<std::int8_t>(p[0])));
    case buffer_bool:
      return Value(p[0] != 0 ? 1.0 : 0.0);
    case buffer_u16:
      return Value(static_cast<double>(load<std::uint16_t>(p)));
    case buffer_s16:
      return Value(static_cast<double>(load<std::int16_t>(p)));
    case buffer_u32:
      return Value(static_cast<double>(load<std::uint32_t>(p)));
    case buffer_s32:
      return Value(static_cast<double>(load<std::int32_t>(p)));
    case buffer_f32:
      return Value(static_cast<double>(load<float>(p)));
    case buffer_f64:
      return Value(load<double>(p));
  }
  show_debug_message("buffer_peek: type " + string(type) + " is not supported");
  return Value();
}

void buffer_poke(double buffer, double offset, double type, double value) {
  const int t = static_cast<int>(type);
  std::uint8_t* p = at(buffer, offset, type_size(t), "buffer_poke");
  if (!p) return;
  // Only the integer cases use v, since casting NaN or infinity to an integer is undefined. The
  // float cases store the value as given, so both survive there.
  const double v = std::isfinite(value) ? value : 0;
  switch (t) {
    case buffer_u8:
    case buffer_s8:
    case buffer_bool:
      // The fraction is dropped and the low 8 bits kept: 300 stores 44, -1 stores 255. Signed and
      // unsigned share the case because the bits are the same; buffer_peek's type decides how they
      // read back.
      p[0] = static_cast<std::uint8_t>(static_cast<std::int64_t>(v));
      break;
    case buffer_u16:
    case buffer_s16:
      // Wraps likewise at 16 bits: 70000 stores 4464.
      store(p, static_cast<std::uint16_t>(static_cast<std::int64_t>(v)));
      break;
    case buffer_u32:
    case buffer_s32:
      store(p, static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
      break;
    case buffer_f32:
      // Rounds to single precision, so 0.1 does not read back as exactly the same double.
      store(p, static_cast<float>(value));
      break;
    case buffer_f64:
      store(p, value);
      break;
    default:
      show_debug_message("buffer_poke: type " + string(type) + " is not supported");
  }
}

}  // namespace eng
