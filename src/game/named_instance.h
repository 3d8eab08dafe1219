// How a lower folder reads what an object above it carries for it: the object is found by its
// name, and the part read is a field group or class declared low enough to include.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

/// The earliest active instance of the object called `name` as T (its field group or a parent
/// class), or nullptr when the object is not registered, has no active instance or has no T part.
template <class T>
T* first_named(std::string_view name) {
  const eng::ObjectIndex obj = eng::objects().find(name);
  return obj < 0 ? nullptr : eng::as<T>(eng::instance_find(obj, 0));
}

/// The index of the object called `name` (-1 when it is not registered), looked up again only
/// when the registrations change: for names asked for by every barrier made or destroyed.
class NamedObject {
 public:
  explicit constexpr NamedObject(std::string_view name) : m_name(name) {}
  eng::ObjectIndex index() const {
    const std::uint64_t now = eng::objects().generation();
    if (now != m_generation) {
      m_index = eng::objects().find(m_name);
      m_generation = now;
    }
    return m_index;
  }

 private:
  std::string_view m_name;
  mutable std::uint64_t m_generation = 0;  // the registry's counts start at 1
  mutable eng::ObjectIndex m_index = -1;
};

}  // namespace game
