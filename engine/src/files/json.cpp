// JSON decoding straight into maps and lists (a SAX handler, so no tree is built twice and no
// recursion grows with the text), and encoding a map back to text.
#include "engine/json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/debug.h"
#include "engine/ds.h"

namespace eng {

namespace {

/// Deeper nesting is refused, in both directions; the game's files nest two or three levels.
constexpr std::size_t kMaxDepth = 512;

// Parser events end up in add, open or close, which act on the innermost open container at the
// back of m_stack. For {"a":[1]} the map becomes m_root, key "a" waits in its frame, the list is
// linked under it, 1 goes into the list, and two closes empty the stack. finish must follow the
// parse, as it alone hands out or frees the result.
class DsBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return add(Value()); }
  bool boolean(bool b) override { return add(Value(b ? 1.0 : 0.0)); }
  bool number_integer(number_integer_t n) override { return add(Value(static_cast<double>(n))); }
  bool number_unsigned(number_unsigned_t n) override { return add(Value(static_cast<double>(n))); }
  bool number_float(number_float_t x, const string_t&) override { return add(Value(x)); }
  bool string(string_t& s) override { return add(Value(std::move(s))); }
  bool binary(binary_t&) override { return false; }  // never produced by JSON text
  bool start_object(std::size_t) override { return open(ds_map_create(), true); }
  // The key waits in the map's frame until its value arrives in add or open. The parser sends keys
  // only inside an object, so the stack is not empty here.
  bool key(string_t& k) override {
    m_stack.back().key = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(ds_list_create(), false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    m_error = ex.what();
    return false;
  }

  /// The finished map, or -1 after freeing whatever was built.
  DsId finish(bool ok, std::string_view text) {
    if (ok && m_stack.empty() && m_root >= 0) return m_root;
    // A parse that fails without a recorded error was stopped by open at the depth limit.
    if (m_error.empty()) m_error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    show_debug_message("json_decode: not JSON (" + m_error + "): \"" +
                       std::string(text.substr(0, 60)) + (text.size() > 60 ? "...\"" : "\""));
    // Linked containers are freed through m_root, but an orphan still open has no parent to free
    // it. Its own children are linked to it and go with it.
    for (const Frame& f : m_stack) {
      if (f.orphan) destroy(f);
    }
    if (m_root >= 0) ds_map_destroy(m_root);
    return -1;
  }

 private:
  struct Frame {
    DsId id;
    bool is_map;
    std::string key;
    bool orphan = false;  ///< the value of a repeated key: built, then thrown away
  };

  static void destroy(const Frame& f) {
    if (f.is_map) {
      ds_map_destroy(f.id);
    } else {
      ds_list_destroy(f.id);
    }
  }

  // An empty stack means the whole text is one bare value, so it gets a wrapping map: 42 becomes
  // {"default":42}.
  bool add(Value v) {
    if (m_stack.empty()) {
      m_root = ds_map_create();
      ds_map_add(m_root, "default", v);
      return true;
    }
    Frame& top = m_stack.back();
    if (top.is_map) {
      ds_map_add(top.id, top.key, v);  // keeps the first of a repeated key
    } else {
      ds_list_add(top.id, std::move(v));
    }
    return true;
  }

  // The caller has already created id, so each way out of here must link it, mark it as an orphan
  // or destroy it.
  bool open(DsId id, bool is_map) {
    Frame f{id, is_map, {}};
    // With 512 containers open, the next one is refused before it is linked anywhere, so it has to
    // be freed on the spot.
    if (m_stack.size() >= kMaxDepth) {
      destroy(f);
      return false;
    }
    if (m_stack.empty()) {
      if (is_map) {
        m_root = id;
      } else {
        m_root = ds_map_create();
        ds_map_add_list(m_root, "default", id);
      }
    } else if (Frame& top = m_stack.back(); top.is_map) {
      // A container under a key already present is left unlinked, yet still goes on the stack so
      // that its contents have somewhere to land until close frees it.
      if (ds_map_exists(top.id, top.key)) {
        f.orphan = true;
      } else if (is_map) {
        ds_map_add_map(top.id, top.key, id);
      } else {
        ds_map_add_list(top.id, top.key, id);
      }
    } else {
      // A list takes the id as a plain number first; the mark at its position then makes it an
      // owned structure, so the position is read after the add.
      ds_list_add(top.id, id);
      const int pos = ds_list_size(top.id) - 1;
      if (is_map) {
        ds_list_mark_as_map(top.id, pos);
      } else {
        ds_list_mark_as_list(top.id, pos);
      }
    }
    m_stack.push_back(std::move(f));
    return true;
  }

  bool close() {
    // The frame holds the only record of an orphan's id, so it is destroyed before the pop.
    if (m_stack.back().orphan) destroy(m_stack.back());
    m_stack.pop_back();
    return true;
  }

  std::vector<Frame> m_stack;
  DsId m_root = -1;
  std::string m_error;
};

using Json = nlohmann::ordered_json;

Json scalar_json(const Value& v, std::size_t depth) {
  if (v.is_real()) {
    const double x = v.real();
    if (!std::isfinite(x)) return nullptr;
    // Whole numbers print without a point, as the game writes counts and prices.
    if (x == std::trunc(x) && std::fabs(x) < 9007199254740992.0) {
      // Below 2^53 a double holds whole numbers exactly and the cast cannot overflow: 5.0 prints
      // as 5, while 10.5 skips this branch.
      return static_cast<std::int64_t>(x);
    }
    return x;
  }
  if (v.is_string()) return v.str();
  if (const Array* a = v.array(); a && depth < kMaxDepth) {
    Json out = Json::array();
    for (const Value& e : *a) out.push_back(scalar_json(e, depth + 1));
    return out;
  }
  return nullptr;
}

// map and list call each other for nested structures, and m_path holds those open from the root
// down to the current one.
class Encoder {
 public:
  Json map(DsId id, std::size_t depth) {
    if (!enter(id, true, depth)) return nullptr;
    Json out = Json::object();
    for (Value k = ds_map_find_first(id); !k.is_undefined(); k = ds_map_find_next(id, k)) {
      const Value v = ds_map_find_value(id, k);
      // The ownership marks decide, not the value: a number that merely equals some id is written
      // as a number.
      Json j = ds_map_is_map(id, k)    ? map(static_cast<DsId>(v.real()), depth + 1)
               : ds_map_is_list(id, k) ? list(static_cast<DsId>(v.real()), depth + 1)
                                       : scalar_json(v, depth);
      out.emplace(eng::string(k), std::move(j));
    }
    // Only ancestors stay on the path, so one structure met twice side by side is written out both
    // times.
    m_path.pop_back();
    return out;
  }

  Json list(DsId id, std::size_t depth) {
    if (!enter(id, false, depth)) return nullptr;
    Json out = Json::array();
    const int n = ds_list_size(id);
    for (int i = 0; i < n; ++i) {
      const Value v = ds_list_find_value(id, i);
      out.push_back(ds_list_is_map(id, i)    ? map(static_cast<DsId>(v.real()), depth + 1)
                    : ds_list_is_list(id, i) ? list(static_cast<DsId>(v.real()), depth + 1)
                                             : scalar_json(v, depth));
    }
    m_path.pop_back();
    return out;
  }

 private:
  // A structure that (through ownership marks) holds itself is written as null once.
  bool enter(DsId id, bool is_map, std::size_t depth) {
    for (const auto& [m, i] : m_path) {
      if (m == is_map && i == id) {
        show_debug_message("json_encode: a structure holds itself; written as null");
        return false;
      }
    }
    if (depth >= kMaxDepth) {
      show_debug_message("json_encode: nested too deep; written as null");
      return false;
    }
    m_path.emplace_back(is_map, id);
    return true;
  }

  std::vector<std::pair<bool, DsId>> m_path;
};

}  // namespace

DsId json_decode(std::string_view text) {
  DsBuilder builder;
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const nlohmann::json::exception& e) {
    // Recording the exception's message keeps finish from reporting the failure as too much
    // nesting.
    builder.parse_error(0, "", e);
  }
  return builder.finish(ok, text);
}

std::string json_encode(DsId map) {
  if (!ds_exists(Value(map), ds_type_map)) {
    show_debug_message("json_encode: " + std::to_string(map) + " is not a map");
    return "{}";
  }
  // Bytes that are not valid UTF-8 become U+FFFD; the default handler would throw instead.
  return Encoder().map(map, 0).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
