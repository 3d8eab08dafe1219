// The null backend: draws nothing and reads back zeros, so headless runs cost no rendering, while
// the drawing module around it keeps every size, id and state exactly as with pixels. When asked it
// logs each draw with its vertices where they land on the target, which is how most drawing tests
// check what was drawn. It is what unit tests, benchmarks and headless replays run on, so it is
// kept as carefully as the OpenGL backend.
#include <cstring>
#include <unordered_map>

#include "gfx/backend.h"

namespace eng::gfx {

namespace {

float read_float(const std::uint8_t* p) {
  float f;
  std::memcpy(&f, p, sizeof f);
  return f;
}

class NullBackend final : public Backend {
 public:
  explicit NullBackend(std::vector<LoggedDrawCall>* log) : m_log(log) {}

  const char* name() const override { return "null"; }
  bool has_pixels() const override { return false; }

  int create_texture(int, int, const std::uint8_t*, bool) override { return ++m_next; }
  void update_texture(int, int, int, int, int, const std::uint8_t*) override {}
  void free_texture(int) override {}
  void copy_texture(int, int, int, int, int, int, int, int) override {}

  int create_buffer(const void* data, std::size_t bytes) override {
    const int id = ++m_next;
    // Kept only so that the log can show what a frozen buffer draws.
    if (m_log) {
      auto* p = static_cast<const std::uint8_t*>(data);
      m_buffers[id].assign(p, p + bytes);
    }
    return id;
  }
  void free_buffer(int buffer) override { m_buffers.erase(buffer); }

  int compile_program(const std::string&, const std::string&, std::string&) override {
    return ++m_next;
  }
  int uniform_location(int, const std::string&) override { return m_next_location++; }
  void free_program(int) override {}

  void clear(int, int, int, const std::array<float, 4>&, const Viewport*) override {}
  void read_pixels(int, int, int, int width, int height, std::uint8_t* out) override {
    std::memset(out, 0, static_cast<std::size_t>(width) * height * 4);
  }

  void draw(const DrawCall& call) override {
    if (m_log) m_log->push_back(log_entry(call));
  }

 private:
  LoggedDrawCall log_entry(const DrawCall& call) const {
    LoggedDrawCall e;
    e.prim = static_cast<int>(call.prim);
    e.target = call.target_surface;
    e.texture = call.texture_id;
    e.shader = call.shader_index;
    e.blend_src = call.blend ? call.blend_src : 0;
    e.blend_dest = call.blend ? call.blend_dst : 0;
    e.alpha_test = call.alpha_test;
    e.alpha_ref = call.alpha_ref;
    e.cull = call.cull;
    const std::uint8_t* data = static_cast<const std::uint8_t*>(call.vertices);
    if (!data) {
      auto it = m_buffers.find(call.buffer);
      if (it == m_buffers.end()) return e;
      data = it->second.data();
    }
    const auto& mat = call.world_view_projection;
    const Viewport& vp = call.viewport;
    for (int i = 0; i < call.vertex_count; ++i) {
      const std::uint8_t* v = data + static_cast<std::size_t>(i) * call.layout->stride;
      LoggedDrawVertex lv;
      lv.colour = 0xFFFFFF;  // what a format without colour draws in
      double z = 0;
      for (const VertexAttr& a : call.layout->attrs) {
        const std::uint8_t* p = v + a.offset;
        switch (a.usage) {
          case AttrUsage::Position:
            lv.x = read_float(p);
            lv.y = read_float(p + 4);
            if (a.type >= AttrType::Float3) z = read_float(p + 8);
            break;
          case AttrUsage::Colour:
            lv.colour = p[0] | (p[1] << 8) | (p[2] << 16);
            lv.alpha = p[3] / 255.0;
            break;
          case AttrUsage::TexCoord:
            lv.u = read_float(p);
            lv.v = read_float(p + 4);
            break;
          default:
            break;
        }
      }
      // Row vector times matrix, then clip to target pixels (clip y = +1 is row 0).
      const double cx = lv.x * mat[0] + lv.y * mat[4] + z * mat[8] + mat[12];
      const double cy = lv.x * mat[1] + lv.y * mat[5] + z * mat[9] + mat[13];
      double w = lv.x * mat[3] + lv.y * mat[7] + z * mat[11] + mat[15];
      if (w == 0) w = 1;
      lv.px = vp.x + (cx / w + 1) / 2 * vp.w;
      lv.py = vp.y + (1 - cy / w) / 2 * vp.h;
      e.vertices.push_back(lv);
    }
    return e;
  }

  std::vector<LoggedDrawCall>* m_log;
  std::unordered_map<int, std::vector<std::uint8_t>> m_buffers;
  int m_next = 0;
  int m_next_location = 0;
};

}  // namespace

std::unique_ptr<Backend> make_null_backend(std::vector<LoggedDrawCall>* log) {
  return std::make_unique<NullBackend>(log);
}

}  // namespace eng::gfx
