// A per-kind save record as a table of rows: each row is one saved value of an instance (its key,
// how it is stored, how it is read from and given to the instance, its default). One generic
// writer and one generic reader walk a record's rows; what a reader does besides reading values
// (where it creates the instance, the links it makes afterwards) is a short function beside the
// table.
//
// A writer deletes the kind's section, writes the rows of every active instance of exactly that
// kind, oldest first, with the instance's index after each key, and "count" last. A reader reads
// "count", destroys the kind's active instances and, for each index, reads the rows, creates the
// instance at the saved "x" and "y", reads the rows whose default is the new instance's own value,
// and gives the instance the row values in table order, so saved values win over its Create.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/debug.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "save/save_keys.h"

namespace game::save {

template <class T>
struct Row {
  std::string_view key;
  ValueKind kind = ValueKind::Real;
  eng::Value (*get)(const T&) = nullptr;
  /// nullptr: the value only feeds the creation or the record's own steps ("x", "y").
  void (*set)(T&, const eng::Value&) = nullptr;
  eng::Value def = 0.0;
  /// The default is the new instance's own value as its Create left it, so the row is read after
  /// the instance is created.
  bool own_default = false;
};

// ---- rows -------------------------------------------------------------------------------------

/// A real member (plain or an engine property).
template <class T, auto M>
Row<T> real(std::string_view key, double def = 0) {
  return {key,
          ValueKind::Real,
          [](const T& t) { return eng::Value(static_cast<double>(t.*M)); },
          [](T& t, const eng::Value& v) { t.*M = v.real(); },
          def,
          false};
}
/// A real member whose default is the new instance's own value.
template <class T, auto M>
Row<T> real_own(std::string_view key) {
  Row<T> r = real<T, M>(key);
  r.own_default = true;
  return r;
}
/// A text member; its default is the new instance's own text unless one is given.
template <class T, auto M>
Row<T> text(std::string_view key) {
  return {key,
          ValueKind::String,
          [](const T& t) { return eng::Value(t.*M); },
          [](T& t, const eng::Value& v) { t.*M = v.str(); },
          eng::Value(std::string()),
          true};
}
template <class T, auto M>
Row<T> text(std::string_view key, std::string def) {
  Row<T> r = text<T, M>(key);
  r.def = eng::Value(std::move(def));
  r.own_default = false;
  return r;
}
/// A key's text as a template argument.
template <std::size_t N>
struct KeyText {
  constexpr KeyText(const char (&text)[N]) { std::copy_n(text, N, chars); }
  char chars[N];
};
/// A real member the instance divides by (a full rock's stone, a full health, a whole build
/// time): a saved value not above 0, which nothing can be divided by (a missing key reads 0),
/// keeps the instance's own from its Create, with a debug line.
template <class T, auto M, KeyText K>
Row<T> divisor() {
  Row<T> r = real<T, M>(K.chars);
  r.set = [](T& t, const eng::Value& v) {
    if (eng::real_gt(v.real(), 0)) {
      t.*M = v.real();
      return;
    }
    eng::show_debug_message("save: a saved " + std::string(K.chars) + " of " + eng::string(v) +
                            " is not above 0, which the game divides by; its own is kept");
  };
  return r;
}
/// Alarm n, as the engine holds it (-1 when stopped).
template <class T, int N>
Row<T> alarm(std::string_view key, double def = 0) {
  return {key,
          ValueKind::Real,
          [](const T& t) { return eng::Value(t.alarm[N]); },
          [](T& t, const eng::Value& v) { t.alarm[N] = v.real(); },
          def,
          false};
}
/// A position the reader creates the instance at ("x", "y"): read before creation, not assigned.
template <class T, auto M>
Row<T> place(std::string_view key) {
  return {key,
          ValueKind::Real,
          [](const T& t) { return eng::Value(static_cast<double>(t.*M)); },
          nullptr,
          0.0,
          false};
}
template <class T>
Row<T> place_x() {
  return place<T, &eng::Instance::x>("x");
}
template <class T>
Row<T> place_y() {
  return place<T, &eng::Instance::y>("y");
}
/// The instance's sprite as its asset index; the default is the new instance's own sprite.
template <class T>
Row<T> sprite(std::string_view key) {
  return {key,
          ValueKind::Real,
          [](const T& t) { return eng::Value(static_cast<double>(t.sprite_index)); },
          [](T& t, const eng::Value& v) { t.sprite_index = v.real(); },
          0.0,
          true};
}

// ---- records ----------------------------------------------------------------------------------

/// The values of one saved instance, in the order of its record's rows.
template <class T>
class Values {
 public:
  Values(std::span<const Row<T>> rows) : m_rows(rows), m_values(rows.size()) {}
  /// The value of the row with this key (undefined for a key the record has no row for).
  const eng::Value& operator[](std::string_view key) const {
    for (std::size_t r = 0; r < m_rows.size(); ++r)
      if (m_rows[r].key == key) return m_values[r];
    static const eng::Value none;
    return none;
  }
  double real(std::string_view key) const { return (*this)[key].real(); }
  eng::Value& at(std::size_t r) { return m_values[r]; }
  const eng::Value& at(std::size_t r) const { return m_values[r]; }

 private:
  std::span<const Row<T>> m_rows;
  std::vector<eng::Value> m_values;
};

template <class T>
struct Record {
  std::span<const Row<T>> rows;
  /// Makes the saved instance from the values read before creation; nullptr creates it at
  /// ("x", "y") as the kind. It may return nullptr to skip the entry (a debug line says why).
  T* (*create)(eng::ObjectIndex kind, const Values<T>& v) = nullptr;
  /// The reader's steps after the values are given (links, activation, ...).
  void (*finish)(T& inst, const Values<T>& v) = nullptr;
  /// A writer that leaves an instance out; the next one written takes its index.
  bool (*skip)(const T& inst) = nullptr;
};

/// Writes one instance's rows at index i.
template <class T>
void write_rows(eng::IniFile& file, std::string_view section, int i, const T& inst,
                std::span<const Row<T>> rows) {
  for (const Row<T>& row : rows)
    write_value(file, section, key_at(row.key, i), row.kind, row.get(inst));
}

/// Reads index i's rows that do not default to the instance's own value.
template <class T>
Values<T> read_rows_before(const eng::IniFile& file, std::string_view section, int i,
                           std::span<const Row<T>> rows) {
  Values<T> v(rows);
  std::string key;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!rows[r].own_default)
      v.at(r) = read_value(file, section, key_at(key, rows[r].key, i), rows[r].kind, rows[r].def);
  return v;
}
/// Reads the rest, with the new instance's own values as the defaults, then gives it every row
/// that has a setter, in table order.
template <class T>
void read_rows_after(const eng::IniFile& file, std::string_view section, int i, T& inst,
                     Values<T>& v, std::span<const Row<T>> rows) {
  std::string key;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].own_default)
      v.at(r) =
          read_value(file, section, key_at(key, rows[r].key, i), rows[r].kind, rows[r].get(inst));
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].set) rows[r].set(inst, v.at(r));
}

template <class T>
void write_kind(eng::IniFile& file, eng::ObjectIndex kind, const Record<T>& rec) {
  const std::string section = section_of(kind);
  file.section_delete(section);
  int i = 0;
  for (eng::Instance* inst : instances_of(kind)) {
    const T& t = static_cast<const T&>(*inst);
    if (rec.skip && rec.skip(t)) continue;
    write_rows(file, section, i, t, rec.rows);
    ++i;
  }
  file.write_real(section, "count", i);
}

template <class T>
void read_kind(const eng::IniFile& file, eng::ObjectIndex kind, const Record<T>& rec) {
  const std::string section = section_of(kind);
  const int count = read_count(file, section);
  destroy_kind(kind);
  for (int i = 0; i < count; ++i) {
    // An index with no keys at all: an instance left out by a writer that still used up its
    // index (files saved before a left-out instance gave its index to the next).
    if (rec.skip && !rec.rows.empty() && !file.key_exists(section, key_at(rec.rows[0].key, i)))
      continue;
    Values<T> v = read_rows_before(file, section, i, rec.rows);
    T* inst = nullptr;
    if (rec.create) {
      inst = rec.create(kind, v);
    } else {
      inst = eng::as<T>(eng::instance_create(v.real("x"), v.real("y"), kind));
    }
    if (!inst) continue;
    read_rows_after(file, section, i, *inst, v, rec.rows);
    if (rec.finish) rec.finish(*inst, v);
  }
}

/// Notes every real of the saved instances that is not a number, and a bad "count". False when
/// the count is bad: no entry was looked at.
template <class T>
bool check_kind(const eng::IniFile& file, std::string_view section, std::span<const Row<T>> rows,
                Problems& problems) {
  if (!check_count(file, section, problems)) return false;
  const int count = read_count(file, section);
  std::string key;
  for (int i = 0; i < count; ++i)
    for (const Row<T>& row : rows)
      if (row.kind == ValueKind::Real) check_real(file, section, key_at(key, row.key, i), problems);
  return true;
}

/// A section's key names in the order written, "count" last, as the file format lists them.
struct SectionKeys {
  std::string section;
  std::vector<std::string> keys;
};
template <class T>
std::vector<std::string> key_names(std::span<const Row<T>> rows) {
  std::vector<std::string> keys;
  for (const Row<T>& row : rows) keys.emplace_back(row.key);
  return keys;
}

}  // namespace game::save
