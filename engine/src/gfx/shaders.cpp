// Shader assets: reading their sources, the engine's prelude and epilogue around them, the
// uniforms and samplers their sources declare (the handles the game gets), and the current shader.
#include "engine/shaders.h"

#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/surfaces.h"
#include "files/paths.h"
#include "gfx/gfx_module.h"

namespace eng {

namespace gfx {

namespace {

constexpr const char* kCommonPrelude = R"(#version 330 core
#define texture2D texture
uniform mat4 u_World;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat4 u_WorldView;
uniform mat4 u_WorldViewProjection;
uniform sampler2D u_BaseTexture;
)";

constexpr const char* kVertexPrelude = R"(in vec3 in_Position;
in vec4 in_Colour;
in vec2 in_TextureCoord;
in vec3 in_Normal;
in vec4 in_Custom0;
in vec4 in_Custom1;
in vec4 in_Custom2;
in vec4 in_Custom3;
#define main eng_shader_main
#line 1
)";

// Targets are stored top row first, so clip y = +1 must land on row 0: turn y over once, here.
constexpr const char* kVertexEpilogue = R"(
#undef main
void main() {
  eng_shader_main();
  gl_Position.y = -gl_Position.y;
}
)";

constexpr const char* kFragmentPrelude = R"(#if ENG_ALPHA_TEST
uniform float eng_AlphaRef;
#endif
out vec4 out_Colour;
// The world overlay (gfx_overlay_world), laid in the present of the world through a shader that
// takes the world's texel through eng_overlay: the texel times the multiply picture, then the
// over picture (in the variant that lays both) blended normally over that, both read where the
// texel is. ENG_OVERLAY names the variant: 0 lays nothing, 1 the multiply picture, 2 both.
#if ENG_OVERLAY > 0
uniform sampler2D eng_OverlayMultiply;
#endif
#if ENG_OVERLAY > 1
uniform sampler2D eng_OverlayOver;
#endif
vec4 eng_overlay(vec4 c, vec2 uv) {
#if ENG_OVERLAY == 0
  return c;
#else
  vec4 x = c * texture(eng_OverlayMultiply, uv);
#if ENG_OVERLAY == 1
  return x;
#else
  vec4 o = texture(eng_OverlayOver, uv);
  return x * (1.0 - o.a) + o * o.a;
#endif
#endif
}
#define main eng_shader_main
#line 1
)";

// The core profile has no alpha test: every shader's variants with it get it here. The stored
// byte is what counts.
constexpr const char* kFragmentEpilogue = R"(
#undef main
void main() {
  eng_shader_main();
#if ENG_ALPHA_TEST
  if (floor(out_Colour.a * 255.0 + 0.5) <= eng_AlphaRef) discard;
#endif
}
)";

std::string strip_version(const std::string& body) {
  static const std::regex version(R"(^\s*#\s*version[^\n]*)");
  return std::regex_replace(body, version, "", std::regex_constants::format_first_only);
}

std::string strip_comments(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
      out += '\n';
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 1;
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

// The source without comments and without any white space, for matching whole statements.
std::string squeezed(const std::string& source) {
  std::string out;
  for (char c : strip_comments(source))
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

// Whether the fragment stage reads the base texture only as texture(u_BaseTexture, v_uv) and
// uses v_uv for nothing else, and the vertex stage hands on in_TextureCoord as v_uv and nothing
// more: such a shader sees the same texels wherever the frame lies in a texture. A name that
// merely begins the same (v_uv2) counts against it, which only errs on the safe side.
bool reads_frame_as_given(const std::string& vertex_source, const std::string& fragment_source) {
  const std::string v = squeezed(vertex_source), f = squeezed(fragment_source);
  const std::string hand_on = "v_uv=in_TextureCoord;";
  if (occurrences(v, hand_on) != 1 || occurrences(v, "in_TextureCoord") != 1 ||
      occurrences(v, "v_uv") != 1 + occurrences(v, "outvec2v_uv;"))
    return false;
  const int reads = occurrences(f, "texture(u_BaseTexture,v_uv)") +
                    occurrences(f, "texture2D(u_BaseTexture,v_uv)");
  return occurrences(f, "u_BaseTexture") == reads &&
         occurrences(f, "v_uv") == reads + occurrences(f, "invec2v_uv;");
}

bool uniform_type(const std::string& type, UniformKind& kind, int& components) {
  static const struct {
    const char* name;
    UniformKind kind;
    int components;
  } kTypes[] = {{"float", UniformKind::Float, 1},      {"vec2", UniformKind::Float, 2},
                {"vec3", UniformKind::Float, 3},       {"vec4", UniformKind::Float, 4},
                {"int", UniformKind::Int, 1},          {"ivec2", UniformKind::Int, 2},
                {"ivec3", UniformKind::Int, 3},        {"ivec4", UniformKind::Int, 4},
                {"bool", UniformKind::Int, 1},         {"mat2", UniformKind::Matrix, 2},
                {"mat3", UniformKind::Matrix, 3},      {"mat4", UniformKind::Matrix, 4},
                {"sampler2D", UniformKind::Sampler, 1}};
  for (const auto& t : kTypes) {
    if (type == t.name) {
      kind = t.kind;
      components = t.components;
      return true;
    }
  }
  return false;
}

bool read_text(const std::string& path, std::string& out) {
  std::optional<std::string> text = files::read_whole_file(path);
  if (!text) return false;
  out = std::move(*text);
  return true;
}

// A line `#include "name"` takes in that file of the shaders folder, as it is (its own includes are
// not taken in): the parts that a family of shaders shares are written once. False, with the name
// in `missing`, when the file cannot be read.
bool take_in_includes(const std::string& dir, std::string& source, std::string& missing) {
  static const std::regex include(R"re(^\s*#\s*include\s+"([^"/\\]+)"\s*$)re");
  std::istringstream in(source);
  std::string out, line;
  while (std::getline(in, line)) {
    std::smatch mm;
    if (!std::regex_match(line, mm, include)) {
      out += line + '\n';
      continue;
    }
    std::string part;
    if (!read_text(dir + mm[1].str(), part)) {
      missing = mm[1].str();
      return false;
    }
    out += part;
    if (!part.empty() && part.back() != '\n') out += '\n';
  }
  source = std::move(out);
  return true;
}

// The engine's own shader: the texel times the vertex colour.
constexpr const char* kDefaultVertex = R"(out vec4 v_colour;
out vec2 v_uv;
void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_colour = in_Colour;
  v_uv = in_TextureCoord;
}
)";

constexpr const char* kDefaultFragment = R"(in vec4 v_colour;
in vec2 v_uv;
void main() {
  out_Colour = texture(u_BaseTexture, v_uv) * v_colour;
}
)";

// The engine's own shader for a present that lays the world overlay.
constexpr const char* kOverlaidFragment = R"(in vec4 v_colour;
in vec2 v_uv;
void main() {
  out_Colour = eng_overlay(texture(u_BaseTexture, v_uv), v_uv) * v_colour;
}
)";

void free_programs(ShaderEntry& e) {
  for (int& p : e.program) {
    if (p) m().backend->free_program(p);
    p = 0;
  }
}

// One line for each line of the compiler's log, each naming the shader, so a search of the debug
// log for the shader finds all it says.
void report_compile_failure(const std::string& name, const std::string& log) {
  const std::string head = "shaders: " + name + " did not compile: ";
  std::istringstream lines(log);
  bool said = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    show_debug_message(head + line);
    said = true;
  }
  if (!said) show_debug_message(head + "the driver gave no log");
}

// Builds one variant of the shader's program and finds its uniforms in it; false, with the
// compiler's words, when it does not build.
bool build_variant(ShaderEntry& e, int variant) {
  Module& mod = m();
  e.built |= 1u << variant;
  std::string log;
  e.program[variant] = mod.backend->compile_program(
      full_vertex_source(e.vertex_source), full_fragment_source(e.fragment_source, variant), log);
  for (UniformSlot& u : e.uniforms)
    u.location[variant] =
        e.program[variant] ? mod.backend->uniform_location(e.program[variant], u.name) : -1;
  if (e.program[variant]) return true;
  std::string what = e.name;
  if (variant % kOverlayVariants) what += ", laying the world overlay,";
  if (variant >= kOverlayVariants) what += ", with the alpha test,";
  report_compile_failure(what, log);
  return false;
}

void compile(ShaderEntry& e) {
  e.compiled = false;
  if (!e.loaded || e.forced_fail) return;
  free_programs(e);
  e.built = 0;
  if (!build_variant(e, 0)) return;
  // Only a shader that takes the world overlay is built in the variants that lay it; one whose
  // variant fails to build has the overlay laid before its present instead. The variants with
  // the alpha test wait for a draw that asks for it.
  if (e.takes_overlay)
    for (int v = 1; v < kOverlayVariants; ++v) build_variant(e, v);
  e.compiled = true;
}

// Reads a shader asset's sources and the uniforms they declare, the first time it is asked for
// (and again when the index names another asset since). A shader without sources is reported, or
// added to `missing` for one report of them all.
ShaderEntry* shader_entry(double shader, std::vector<std::string>* missing = nullptr) {
  Module& mod = m();
  if (!std::isfinite(shader) || shader < 0) return nullptr;
  const int index = static_cast<int>(shader);
  const ShaderInfo* info = assets().shader(index);
  if (!info) return nullptr;
  if (index >= static_cast<int>(mod.shaders.size())) mod.shaders.resize(index + 1);
  ShaderEntry& e = mod.shaders[index];
  if (e.name == info->name) return &e;
  free_programs(e);
  if (mod.state.shader == index) {
    flush();
    mod.state.shader = -1;
  }
  e = ShaderEntry{};
  e.name = info->name;
  const std::string dir = assets().data_dir() + "/shaders/";
  if (!read_text(dir + info->vertex, e.vertex_source) ||
      !read_text(dir + info->fragment, e.fragment_source)) {
    if (missing) {
      missing->push_back(info->name);
    } else {
      show_debug_message("shaders: the sources of " + info->name + " (" + info->vertex + ", " +
                         info->fragment + ") were not found in " + dir);
    }
    return &e;
  }
  std::string missing_part;
  if (!take_in_includes(dir, e.vertex_source, missing_part) ||
      !take_in_includes(dir, e.fragment_source, missing_part)) {
    show_debug_message("shaders: " + info->name + " includes " + missing_part +
                       ", which was not found in " + dir);
    return &e;
  }
  e.loaded = true;
  e.takes_overlay = strip_comments(e.fragment_source).find("eng_overlay(") != std::string::npos;
  e.reads_frame_as_given = reads_frame_as_given(e.vertex_source, e.fragment_source);
  parse_uniforms(e.vertex_source, e.uniforms);
  parse_uniforms(e.fragment_source, e.uniforms);
  // Samplers take stages 1 up in the order the sources declare them.
  for (UniformSlot& u : e.uniforms) {
    if (u.kind != UniformKind::Sampler) continue;
    e.samplers.push_back(u.name);
    u.stage = static_cast<int>(e.samplers.size());
    if (u.stage >= kStageCount) {
      show_debug_message("shaders: " + info->name + " declares more samplers than the " +
                         std::to_string(kStageCount - 1) + " stages; " + u.name + " reads none");
      u.stage = -1;
    }
  }
  compile(e);
  return &e;
}

UniformSlot* uniform_slot(double handle) {
  Module& mod = m();
  if (!std::isfinite(handle) || handle < 0 ||
      handle >= static_cast<double>(mod.uniform_handles.size()))
    return nullptr;
  const UniformHandle& h = mod.uniform_handles[static_cast<std::size_t>(handle)];
  auto& uniforms = mod.shaders[h.shader].uniforms;  // re-read when its asset changed
  return h.slot < static_cast<int>(uniforms.size()) ? &uniforms[h.slot] : nullptr;
}

// Writes values into a uniform, from its first element on; the rest keep theirs.
void set_uniform(double handle, const double* values, std::size_t n, const char* fn) {
  UniformSlot* u = uniform_slot(handle);
  if (!u) {
    if (handle != -1) show_debug_message(std::string(fn) + ": no uniform " + string(handle));
    return;
  }
  if (u->kind == UniformKind::Sampler) {
    show_debug_message(std::string(fn) + ": " + u->name + " is a sampler; use texture_set_stage");
    return;
  }
  const int per = u->kind == UniformKind::Matrix ? u->components * u->components : u->components;
  const std::size_t size = static_cast<std::size_t>(per) * u->count;
  // The shader's draws so far used the old values.
  const Module& mod = m();
  const int shader = mod.uniform_handles[static_cast<std::size_t>(handle)].shader;
  if (mod.state.shader == shader) flush();
  if (u->values.size() != size) u->values.assign(size, 0.0f);
  for (std::size_t i = 0; i < n && i < size; ++i) u->values[i] = static_cast<float>(values[i]);
  u->set = true;
}

std::vector<double> reals(const Value& v) {
  std::vector<double> out;
  if (const Array* a = v.array()) {
    for (const Value& e : *a) out.push_back(e.real());
  }
  return out;
}

}  // namespace

std::string full_vertex_source(const std::string& body) {
  return std::string(kCommonPrelude) + kVertexPrelude + strip_version(body) + kVertexEpilogue;
}

std::string full_fragment_source(const std::string& body, int variant) {
  return std::string(kCommonPrelude) + "#define ENG_OVERLAY " +
         std::to_string(variant % kOverlayVariants) + "\n#define ENG_ALPHA_TEST " +
         std::to_string(variant / kOverlayVariants) + "\n" + kFragmentPrelude + strip_version(body) +
         kFragmentEpilogue;
}

void parse_uniforms(const std::string& source, std::vector<UniformSlot>& out) {
  const std::string text = strip_comments(source);
  // uniform [precision] type name[N] (, name[N])* ;
  static const std::regex decl(R"(\buniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+([^;]+);)");
  static const std::regex item(R"(^\s*(\w+)\s*(?:\[\s*(\d+)\s*\])?\s*$)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), decl); it != std::sregex_iterator();
       ++it) {
    UniformKind kind;
    int components;
    if (!uniform_type((*it)[1].str(), kind, components)) continue;
    std::stringstream names((*it)[2].str());
    std::string one;
    while (std::getline(names, one, ',')) {
      std::smatch mm;
      if (!std::regex_match(one, mm, item)) continue;
      const std::string name = mm[1].str();
      bool known = false;
      for (const UniformSlot& u : out) known = known || u.name == name;
      if (known) continue;
      UniformSlot slot;
      slot.name = name;
      slot.kind = kind;
      slot.components = components;
      slot.count = mm[2].matched ? std::max(1, std::stoi(mm[2].str())) : 1;
      out.push_back(std::move(slot));
    }
  }
}

int compile_default_program(int variant) {
  m().default_built |= 1u << variant;
  std::string log;
  const int p = m().backend->compile_program(
      full_vertex_source(kDefaultVertex),
      full_fragment_source(variant % kOverlayVariants ? kOverlaidFragment : kDefaultFragment,
                           variant),
      log);
  if (!p) show_debug_message("shaders: the engine's own shader did not compile:\n" + log);
  return p;
}

int program_for(int variant) {
  Module& mod = m();
  const int s = mod.state.shader;
  ShaderEntry* sh = s >= 0 && s < static_cast<int>(mod.shaders.size()) ? &mod.shaders[s] : nullptr;
  const std::array<int, kProgramVariants>& programs = sh ? sh->program : mod.default_program;
  const unsigned built = sh ? sh->built : mod.default_built;
  if (variant >= kOverlayVariants && !(built & (1u << variant))) {
    if (sh)
      build_variant(*sh, variant);
    else
      mod.default_program[variant] = compile_default_program(variant);
  }
  // A variant with the alpha test that does not build draws as the one without it.
  return programs[variant] ? programs[variant] : programs[variant % kOverlayVariants];
}

void load_shaders() {
  std::vector<std::string> missing;
  for (int i = 0; i < assets().count(AssetKind::Shader); ++i) shader_entry(i, &missing);
  if (missing.empty()) return;
  std::string names;
  for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
  show_debug_message("shaders: " + std::to_string(missing.size()) +
                     " shader(s) have no sources in " + assets().data_dir() +
                     "/shaders and stay uncompiled: " + names);
}

const ShaderEntry* current_shader() {
  const Module& mod = m();
  const int s = mod.state.shader;
  return s >= 0 && s < static_cast<int>(mod.shaders.size()) ? &mod.shaders[s] : nullptr;
}

}  // namespace gfx

using gfx::m;

void shader_set(double shader) {
  const gfx::ShaderEntry* e = gfx::shader_entry(shader);
  if (!e || !e->compiled) {
    show_debug_message("shader_set: shader " + string(shader) +
                       (e ? " is not compiled" : " does not exist"));
    return;
  }
  const int s = static_cast<int>(shader);
  if (m().state.shader == s) return;
  gfx::flush();
  m().state.shader = s;
}

void shader_reset() {
  if (m().state.shader < 0) return;
  gfx::flush();
  m().state.shader = -1;
}

double shader_current() {
  return m().state.shader;
}

bool shader_is_compiled(double shader) {
  const gfx::ShaderEntry* e = gfx::shader_entry(shader);
  return e && e->compiled;
}

double shader_get_uniform(double shader, const std::string& name) {
  gfx::Module& mod = m();
  const gfx::ShaderEntry* e = gfx::shader_entry(shader);
  if (!e) return -1;
  const int s = static_cast<int>(shader);
  for (std::size_t slot = 0; slot < e->uniforms.size(); ++slot) {
    if (e->uniforms[slot].name != name || e->uniforms[slot].kind == gfx::UniformKind::Sampler)
      continue;
    for (std::size_t h = 0; h < mod.uniform_handles.size(); ++h)
      if (mod.uniform_handles[h].shader == s &&
          mod.uniform_handles[h].slot == static_cast<int>(slot))
        return static_cast<double>(h);
    mod.uniform_handles.push_back({s, static_cast<int>(slot)});
    return static_cast<double>(mod.uniform_handles.size() - 1);
  }
  return -1;
}

double shader_get_sampler_index(double shader, const std::string& name) {
  const gfx::ShaderEntry* e = gfx::shader_entry(shader);
  if (!e) return -1;
  for (const gfx::UniformSlot& u : e->uniforms)
    if (u.kind == gfx::UniformKind::Sampler && u.name == name) return u.stage;
  return -1;
}

void shader_set_uniform_f(double h, double v1) {
  const double v[] = {v1};
  gfx::set_uniform(h, v, 1, "shader_set_uniform_f");
}
void shader_set_uniform_f(double h, double v1, double v2) {
  const double v[] = {v1, v2};
  gfx::set_uniform(h, v, 2, "shader_set_uniform_f");
}
void shader_set_uniform_f(double h, double v1, double v2, double v3) {
  const double v[] = {v1, v2, v3};
  gfx::set_uniform(h, v, 3, "shader_set_uniform_f");
}
void shader_set_uniform_f(double h, double v1, double v2, double v3, double v4) {
  const double v[] = {v1, v2, v3, v4};
  gfx::set_uniform(h, v, 4, "shader_set_uniform_f");
}
void shader_set_uniform_i(double h, double v1) {
  const double v[] = {std::trunc(v1)};
  gfx::set_uniform(h, v, 1, "shader_set_uniform_i");
}
void shader_set_uniform_i(double h, double v1, double v2) {
  const double v[] = {std::trunc(v1), std::trunc(v2)};
  gfx::set_uniform(h, v, 2, "shader_set_uniform_i");
}
void shader_set_uniform_i(double h, double v1, double v2, double v3) {
  const double v[] = {std::trunc(v1), std::trunc(v2), std::trunc(v3)};
  gfx::set_uniform(h, v, 3, "shader_set_uniform_i");
}
void shader_set_uniform_i(double h, double v1, double v2, double v3, double v4) {
  const double v[] = {std::trunc(v1), std::trunc(v2), std::trunc(v3), std::trunc(v4)};
  gfx::set_uniform(h, v, 4, "shader_set_uniform_i");
}

void shader_set_uniform_f_array(double h, std::span<const double> values) {
  gfx::set_uniform(h, values.data(), values.size(), "shader_set_uniform_f_array");
}
void shader_set_uniform_f_array(double h, const Value& values) {
  const std::vector<double> v = gfx::reals(values);
  gfx::set_uniform(h, v.data(), v.size(), "shader_set_uniform_f_array");
}
void shader_set_uniform_i_array(double h, std::span<const double> values) {
  std::vector<double> v(values.begin(), values.end());
  for (double& x : v) x = std::trunc(x);
  gfx::set_uniform(h, v.data(), v.size(), "shader_set_uniform_i_array");
}
void shader_set_uniform_matrix(double h) {
  const gfx::TargetFrame& t = gfx::current_target();
  const Matrix wvp = matrix_multiply(matrix_multiply(m().state.world, t.view), t.projection);
  gfx::set_uniform(h, wvp.data(), wvp.size(), "shader_set_uniform_matrix");
}
void shader_set_uniform_matrix_array(double h, std::span<const double> values) {
  gfx::set_uniform(h, values.data(), values.size(), "shader_set_uniform_matrix_array");
}

namespace gfx_test {

void fail_shader_compile(AssetIndex shader, bool fail) {
  gfx::ShaderEntry* e = gfx::shader_entry(shader);
  if (!e) return;
  if (fail && m().state.shader == shader) shader_reset();
  e->forced_fail = fail;
  gfx::compile(*e);
}

}  // namespace gfx_test

}  // namespace eng
