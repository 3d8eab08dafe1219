// Kept drawing: the recording backend and how a record is settled (see kept_drawing.h).
#include "gfx/kept_drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng::gfx {

namespace {

// One 64-bit name, mixed from words and bytes.
class Hasher {
 public:
  explicit Hasher(std::uint64_t seed = 0x9e3779b97f4a7c15ull) : m_h(seed) {}
  void word(std::uint64_t v) {
    m_h ^= v + 0x9e3779b97f4a7c15ull + (m_h << 6) + (m_h >> 2);
    m_h *= 0xff51afd7ed558ccdull;
    m_h ^= m_h >> 33;
  }
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    // A long run (a frame's vertices) in four lanes at once, each word folded in with a multiply
    // and a turn: the lanes do not wait on one another, so the run costs a quarter of the chain.
    if (n >= 64) {
      std::uint64_t lane[4] = {m_h, m_h ^ 0x94d049bb133111ebull, m_h ^ 0xbf58476d1ce4e5b9ull,
                               m_h ^ 0xc2b2ae3d27d4eb4full};
      for (; i + 32 <= n; i += 32)
        for (int l = 0; l < 4; ++l) {
          std::uint64_t v;
          std::memcpy(&v, p + i + 8 * l, 8);
          lane[l] = std::rotl(lane[l] + v * 0xc2b2ae3d27d4eb4full, 31) * 0x9e3779b185ebca87ull;
        }
      for (const std::uint64_t v : lane) word(v);
    }
    for (; i + 8 <= n; i += 8) {
      std::uint64_t v;
      std::memcpy(&v, p + i, 8);
      word(v);
    }
    std::uint64_t tail = n;
    for (; i < n; ++i) tail = (tail << 8) | p[i];
    word(tail);
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  std::uint64_t done() const { return m_h; }

 private:
  std::uint64_t m_h;
};

}  // namespace

class KeptBackend final : public Backend {
 public:
  explicit KeptBackend(std::unique_ptr<Backend> real) : m_real(std::move(real)) {}

  // ---- spans and settling ----
  void begin() { ++m_open; }
  void end() {
    if (m_open > 0) --m_open;
  }
  void settle();
  KeptCounts counts() const { return m_counts; }
  std::uint64_t content(int texture) { return now(texture); }
  void name_draws_into(int texture) { m_named = texture; }

  // ---- the backend ----
  const char* name() const override { return m_real->name(); }
  bool has_pixels() const override { return m_real->has_pixels(); }

  int create_texture(int width, int height, const std::uint8_t* rgba, bool target) override {
    const int t = m_real->create_texture(width, height, rgba, target);
    if (t != 0) {
      m_held[t] = fresh();
      m_sizes[t] = {width, height};
    }
    return t;
  }
  void update_texture(int texture, int x, int y, int width, int height,
                      const std::uint8_t* rgba) override {
    settle_if_touched(texture);
    m_real->update_texture(texture, x, y, width, height, rgba);
    m_held[texture] = fresh();
  }
  void free_texture(int texture) override {
    settle_if_touched(texture);
    m_real->free_texture(texture);
    if (texture == m_named) m_named = 0;
    m_held.erase(texture);
    m_sizes.erase(texture);
    m_part_made.erase(texture);
  }
  void copy_texture(int src, int sx, int sy, int width, int height, int dst, int dx,
                    int dy) override {
    if (recording()) {
      Op op;
      op.kind = Op::Kind::Copy;
      op.target = dst;
      op.copy = {src, sx, sy, width, height, dx, dy};
      Hasher h(3);
      h.value(op.copy);
      read(&op.reads, src, h);
      // A copy onto the whole target replaces all it held, as a whole clear does.
      record(std::move(op), h.done(), covers_all(dst, dx, dy, width, height));
      return;
    }
    settle_if_touched(src);
    settle_if_touched(dst);
    m_real->copy_texture(src, sx, sy, width, height, dst, dx, dy);
    m_held[dst] = fresh();
  }

  int create_buffer(const void* data, std::size_t bytes) override {
    const int b = m_real->create_buffer(data, bytes);
    if (b != 0) m_buffers[b] = fresh();
    return b;
  }
  void free_buffer(int buffer) override {
    if (m_touched_buffers.count(buffer)) settle();
    m_real->free_buffer(buffer);
    m_buffers.erase(buffer);
  }
  int compile_program(const std::string& vertex, const std::string& fragment,
                      std::string& log) override {
    return m_real->compile_program(vertex, fragment, log);
  }
  int uniform_location(int program, const std::string& name) override {
    return m_real->uniform_location(program, name);
  }
  void free_program(int program) override {
    settle();
    m_real->free_program(program);
  }

  void clear(int target, int width, int height, const std::array<float, 4>& rgba,
             const Viewport* rect) override {
    Hasher h(5);
    h.value(width);
    h.value(height);
    h.value(rgba);
    // A clear of part of the target leaves the rest as it was.
    if (rect) h.value(*rect);
    if (recording()) {
      Op op;
      op.kind = Op::Kind::Clear;
      op.target = target;
      op.width = width;
      op.height = height;
      op.rgba = rgba;
      op.scissored = rect != nullptr;
      if (rect) op.scissor = *rect;
      record(std::move(op), h.done(), !rect);
      return;
    }
    settle_if_touched(target);
    m_real->clear(target, width, height, rgba, rect);
    if (rect) {
      Hasher part(13);
      part.word(now(target));
      part.word(h.done());
      m_held[target] = part.done();
    } else {
      m_held[target] = h.done();
    }
  }
  void read_pixels(int target, int x, int y, int width, int height, std::uint8_t* out) override {
    settle_if_touched(target);
    m_real->read_pixels(target, x, y, width, height, out);
  }
  void draw(const DrawCall& call) override {
    if (recording()) {
      Op op;
      op.kind = Op::Kind::Draw;
      op.target = call.target;
      op.call = call;
      op.layout = *call.layout;
      if (call.vertices) {
        const auto* p = static_cast<const unsigned char*>(call.vertices);
        op.vertices.assign(p, p + static_cast<std::size_t>(call.vertex_count) * op.layout.stride);
      }
      if (call.uniforms) {
        op.uniforms = *call.uniforms;
        op.has_uniforms = true;
      }
      Hasher h(7);
      name_call(op.call, op.layout, &op.reads, h);
      if (call.buffer != 0) m_touched_buffers.insert(call.buffer);
      record(std::move(op), h.done(), false);
      return;
    }
    bool touched = m_touched.count(call.target) > 0;
    for (const StageBinding& s : call.stages) touched = touched || m_touched.count(s.texture) > 0;
    touched = touched || (call.buffer != 0 && m_touched_buffers.count(call.buffer) > 0);
    if (touched) settle();
    m_real->draw(call);
    if (call.target != 0 && call.target == m_named) {
      Hasher h(7);
      name_call(call, *call.layout, nullptr, h);
      m_held[call.target] = after_op(call.target, h.done(), false);
    } else {
      m_held[call.target] = fresh();
    }
  }
  void present(int target, int width, int height, int window_width, int window_height) override {
    settle();
    m_real->present(target, width, height, window_width, window_height);
  }

 private:
  struct CopyArgs {
    int src, sx, sy, width, height, dx, dy;
  };
  struct Op {
    enum class Kind { Draw, Clear, Copy } kind = Kind::Draw;
    int target = 0;
    DrawCall call;
    VertexLayout layout;
    std::vector<unsigned char> vertices;
    std::vector<UniformSlot> uniforms;
    bool has_uniforms = false;
    int width = 0, height = 0;
    std::array<float, 4> rgba{};
    bool scissored = false;  ///< a clear of the rectangle `scissor` only
    Viewport scissor;
    CopyArgs copy{};
    /// The textures it reads, each with the name of what it reads there.
    std::vector<std::pair<int, std::uint64_t>> reads;
  };

  bool recording() const { return m_open > 0; }

  // Whether the rectangle at (x, y), `width` by `height`, is the whole of `texture`.
  bool covers_all(int texture, int x, int y, int width, int height) const {
    const auto it = m_sizes.find(texture);
    return it != m_sizes.end() && x == 0 && y == 0 && width == it->second[0] &&
           height == it->second[1];
  }

  std::uint64_t fresh() { return 0x8000000000000000ull | ++m_fresh; }

  // What a texture holds now, as the record so far leaves it.
  std::uint64_t now(int texture) {
    if (auto it = m_logical.find(texture); it != m_logical.end()) return it->second;
    if (auto it = m_held.find(texture); it != m_held.end()) return it->second;
    return m_held[texture] = fresh();
  }

  using Reads = std::vector<std::pair<int, std::uint64_t>>;

  void read(Reads* reads, int texture, Hasher& h) {
    const std::uint64_t n = texture == 0 ? 0 : now(texture);
    h.value(texture);
    h.word(n);
    if (reads && texture != 0) reads->emplace_back(texture, n);
  }

  // Everything the backend's draw depends on; pointers only through what they point at. The
  // textures it reads go to `reads` when given.
  void name_call(const DrawCall& c, const VertexLayout& layout, Reads* reads, Hasher& h) {
    h.value(c.target);
    h.value(c.target_width);
    h.value(c.target_height);
    h.value(c.viewport);
    h.value(static_cast<int>(c.prim));
    h.value(layout.stride);
    for (const VertexAttr& a : layout.attrs) {
      h.value(a.usage);
      h.value(a.type);
      h.value(a.offset);
      h.value(a.custom);
    }
    h.value(c.vertex_count);
    if (c.vertices && c.vertex_count > 0)
      h.bytes(c.vertices, static_cast<std::size_t>(c.vertex_count) * layout.stride);
    if (c.buffer != 0) {
      auto it = m_buffers.find(c.buffer);
      h.word(it != m_buffers.end() ? it->second : fresh());
    }
    for (const StageBinding& s : c.stages) {
      read(reads, s.texture, h);
      h.value(s.repeat);
      h.value(s.linear);
    }
    h.value(c.program);
    static const std::vector<UniformSlot> kNoUniforms;
    for (const UniformSlot& u : c.uniforms ? *c.uniforms : kNoUniforms) {
      h.value(u.location);
      h.value(u.kind);
      h.value(u.set);
      if (!u.values.empty()) h.bytes(u.values.data(), u.values.size() * sizeof(float));
    }
    h.value(c.world);
    h.value(c.view);
    h.value(c.projection);
    h.value(c.world_view);
    h.value(c.world_view_projection);
    h.value(c.blend);
    h.value(c.blend_src);
    h.value(c.blend_dst);
    h.value(c.alpha_test);
    h.value(c.alpha_ref);
    h.value(c.cull);
    h.value(c.colour_mask);
    h.value(c.overlaid);
    h.value(c.overlaid_over);
    h.value(c.scissored);
    if (c.scissored) h.value(c.scissor);
  }

  // `whole`: the op sets every pixel of its target, so what it held before does not matter.
  // The name `target` holds after an op named `name`: over what it held unless the op is whole.
  std::uint64_t after_op(int target, std::uint64_t name, bool whole) {
    Hasher h(11);
    if (!whole) h.word(now(target));
    h.word(name);
    return h.done();
  }

  void record(Op op, std::uint64_t name, bool whole) {
    follow_part(op, name);
    std::uint64_t after = after_op(op.target, name, whole);
    // The same part drawn again over what it left: nothing changes.
    if (const auto p = m_parts.find(op.target); p != m_parts.end()) {
      const auto made = m_part_made.find(op.target);
      if (made != m_part_made.end() && made->second.recipe == p->second.recipe &&
          made->second.left == p->second.before)
        after = p->second.before;
    }
    m_logical[op.target] = after;
    m_touched.insert(op.target);
    for (const auto& r : op.reads) m_touched.insert(r.first);
    m_ops.push_back(std::move(op));
  }

  // A part of a texture drawn anew: a clear of a rectangle, then only draws held inside it. The
  // rest keeps what it held and the rectangle comes out as the part's own ops make it, whatever
  // it held, so those ops drawn again over what they left leave it as it is.
  struct Part {
    Viewport rect;
    std::uint64_t before = 0;  ///< the texture's name when the part began
    std::uint64_t recipe = 0;  ///< the part's ops so far
  };
  struct PartMade {
    std::uint64_t recipe = 0, left = 0;  ///< the last part's ops, and the name they left
  };

  static bool inside(const Viewport& r, const Viewport& in) {
    return r.x >= in.x && r.y >= in.y && r.x + r.w <= in.x + in.w && r.y + r.h <= in.y + in.h;
  }

  // Begins, carries on or ends the target's part with `op`, before its name is taken.
  void follow_part(const Op& op, std::uint64_t name) {
    const int t = op.target;
    if (op.kind == Op::Kind::Clear && op.scissored) {
      end_part(t);
      Hasher h(17);
      h.value(op.scissor);
      h.word(name);
      m_parts[t] = {op.scissor, now(t), h.done()};
      return;
    }
    const auto p = m_parts.find(t);
    if (p == m_parts.end()) return;
    if (op.kind == Op::Kind::Draw && op.call.scissored && inside(op.call.scissor, p->second.rect)) {
      Hasher h(19);
      h.word(p->second.recipe);
      h.word(name);
      p->second.recipe = h.done();
      return;
    }
    end_part(t);
  }

  void end_part(int texture) {
    const auto p = m_parts.find(texture);
    if (p == m_parts.end()) return;
    m_part_made[texture] = {p->second.recipe, now(texture)};
    m_parts.erase(p);
  }

  void settle_if_touched(int texture) {
    if (m_touched.count(texture)) settle();
  }

  void run(Op& op) {
    switch (op.kind) {
      case Op::Kind::Clear:
        m_real->clear(op.target, op.width, op.height, op.rgba,
                      op.scissored ? &op.scissor : nullptr);
        break;
      case Op::Kind::Copy:
        m_real->copy_texture(op.copy.src, op.copy.sx, op.copy.sy, op.copy.width, op.copy.height,
                             op.target, op.copy.dx, op.copy.dy);
        break;
      case Op::Kind::Draw:
        op.call.layout = &op.layout;
        op.call.vertices = op.vertices.empty() ? nullptr : op.vertices.data();
        op.call.uniforms = op.has_uniforms ? &op.uniforms : nullptr;
        m_real->draw(op.call);
        break;
    }
  }

  std::unique_ptr<Backend> m_real;
  int m_open = 0;
  int m_named = 0;  ///< the texture whose draws outside spans are named by what they draw
  std::uint64_t m_fresh = 0;
  /// What each texture holds on the real backend, by name.
  std::unordered_map<int, std::uint64_t> m_held;
  /// Each texture's width and height.
  std::unordered_map<int, std::array<int, 2>> m_sizes;
  /// Each buffer's name: buffers keep their data, so one per buffer made.
  std::unordered_map<int, std::uint64_t> m_buffers;
  /// The record: its ops, the names it leaves its targets with, what it reads or draws into.
  std::vector<Op> m_ops;
  std::unordered_map<int, std::uint64_t> m_logical;
  std::unordered_set<int> m_touched, m_touched_buffers;
  /// The parts being recorded, and the last part each texture had drawn (see Part).
  std::unordered_map<int, Part> m_parts;
  std::unordered_map<int, PartMade> m_part_made;
  KeptCounts m_counts;
};

void KeptBackend::settle() {
  if (m_ops.empty()) return;
  while (!m_parts.empty()) end_part(m_parts.begin()->first);
  // A target is drawn when it would come out other than it is; then each texture a drawn op reads
  // at another state than it holds (a target the record drew into, read half way) is drawn too.
  std::unordered_set<int> drawn;
  for (const auto& [t, name] : m_logical)
    if (m_held[t] != name) drawn.insert(t);
  for (bool more = true; more;) {
    more = false;
    for (const Op& op : m_ops) {
      if (!drawn.count(op.target)) continue;
      for (const auto& [t, name] : op.reads) {
        if (drawn.count(t) || m_logical.count(t) == 0 || m_held[t] == name) continue;
        drawn.insert(t);
        more = true;
      }
    }
  }
  for (Op& op : m_ops)
    if (drawn.count(op.target)) run(op);
  for (const auto& [t, name] : m_logical) m_held[t] = name;
  m_counts.drawn += static_cast<int>(drawn.size());
  m_counts.kept += static_cast<int>(m_logical.size() - drawn.size());
  m_ops.clear();
  m_logical.clear();
  m_touched.clear();
  m_touched_buffers.clear();
}

std::unique_ptr<Backend> make_kept_backend(std::unique_ptr<Backend> real, KeptBackend*& control) {
  auto k = std::make_unique<KeptBackend>(std::move(real));
  control = k.get();
  return k;
}

void kept_begin(KeptBackend& k) {
  k.begin();
}
void kept_end(KeptBackend& k) {
  k.end();
}
void kept_settle(KeptBackend& k) {
  k.settle();
}
void kept_name_draws_into(KeptBackend& k, int texture) {
  k.name_draws_into(texture);
}
std::uint64_t kept_content(KeptBackend& k, int texture) {
  return k.content(texture);
}
KeptCounts kept_counts(const KeptBackend& k) {
  return k.counts();
}

}  // namespace eng::gfx
