// The object registry: every object type's index, name, parent and defaults, the events its class
// defines, and its numbered event tables. Indices come from a checked-in index list (name -> index),
// never from registration order, because events run by object index and saves store indices.
//
// Registration is one explicit call per object, in the owning subsystem's register function:
//   reg.add<obj_Tree, obj_ResourceNode>({"obj_Tree", "spr_Tree", "", -25, true, true, false});
// A class may declare `static void events(eng::EventTable<T>& t)` for numbered events and
// `static void fields(eng::FieldTable<T>& t)` for fields a room may set by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/math.h"
#include "engine/text_hash.h"
#include "engine/value.h"

namespace eng {

/// One row of an object's definition, as the game states it.
struct ObjectDef {
  std::string_view name;
  std::string_view sprite = {};
  std::string_view mask = {};
  double depth = 0;
  bool visible = true;
  bool solid = false;
  bool persistent = false;
};

using Handler = std::function<void(Instance&)>;
/// A collision event of one class against the instances of another (and its descendants).
struct CollisionHandler {
  std::function<void(Instance& self, Instance& other)> run;
  /// When set, the pairs it holds true for are left out before their masks are compared: the
  /// handler would do nothing with them (see EventTable::collision).
  std::function<bool(const Instance& self, const Instance& other)> passes_by;
  /// When set, passes_by is "the two keys are equal" (real_eq) with these keys of each side, and
  /// the stage may read a receiver's key once for all the partners round it in one look for
  /// contacts (see EventTable::collision_unless_same).
  std::function<double(const Instance& self)> self_key;
  std::function<double(const Instance& other)> other_key;
  /// When set, true for a receiver that passes_by holds true for with every partner, told from
  /// the receiver alone (see EventTable::collision).
  std::function<bool(const Instance& self)> passes_all;
  void operator()(Instance& self, Instance& other) const { run(self, other); }
};

inline constexpr int kUserEventCount = 16;
inline constexpr int kKeyCount = 256;

/// Per-number events of one class, merged over its parent's (the class's own entry wins).
template <class T>
class EventTable;

/// Fields a room file may set by name on a placed instance.
template <class T>
class FieldTable;

/// The numbered events and fields a class declares itself (before merging with its parent's).
struct OwnTables {
  std::array<Handler, kAlarmCount> alarms;
  std::array<Handler, kUserEventCount> user_events;
  std::unordered_map<int, Handler> key_press, key_release, keyboard;
  /// Keyed by the address of the target class's index, which may be registered later.
  std::vector<std::pair<const ObjectIndex*, CollisionHandler>> collisions;
  std::unordered_map<std::string, std::function<void(Instance&, const Value&)>> fields;
};

struct ObjectInfo {
  ObjectIndex index = -1;
  std::string name;
  ObjectIndex parent = -1;
  std::string sprite_name, mask_name;
  AssetIndex sprite = -1;
  AssetIndex mask = -1;
  double depth = 0;
  bool visible = true;
  bool solid = false;
  bool persistent = false;
  std::function<std::unique_ptr<Instance>()> factory;
  /// sizeof the class, so event passes can fetch its own members ahead of an instance's turn.
  std::size_t instance_size = sizeof(Instance);
  /// Which fixed events some class in the chain (below the instance base) defines.
  std::array<bool, static_cast<int>(Event::Count)> defines{};
  /// What the class declared; the tables below merge it over the parent's (own entries win).
  OwnTables own;
  const ObjectIndex* parent_ref = nullptr;
  std::array<Handler, kAlarmCount> alarms;
  std::array<Handler, kUserEventCount> user_events;
  std::unordered_map<int, Handler> key_press, key_release, keyboard;
  /// Collision handlers keyed by the other instance's object (or an ancestor of it).
  std::unordered_map<ObjectIndex, CollisionHandler> collisions;
  std::unordered_map<std::string, std::function<void(Instance&, const Value&)>> fields;
  bool registered = false;
};

template <class T>
struct ObjectTraits {
  /// Set when T is registered; -1 for classes that are not objects (the root classes).
  static inline ObjectIndex index = -1;
};

/// The object index of class T (-1 when T is not a registered object).
template <class T>
ObjectIndex object_index_of() {
  return ObjectTraits<T>::index;
}

class ObjectRegistry {
 public:
  /// Loads the index list: one "index<TAB>name" per line; '#' starts a comment. Indices are unique
  /// and need not be contiguous. Returns false (with a debug message) on a malformed file. An
  /// index above kMaxAssetIndex refuses the rest of the list and says where in `refused` (or in a
  /// debug line without it).
  bool load_index_list(const std::string& text, std::string* refused = nullptr);
  /// Sets one index by hand (engine tests).
  void set_index(std::string_view name, ObjectIndex index);

  /// Registers T with parent class P (P is a registered object or a non-object root class). The
  /// name must be in the index list. Objects may be registered in any order: parents, inherited
  /// event tables and collision targets are resolved when the registry is first queried.
  template <class T, class P>
  void add(const ObjectDef& def);

  const ObjectInfo* info(ObjectIndex index) const;
  ObjectInfo* info_mut(ObjectIndex index);
  ObjectIndex find(std::string_view name) const;
  /// One past the highest registered index.
  int size() const { return static_cast<int>(m_objects.size()); }
  /// True when `index` is `ancestor` or descends from it.
  bool is_same_or_child(ObjectIndex index, ObjectIndex ancestor) const;
  /// Registered objects whose class defines the event, in ascending index.
  const std::vector<ObjectIndex>& defining(Event e) const;
  /// Registered objects with any numbered event of the kind (alarm, key, collision...).
  const std::vector<ObjectIndex>& with_collisions() const {
    rebuild_derived();
    return m_with_collisions;
  }
  /// Counts changes of the registrations: equal counts mean the same families.
  std::uint64_t generation() const { return m_generation; }
  /// The object itself and every registered descendant, ascending.
  const std::vector<ObjectIndex>& family(ObjectIndex index) const;
  /// The collision handler `self_obj` runs against an instance of `other_obj`: the one for
  /// other_obj itself, else for its nearest ancestor; nullptr when none.
  const CollisionHandler* collision_handler(ObjectIndex self_obj, ObjectIndex other_obj) const;
  /// Resolves sprite and mask names through `lookup` (name -> asset index, -1 when unknown).
  void resolve_assets(const std::function<AssetIndex(std::string_view)>& lookup);
  /// Drops every registration and index (tests).
  void clear();

 private:
  ObjectInfo& begin_add(const ObjectDef& def, const ObjectIndex* parent_ref);
  void finish_add(ObjectInfo& info);

  TextMap<ObjectIndex> m_index_of;  ///< found by any view of a name, with no copy made
  mutable std::vector<ObjectInfo> m_objects;
  mutable std::vector<std::vector<ObjectIndex>> m_families;
  mutable std::vector<std::uint64_t> m_in_family;  ///< per object, a bit for each family member
  mutable std::size_t m_family_words = 0;
  mutable std::vector<std::vector<const CollisionHandler*>> m_collision_cache;
  mutable bool m_derived_valid = false;
  std::uint64_t m_generation = 1;
  std::array<std::vector<ObjectIndex>, static_cast<int>(Event::Count)> m_defining;
  mutable std::vector<ObjectIndex> m_with_collisions;
  void rebuild_derived() const;
  void merge_tables(ObjectIndex index, std::vector<char>& done) const;
};

ObjectRegistry& objects();

template <class T>
class EventTable {
 public:
  explicit EventTable(ObjectInfo& info) : m_info(info) {}
  void alarm(int n, void (T::*f)()) {
    if (n >= 0 && n < kAlarmCount) m_info.own.alarms[n] = wrap(f);
  }
  void user_event(int n, void (T::*f)()) {
    if (n >= 0 && n < kUserEventCount) m_info.own.user_events[n] = wrap(f);
  }
  /// Key Press of one key (fires once per press).
  void key_press(int key, void (T::*f)()) { m_info.own.key_press[key] = wrap(f); }
  /// Key Release of one key.
  void key_release(int key, void (T::*f)()) { m_info.own.key_release[key] = wrap(f); }
  /// Keyboard: every step while the key is held.
  void keyboard(int key, void (T::*f)()) { m_info.own.keyboard[key] = wrap(f); }
  /// Collision with instances of U and of U's descendants (a handler for a nearer ancestor of the
  /// other instance's object wins).
  template <class U>
  void collision(void (T::*f)(U& other)) {
    m_info.own.collisions.emplace_back(&ObjectTraits<U>::index, CollisionHandler{run(f), {}, {}, {}, {}});
  }
  /// As above, leaving out the pairs `passes_by` holds true for: those the handler would do
  /// nothing with, told from what no collision handler changes on an instance that stays (the
  /// sides of the pair, say). It is asked when the stage looks for the receiver's contacts,
  /// before their masks are compared. Such a pair is no contact for this handler even when one
  /// of the two is solid: neither is moved back for it (the other side's own handler, if it has
  /// one, still meets it). A crowd's shots flying through their own side cost no mask and no
  /// event, and are not held back at their own side's solid walls.
  template <class U>
  void collision(void (T::*f)(U& other), bool (*passes_by)(const T& self, const U& other)) {
    m_info.own.collisions.emplace_back(
        &ObjectTraits<U>::index,
        CollisionHandler{run(f), [passes_by](const Instance& self, const Instance& o) {
                           return passes_by(static_cast<const T&>(self),
                                            static_cast<const U&>(o));
                         },
                         {}, {}, {}});
  }
  /// The same, with `passes_all`, which holds for a receiver that `passes_by` holds true for
  /// with every partner whatever it is (a shot that cannot be shot): the stage then looks for
  /// such a receiver's contacts only among its other partner objects, when this is the first of
  /// them with such a test.
  template <class U>
  void collision(void (T::*f)(U& other), bool (*passes_by)(const T& self, const U& other),
                 bool (*passes_all)(const T& self)) {
    collision(f, passes_by);
    m_info.own.collisions.back().second.passes_all = [passes_all](const Instance& self) {
      return passes_all(static_cast<const T&>(self));
    };
  }
  /// The same, the handler doing nothing with a pair whose two keys are equal (real_eq): its
  /// receiver's key and its partner's, told from what no collision handler changes (the side
  /// each belongs to, say). A crowd of receivers round many partners (a horde's own shots in
  /// its midst) then has each receiver's key read once for all of them, not once a pair.
  template <class U>
  void collision_unless_same(void (T::*f)(U& other), double (*self_key)(const T& self),
                             double (*other_key)(const U& other)) {
    CollisionHandler h{run(f), [self_key, other_key](const Instance& self, const Instance& o) {
                         return real_eq(self_key(static_cast<const T&>(self)),
                                        other_key(static_cast<const U&>(o)));
                       },
                       {}, {}, {}};
    h.self_key = [self_key](const Instance& self) { return self_key(static_cast<const T&>(self)); };
    h.other_key = [other_key](const Instance& o) { return other_key(static_cast<const U&>(o)); };
    m_info.own.collisions.emplace_back(&ObjectTraits<U>::index, std::move(h));
  }

 private:
  static Handler wrap(void (T::*f)()) {
    return [f](Instance& i) { (static_cast<T&>(i).*f)(); };
  }
  template <class U>
  static auto run(void (T::*f)(U& other)) {
    return [f](Instance& self, Instance& o) { (static_cast<T&>(self).*f)(static_cast<U&>(o)); };
  }
  ObjectInfo& m_info;
};

/// An asset field's value from a room file: a name is looked up (an unknown name is reported and
/// gives `noone`), a number is taken as the index itself.
AssetIndex field_asset(const Value& v, std::string_view field);

template <class T>
class FieldTable {
 public:
  explicit FieldTable(ObjectInfo& info) : m_info(info) {}
  /// A sprite, sound or other asset that the room names.
  void asset(const std::string& name, AssetIndex T::*member) {
    m_info.own.fields[name] = [member, name](Instance& i, const Value& v) {
      static_cast<T&>(i).*member = field_asset(v, name);
    };
  }
  template <class M>
  void field(const std::string& name, M T::*member) {
    m_info.own.fields[name] = [member](Instance& i, const Value& v) {
      auto& slot = static_cast<T&>(i).*member;
      if constexpr (std::is_same_v<M, std::string>) {
        slot = v.str();
      } else if constexpr (std::is_same_v<M, Value>) {
        slot = v;
      } else if constexpr (std::is_same_v<M, bool>) {
        slot = v.truthy();
      } else if constexpr (std::is_arithmetic_v<M>) {
        slot = static_cast<M>(v.real());
      } else {
        slot = v.real();  // a built-in variable whose write keeps the engine's copies right
      }
    };
  }

 private:
  ObjectInfo& m_info;
};

namespace detail {
template <class T, class = void>
struct has_events : std::false_type {};
template <class T>
struct has_events<T, std::void_t<decltype(T::events(std::declval<EventTable<T>&>()))>>
    : std::true_type {};
template <class T, class = void>
struct has_fields : std::false_type {};
template <class T>
struct has_fields<T, std::void_t<decltype(T::fields(std::declval<FieldTable<T>&>()))>>
    : std::true_type {};
}  // namespace detail

template <class T, class P>
void ObjectRegistry::add(const ObjectDef& def) {
  static_assert(std::is_base_of_v<Instance, T>, "objects derive from the instance base");
  static_assert(std::is_base_of_v<P, T>, "the parent must be a base class of the object");
  ObjectInfo& info = begin_add(def, &ObjectTraits<P>::index);
  if (info.index < 0) return;
  ObjectTraits<T>::index = info.index;
  info.factory = [] { return std::unique_ptr<Instance>(new T()); };
  info.instance_size = sizeof(T);
#define ENG_DEFINES(name) \
  info.defines[static_cast<int>(Event::name)] = \
      !std::is_same_v<decltype(&T::name), decltype(&Instance::name)>;
  ENG_FIXED_EVENTS(ENG_DEFINES)
#undef ENG_DEFINES
  if constexpr (detail::has_events<T>::value) {
    EventTable<T> table(info);
    T::events(table);
  }
  if constexpr (detail::has_fields<T>::value) {
    FieldTable<T> table(info);
    T::fields(table);
  }
  finish_add(info);
}

// ---- by-name and by-index queries ----
std::string object_get_name(ObjectIndex obj);
ObjectIndex object_get_parent(ObjectIndex obj);
bool object_is_ancestor(ObjectIndex obj, ObjectIndex ancestor);
bool object_exists(ObjectIndex obj);
AssetIndex object_get_sprite(ObjectIndex obj);
double object_get_depth(ObjectIndex obj);
bool object_get_visible(ObjectIndex obj);
bool object_get_solid(ObjectIndex obj);
bool object_get_persistent(ObjectIndex obj);

}  // namespace eng
