// The OpenGL 3.3 core backend (through libepoxy), for the window and for headless EGL alike.
// Textures are stored top row first, so a target's row 0 is window row 0 of its framebuffer; the
// prelude turns clip y over, which keeps clip y = +1 on row 0. Culling keeps triangles that run
// clockwise on screen (y down): in window coordinates those run counter-clockwise, GL's front.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/gfx.h"
#include "platform/platform.h"

namespace eng::gfx {

namespace {

// Attribute locations, bound before linking every program.
constexpr GLuint kPositionLoc = 0, kColourLoc = 1, kTexCoordLoc = 2, kNormalLoc = 3, kCustomLoc = 4,
                 kAttribCount = 8;

// Translates the engine's blend constants into GL factors. A value outside the listed ones falls
// through to GL_ONE, so the result can be passed to glBlendFunc whatever came in.
GLenum gl_factor(int bm) {
  switch (bm) {
    case bm_zero:
      return GL_ZERO;
    case bm_one:
      return GL_ONE;
    case bm_src_colour:
      return GL_SRC_COLOR;
    case bm_inv_src_colour:
      return GL_ONE_MINUS_SRC_COLOR;
    case bm_src_alpha:
      return GL_SRC_ALPHA;
    case bm_inv_src_alpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case bm_dest_alpha:
      return GL_DST_ALPHA;
    case bm_inv_dest_alpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case bm_dest_colour:
      return GL_DST_COLOR;
    case bm_inv_dest_colour:
      return GL_ONE_MINUS_DST_COLOR;
    case bm_src_alpha_sat:
      return GL_SRC_ALPHA_SATURATE;
  }
  return GL_ONE;
}

GLenum gl_mode(Prim p) {
  switch (p) {
    case Prim::PointList:
      return GL_POINTS;
    case Prim::LineList:
      return GL_LINES;
    case Prim::LineStrip:
      return GL_LINE_STRIP;
    case Prim::TriangleList:
      return GL_TRIANGLES;
    case Prim::TriangleStrip:
      return GL_TRIANGLE_STRIP;
    case Prim::TriangleFan:
      return GL_TRIANGLE_FAN;
  }
  return GL_TRIANGLES;
}

// Maps a layout's attribute to the fixed slot that compile_program binds by name, so any layout
// can feed any program. A custom attribute is offset from kCustomLoc: custom 2 gives 4 + 2 = 6,
// the slot bound to "in_Custom2".
GLuint attrib_location(const VertexAttr& a) {
  switch (a.usage) {
    case AttrUsage::Position:
      return kPositionLoc;
    case AttrUsage::Colour:
      return kColourLoc;
    case AttrUsage::TexCoord:
      return kTexCoordLoc;
    case AttrUsage::Normal:
      return kNormalLoc;
    case AttrUsage::Custom:
      return kCustomLoc + static_cast<GLuint>(a.custom);
  }
  return kPositionLoc;
}

// The driver's log of a shader (or, with `program`, of a link): each line that says something,
// after `stage` and without the closing NUL or trailing blanks, so every line reads on its own.
std::string info_log(GLuint object, bool program, const char* stage) {
  GLint n = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &n);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &n);
  }
  // GL counts the closing NUL in the length and reports 0 when there is no log. At least one byte
  // is kept as a buffer, and the resize below cuts the text to what was really written.
  std::string text(static_cast<std::size_t>(std::max(n, 1)), '\0');
  GLsizei written = 0;
  if (program) {
    glGetProgramInfoLog(object, n, &written, text.data());
  } else {
    glGetShaderInfoLog(object, n, &written, text.data());
  }
  text.resize(static_cast<std::size_t>(std::max(written, 0)));
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased and then skipped as empty.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (!line.empty()) out += stage + line + "\n";
    start = end + 1;
  }
  return out;
}

// Draws through one GL context that must be current for every call, construction and destruction
// included. Callers hold integer ids, not GL names. The bind_* helpers, activate, scissor and
// use_program remember what is bound and skip calls that would change nothing, so code that
// changes such state directly must update or invalidate the matching member.
class GlBackend final : public Backend {
 public:
  bool init(std::string& error) {
    // epoxy_gl_version gives major * 10 + minor, so 33 means 3.3, and a context reporting 21 is
    // named "2.1" in the message.
    if (epoxy_gl_version() < 33) {
      error = "OpenGL 3.3 is not available (the context offers " +
              std::to_string(epoxy_gl_version() / 10) + "." +
              std::to_string(epoxy_gl_version() % 10) + ")";
      return false;
    }
    // The core profile refuses attribute pointers and draws without a vertex array object. This
    // one stays bound for the backend's whole life, which is what lets m_enabled mirror its state.
    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_stream);
    glGenFramebuffers(1, &m_scratch_fbo);
    // The sampler index is two bits: bit 1 for repeat, bit 0 for linear. So 0 is clamp and
    // nearest, 1 clamp and linear, 2 repeat and nearest, 3 repeat and linear. draw builds the same
    // index, so both places must change together.
    for (int i = 0; i < 4; ++i) {
      glGenSamplers(1, &m_samplers[i]);
      const GLint wrap = (i & 2) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      const GLint filter = (i & 1) ? GL_LINEAR : GL_NEAREST;
      glSamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(m_samplers[i], GL_TEXTURE_WRAP_T, wrap);
      glSamplerParameteri(m_samplers[i], GL_TEXTURE_MIN_FILTER, filter);
      glSamplerParameteri(m_samplers[i], GL_TEXTURE_MAG_FILTER, filter);
    }
    static const std::uint8_t kWhite[4] = {255, 255, 255, 255};
    m_white = make_texture(1, 1, kWhite);
    // With an alignment of 1, rows are taken as tightly packed in uploads and in read_pixels,
    // which matches the width * height * 4 bytes used throughout.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Exact bytes: no dithering, no sRGB, and z is never clipped (there is no depth buffer).
    glDisable(GL_DITHER);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_CLAMP);
    glBlendEquation(GL_FUNC_ADD);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    // Any error raised during the setup fails it. No text is set here; make_gl_backend fills in a
    // general message when error is still empty.
    return glGetError() == GL_NO_ERROR;
  }

  ~GlBackend() override {
    for (auto& [id, t] : m_textures) release(t);
    for (auto& [id, p] : m_programs) glDeleteProgram(p.id);
    for (auto& [id, b] : m_buffers) glDeleteBuffers(1, &b);
    glDeleteTextures(1, &m_white);
    glDeleteSamplers(4, m_samplers.data());
    glDeleteFramebuffers(1, &m_scratch_fbo);
    glDeleteBuffers(1, &m_stream);
    glDeleteVertexArrays(1, &m_vao);
  }

  const char* name() const override { return "opengl"; }
  bool has_pixels() const override { return true; }

  // Returns a new id, or 0 when GL refuses the texture or its framebuffer is incomplete. Only a
  // texture made with target set gets a framebuffer, and clear, draw, read_pixels and the
  // destination of copy_texture depend on having one.
  int create_texture(int width, int height, const std::uint8_t* rgba, bool target) override {
    // Errors left over from earlier calls are drained first, so that the check after make_texture
    // speaks for this allocation alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    std::vector<std::uint8_t> zeros;
    if (!rgba) {
      // GL leaves the contents undefined when given no data, so a texture without pixels is filled
      // with transparent black. The cast makes the product run in size_t: 32768 x 32768 x 4 would
      // not fit in an int.
      zeros.assign(static_cast<std::size_t>(width) * height * 4, 0);
      rgba = zeros.data();
    }
    Tex t{make_texture(width, height, rgba), 0, width, height};
    if (glGetError() != GL_NO_ERROR) {
      glDeleteTextures(1, &t.tex);
      return 0;
    }
    if (target && !attach(t)) {
      release(t);
      return 0;
    }
    // Textures, programs and buffers draw their ids from the same counter, incremented before use.
    // Ids therefore start at 1, leaving 0 for failure, and are not reused after a free.
    m_textures[++m_next] = t;
    return m_next;
  }

  void update_texture(int texture, int x, int y, int width, int height,
                      const std::uint8_t* rgba) override {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return;
    // glTexSubImage2D writes to whatever is bound on the active unit, so the texture has to be
    // bound first. An unknown id has already returned without effect.
    bind_for_upload(it->second.tex);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

  void free_texture(int texture) override {
    auto it = m_textures.find(texture);
    if (it == m_textures.end()) return;
    // Deleting a texture unbinds it in GL, and its name may be given out again. Were the old name
    // left in the cache, bind_texture could take a new texture of the same name as already bound
    // and skip the bind.
    for (GLuint& bound : m_bound_textures)
      if (bound == it->second.tex) bound = 0;
    if (m_fbo == it->second.fbo) m_fbo = ~0u;
    release(it->second);
    m_textures.erase(it);
  }

  // Copies a rectangle by blitting between framebuffers at equal size, so no pixel is filtered.
  // The destination must be a target; the source may be any texture.
  void copy_texture(int src, int sx, int sy, int width, int height, int dst, int dx,
                    int dy) override {
    auto s = m_textures.find(src), d = m_textures.find(dst);
    if (s == m_textures.end() || d == m_textures.end() || !d->second.fbo) return;
    GLuint read_fbo = s->second.fbo;
    if (!read_fbo) {
      // A source that is not a target has no framebuffer of its own, so it is attached to the
      // shared scratch one just for reading.
      read_fbo = m_scratch_fbo;
      glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo);
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                             s->second.tex, 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d->second.fbo);
    unmasked();
    scissor(nullptr);
    glBlitFramebuffer(sx, sy, sx + width, sy + height, dx, dy, dx + width, dy + height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The read and draw bindings now differ, which the single m_fbo cannot express. Marking it
    // unknown makes the next bind_target bind for certain.
    m_fbo = ~0u;
  }

  int create_buffer(const void* data, std::size_t bytes) override {
    GLuint b = 0;
    glGenBuffers(1, &b);
    glBindBuffer(GL_ARRAY_BUFFER, b);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    m_buffers[++m_next] = b;
    return m_next;
  }

  void free_buffer(int buffer) override {
    auto it = m_buffers.find(buffer);
    if (it == m_buffers.end()) return;
    glDeleteBuffers(1, &it->second);
    m_buffers.erase(it);
  }

  // Compiles both stages and links them, returning a new id, or 0 with the driver's messages
  // appended to log. The fragment stage is not tried when the vertex stage failed, so the log then
  // covers the vertex shader alone.
  int compile_program(const std::string& vertex, const std::string& fragment,
                      std::string& log) override {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, log);
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, log) : 0;
    if (!vs || !fs) {
      // vs may be 0 here, which glDeleteShader ignores. fs is always 0 on this path, as compile
      // has already deleted a shader that failed.
      glDeleteShader(vs);
      return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute and output locations take effect at link time only, so all of these must come
    // before glLinkProgram.
    glBindAttribLocation(p, kPositionLoc, "in_Position");
    glBindAttribLocation(p, kColourLoc, "in_Colour");
    glBindAttribLocation(p, kTexCoordLoc, "in_TextureCoord");
    glBindAttribLocation(p, kNormalLoc, "in_Normal");
    for (GLuint i = 0; i < 4; ++i)
      glBindAttribLocation(p, kCustomLoc + i, ("in_Custom" + std::to_string(i)).c_str());
    glBindFragDataLocation(p, 0, "out_Colour");
    glLinkProgram(p);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
      log += info_log(p, true, "link: ");
      glDeleteProgram(p);
      return 0;
    }
    Program prog{p};
    // A uniform that the shader does not declare, or that the linker dropped, gets location -1;
    // use_program tests for that before it sends anything.
    prog.world = glGetUniformLocation(p, "u_World");
    prog.view = glGetUniformLocation(p, "u_View");
    prog.projection = glGetUniformLocation(p, "u_Projection");
    prog.world_view = glGetUniformLocation(p, "u_WorldView");
    prog.wvp = glGetUniformLocation(p, "u_WorldViewProjection");
    prog.alpha_ref = glGetUniformLocation(p, "eng_AlphaRef");
    // glUniform calls act on the program in use, hence the switch here and the update of m_program
    // below. The texture units are stored in the program and need setting just once.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "u_BaseTexture"), 0);
    glUniform1i(glGetUniformLocation(p, "eng_OverlayMultiply"), kOverlayMultiplyStage);
    glUniform1i(glGetUniformLocation(p, "eng_OverlayOver"), kOverlayOverStage);
    m_program = p;
    m_programs[++m_next] = prog;
    return m_next;
  }

  int uniform_location(int program, const std::string& name) override {
    auto it = m_programs.find(program);
    // An unknown program gives -1, the same answer GL gives for an unknown name, so callers have
    // one case to handle.
    return it == m_programs.end() ? -1 : glGetUniformLocation(it->second.id, name.c_str());
  }

  void free_program(int program) override {
    auto it = m_programs.find(program);
    if (it == m_programs.end()) return;
    // The name can be handed out again after deletion. Forgetting it makes use_program call
    // glUseProgram for a later program that happens to get the same name.
    if (m_program == it->second.id) m_program = 0;
    glDeleteProgram(it->second.id);
    m_programs.erase(it);
  }

  // Fills the target, or just rect when one is given. glClear heeds the scissor box and the colour
  // mask but not the viewport, so the rectangle goes through scissor and the mask left by the last
  // draw is lifted first.
  void clear(int target, int width, int height, const std::array<float, 4>& rgba,
             const Viewport* rect) override {
    auto it = m_textures.find(target);
    if (it == m_textures.end() || !it->second.fbo) return;
    bind_target(it->second.fbo);
    glViewport(0, 0, width, height);
    unmasked();
    scissor(rect);
    glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void read_pixels(int target, int x, int y, int width, int height, std::uint8_t* out) override {
    auto it = m_textures.find(target);
    if (it == m_textures.end() || !it->second.fbo) {
      // Without a readable target the caller still gets defined bytes: the whole output is zeroed.
      std::fill(out, out + static_cast<std::size_t>(width) * height * 4, 0);
      return;
    }
    // Mesa's software rasteriser has been seen to hand a read the pixels from before draws
    // still queued against the same texture; waiting for them first gives the drawn pixels.
    glFinish();
    // Only the read binding moves. Drawing stays bound to the framebuffer in m_fbo, so the cached
    // value still holds for the next draw or clear.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
  }

  // Sets every piece of state the call names, since nothing may be assumed from the previous draw,
  // then draws. A missing target or program makes the call do nothing.
  void draw(const DrawCall& call) override {
    auto target = m_textures.find(call.target);
    auto prog = m_programs.find(call.program);
    if (target == m_textures.end() || !target->second.fbo || prog == m_programs.end()) return;
    bind_target(target->second.fbo);
    glViewport(call.viewport.x, call.viewport.y, call.viewport.w, call.viewport.h);
    use_program(prog->second, call);
    for (int s = 0; s < kStageCount; ++s) {
      auto t = m_textures.find(call.stages[s].texture);
      // A stage whose id matches no texture, 0 included, samples the 1x1 white one, so a shader
      // that multiplies by it keeps its colour.
      bind_texture(s, t == m_textures.end() ? m_white : t->second.tex);
      // The sampler object overrides the texture's own wrap and filter settings, so one texture
      // can be drawn with different ones on different stages. Repeat with nearest, for example,
      // picks index 2.
      const int sampler = (call.stages[s].repeat ? 2 : 0) | (call.stages[s].linear ? 1 : 0);
      if (m_bound_samplers[s] != m_samplers[sampler]) {
        glBindSampler(s, m_samplers[sampler]);
        m_bound_samplers[s] = m_samplers[sampler];
      }
    }
    if (call.blend) {
      glEnable(GL_BLEND);
      glBlendFunc(gl_factor(call.blend_src), gl_factor(call.blend_dst));
    } else {
      glDisable(GL_BLEND);
    }
    if (call.cull) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    glColorMask(call.colour_mask[0], call.colour_mask[1], call.colour_mask[2], call.colour_mask[3]);
    scissor(call.scissored ? &call.scissor : nullptr);
    setup_vertices(call);
    glDrawArrays(gl_mode(call.prim), 0, call.vertex_count);
  }

  void present(int target, int width, int height, int window_width, int window_height) override {
    auto it = m_textures.find(target);
    if (it == m_textures.end()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    unmasked();
    scissor(nullptr);
    // The window's rows run bottom up: the one flip of the whole pipeline.
    const bool same = width == window_width && height == window_height;
    // The destination's y runs from window_height down to 0, which mirrors the image: in a window
    // 600 high, target row 0 lands on GL row 599, the top one. Equal sizes copy pixels exactly;
    // others are scaled with linear filtering.
    glBlitFramebuffer(0, 0, width, height, 0, window_height, window_width, 0, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    m_fbo = ~0u;
  }

 private:
  struct Tex {
    GLuint tex = 0, fbo = 0;
    int w = 0, h = 0;
  };
  // A program with the engine's uniforms and what was last uploaded to them: most draws in a
  // row share their matrices, and re-sending unchanged ones costs the software rasteriser a
  // constant upload per draw.
  struct Program {
    GLuint id = 0;
    GLint world = -1, view = -1, projection = -1, world_view = -1, wvp = -1;
    GLint alpha_ref = -1;
    // Holds the last uploaded world, view, projection, world-view and world-view-projection
    // matrices, in the order of locs in use_program. The values mean nothing until any_sent is
    // true.
    std::array<std::array<float, 16>, 5> sent{};
    bool any_sent = false;
    float sent_alpha_ref = -1;
  };

  GLuint make_texture(int width, int height, const std::uint8_t* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    bind_for_upload(t);
    // Capping the chain at level 0 makes the texture complete without mipmaps; otherwise GL would
    // expect smaller levels under a mipmapping filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
  }

  // Gives the texture a framebuffer with itself as the colour attachment. On false the framebuffer
  // already exists, so the caller must release the texture, as create_texture does.
  bool attach(Tex& t) {
    glGenFramebuffers(1, &t.fbo);
    bind_target(t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  void release(Tex& t) {
    // GL falls back to framebuffer 0 when the bound one is deleted, and may reuse the name, so the
    // cache is reset before the delete.
    if (m_fbo == t.fbo) m_fbo = ~0u;
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.tex);
  }

  // Returns the shader's name, owned by the caller, or 0 after adding the driver's messages to log
  // and deleting the shader.
  GLuint compile(GLenum kind, const std::string& src, std::string& log) {
    const GLuint s = glCreateShader(kind);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      log += info_log(s, false, kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ");
      glDeleteShader(s);
      return 0;
    }
    return s;
  }

  // Binds for reading and drawing together. Code that binds either one apart for a blit must set
  // m_fbo to ~0u afterwards, or the early return here would leave the wrong target bound.
  void bind_target(GLuint fbo) {
    if (m_fbo == fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    m_fbo = fbo;
  }

  void bind_texture(int unit, GLuint tex) {
    if (m_bound_textures[unit] == tex) return;
    activate(unit);
    glBindTexture(GL_TEXTURE_2D, tex);
    m_bound_textures[unit] = tex;
  }

  // Uploads act on the active unit's texture, so they go through unit 0 explicitly.
  void bind_for_upload(GLuint tex) {
    // bind_texture returns early when unit 0 already holds the texture, without activating the
    // unit. If unit 3 were active then, the upload would hit unit 3's texture; activating first
    // rules that out.
    activate(0);
    bind_texture(0, tex);
  }

  void activate(int unit) {
    if (m_active_unit == unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    m_active_unit = unit;
  }

  // Clears and blits write every channel whatever the draws' mask.
  void unmasked() { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); }

  // Target rows run from the top in memory, as the window coordinates' rows do from the bottom,
  // so a rectangle in target pixels is the scissor box as it stands. Blits obey it too, so
  // everything that writes sets it.
  void scissor(const Viewport* rect) {
    if (!rect) {
      // Disabling the test leaves GL's box as it was, so m_scissor remains true and the same
      // rectangle can later be enabled without a new glScissor.
      if (m_scissored) glDisable(GL_SCISSOR_TEST);
      m_scissored = false;
      return;
    }
    if (!m_scissored) glEnable(GL_SCISSOR_TEST);
    m_scissored = true;
    if (m_scissor == *rect) return;
    // GL rejects negative sizes and would keep the old box. Clamped to 0, such a rectangle lets no
    // pixel through.
    glScissor(rect->x, rect->y, std::max(rect->w, 0), std::max(rect->h, 0));
    m_scissor = *rect;
  }

  // Makes the program current and uploads what the call needs. Uniform values live in the program
  // object, so the engine's matrices and alpha reference are compared with what this program last
  // received; the caller's own uniforms are sent at each draw.
  void use_program(Program& p, const DrawCall& call) {
    if (m_program != p.id) {
      glUseProgram(p.id);
      m_program = p.id;
    }
    // Row-vector matrices read as column-major are their transposes, so `M * v` in GLSL is the
    // engine's v times M.
    const GLint locs[5] = {p.world, p.view, p.projection, p.world_view, p.wvp};
    const std::array<float, 16>* mats[5] = {&call.world, &call.view, &call.projection,
                                            &call.world_view, &call.world_view_projection};
    for (int i = 0; i < 5; ++i) {
      // On a program's first draw any_sent is still false, so each matrix it uses is uploaded,
      // even one equal to the zeros that sent starts with.
      if (locs[i] < 0 || (p.any_sent && p.sent[i] == *mats[i])) continue;
      glUniformMatrix4fv(locs[i], 1, GL_FALSE, mats[i]->data());
      p.sent[i] = *mats[i];
    }
    p.any_sent = true;
    // The remembered value starts at -1, outside the 0 to 1 range of alpha, so a first reference
    // of 0 is uploaded as well.
    if (p.alpha_ref >= 0 && p.sent_alpha_ref != call.alpha_ref) {
      glUniform1f(p.alpha_ref, call.alpha_ref);
      p.sent_alpha_ref = call.alpha_ref;
    }
    if (!call.uniforms) return;
    const int variant = call.variant();
    for (const UniformSlot& u : *call.uniforms) {
      // Each slot keeps a location per program variant, since the same uniform may sit elsewhere,
      // or be absent at -1, in another one.
      const GLint location = u.location[variant];
      if (location < 0) continue;
      if (u.kind == UniformKind::Sampler) {
        // Sampler uniforms start at unit 0 after linking, so only higher stages need a call.
        if (u.stage > 0) glUniform1i(location, u.stage);
        continue;
      }
      if (!u.set) continue;
      // n counts array elements, not floats: an array of three 2-component values has n = 3 and
      // reads six floats from v.
      const GLsizei n = u.count;
      const float* v = u.values.data();
      switch (u.kind) {
        case UniformKind::Float:
          switch (u.components) {
            case 1:
              glUniform1fv(location, n, v);
              break;
            case 2:
              glUniform2fv(location, n, v);
              break;
            case 3:
              glUniform3fv(location, n, v);
              break;
            default:
              glUniform4fv(location, n, v);
              break;
          }
          break;
        case UniformKind::Int: {
          // Values are stored as floats, and the conversion drops the fraction: 2.7 becomes 2.
          // m_ints is a member so that its memory is reused from draw to draw.
          m_ints.assign(u.values.begin(), u.values.end());
          switch (u.components) {
            case 1:
              glUniform1iv(location, n, m_ints.data());
              break;
            case 2:
              glUniform2iv(location, n, m_ints.data());
              break;
            case 3:
              glUniform3iv(location, n, m_ints.data());
              break;
            default:
              glUniform4iv(location, n, m_ints.data());
              break;
          }
          break;
        }
        case UniformKind::Matrix:
          switch (u.components) {
            case 2:
              glUniformMatrix2fv(location, n, GL_FALSE, v);
              break;
            case 3:
              glUniformMatrix3fv(location, n, GL_FALSE, v);
              break;
            default:
              glUniformMatrix4fv(location, n, GL_FALSE, v);
              break;
          }
          break;
        case UniformKind::Sampler:
          break;
      }
    }
  }

  // Selects the vertex source, points the attributes into it and switches the unused slots off.
  // The buffer must be bound before glVertexAttribPointer, which records the one bound at that
  // moment.
  void setup_vertices(const DrawCall& call) {
    const VertexLayout& l = *call.layout;
    if (call.vertices) {
      glBindBuffer(GL_ARRAY_BUFFER, m_stream);
      // A fresh store each draw, so the driver never waits for the last draw to finish.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.vertex_count) * l.stride,
                   call.vertices, GL_STREAM_DRAW);
    } else {
      auto it = m_buffers.find(call.buffer);
      if (it == m_buffers.end()) return;
      glBindBuffer(GL_ARRAY_BUFFER, it->second);
    }
    std::array<bool, kAttribCount> used{};
    for (const VertexAttr& a : l.attrs) {
      const GLuint loc = attrib_location(a);
      if (loc >= kAttribCount) continue;
      used[loc] = true;
      const void* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a.offset));
      if (a.type == AttrType::UByte4) {
        // Four bytes are normalised to 0 to 1, so 255 reaches the shader as 1.0 and 51 as 0.2.
        glVertexAttribPointer(loc, 4, GL_UNSIGNED_BYTE, GL_TRUE, l.stride, offset);
      } else {
        // The numeric value of the other attribute types is their count of floats, so it serves
        // directly as the component count.
        glVertexAttribPointer(loc, static_cast<GLint>(a.type), GL_FLOAT, GL_FALSE, l.stride,
                              offset);
      }
    }
    for (GLuint loc = 0; loc < kAttribCount; ++loc) {
      // m_enabled repeats what the vertex array object holds, so only slots that differ from the
      // last layout cost a call. A slot left enabled would go on reading through an old pointer.
      if (used[loc] == m_enabled[loc]) continue;
      if (used[loc]) {
        glEnableVertexAttribArray(loc);
      } else {
        glDisableVertexAttribArray(loc);
      }
      m_enabled[loc] = used[loc];
    }
    // What a format leaves out reads as white, at UV 0, with no normal.
    if (!used[kColourLoc]) glVertexAttrib4f(kColourLoc, 1, 1, 1, 1);
    if (!used[kTexCoordLoc]) glVertexAttrib4f(kTexCoordLoc, 0, 0, 0, 1);
  }

  std::unordered_map<int, Tex> m_textures;
  std::unordered_map<int, Program> m_programs;
  std::unordered_map<int, GLuint> m_buffers;
  int m_next = 0;
  GLuint m_vao = 0, m_stream = 0, m_scratch_fbo = 0, m_white = 0;
  std::array<GLuint, 4> m_samplers{};
  // GL names last bound on each stage, with 0 for none; they must be cleared when a texture is
  // freed.
  std::array<GLuint, kStageCount> m_bound_textures{};
  std::array<GLuint, kStageCount> m_bound_samplers{};
  std::array<bool, kAttribCount> m_enabled{};
  // The framebuffer bound for drawing. ~0u means unknown and matches no real one, so the next
  // bind_target always reaches GL.
  GLuint m_fbo = ~0u;
  bool m_scissored = false;
  Viewport m_scissor{-1, -1, -1, -1};
  GLuint m_program = 0;
  // -1 matches no unit, so the first activate always makes its call.
  int m_active_unit = -1;
  std::vector<GLint> m_ints;
};

}  // namespace

// Needs a current GL context. Returns null on failure, with a reason in error; a message already
// set by init, such as the version one, is kept.
std::unique_ptr<Backend> make_gl_backend(std::string& error) {
  auto b = std::make_unique<GlBackend>();
  if (!b->init(error)) {
    if (error.empty()) error = "the OpenGL context could not be set up";
    return nullptr;
  }
  return b;
}

}  // namespace eng::gfx
