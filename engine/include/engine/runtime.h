// The runtime: the instance pool, the self/other context, the instance built-ins (create, destroy,
// find, count, with, activation), the checked accessors, and the frame that runs every event stage.
//
// Targets: wherever a built-in takes "an object or an id", the number is read as an instance id
// when >= 100001, `all`, `self`, `other` or `noone` when negative, and an object index otherwise
// (children included).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/ids.h"
#include "engine/instance.h"
#include "engine/object.h"

namespace eng {

// ---- context ----
/// The instance whose event or `with` body is running (nullptr outside any).
Instance* self_instance();
/// `other`: the collision partner, the creator inside Create, the caller of a `with` body;
/// the instance itself in an ordinary event.
Instance* other_instance();
InstanceId self_id();
InstanceId other_id();

/// Pushes a context for the lifetime of the guard (engine modules dispatching events).
class ContextGuard {
 public:
  ContextGuard(Instance* self, Instance* other);
  ~ContextGuard();
  ContextGuard(const ContextGuard&) = delete;
  ContextGuard& operator=(const ContextGuard&) = delete;
};

// ---- instances ----
/// Creates an instance of obj at (x, y); Create runs inside the call with the creator as
/// `other`. Returns the new id, or noone for an unknown object.
InstanceId instance_create(double x, double y, ObjectIndex obj);
template <class T>
InstanceId instance_create(double x, double y) {
  return instance_create(x, y, object_index_of<T>());
}
/// Destroys the instance(s) named by target (an id, an object, all). A deactivated instance named
/// by its id is destroyed too, with its Destroy event. Unknown ids do nothing.
void instance_destroy(InstanceId target);
/// True while an active instance matches the target.
bool instance_exists(InstanceId target);
/// Active instances of obj and its children (or 0/1 for an id; all for `all`).
int instance_number(InstanceId target);
/// The n-th active instance (0-based) of target in creation order, or noone.
InstanceId instance_find(InstanceId target, int n);
/// Nearest / furthest by origin distance; noone when none. Ties go to the earliest created.
InstanceId instance_nearest(double x, double y, InstanceId target);
InstanceId instance_furthest(double x, double y, InstanceId target);
/// Live instances in the pool, active or not.
int instance_count();
/// The id the next instance made will take: every instance made after the call has an id at
/// least this (ids are never reused).
InstanceId instance_next_id();

// ---- activation ----
void instance_deactivate_object(InstanceId target);
void instance_activate_object(InstanceId target);
void instance_deactivate_all(bool notme);
void instance_activate_all();
/// Instances whose bounding box is inside (inside=true) or outside the rectangle.
void instance_deactivate_region(double left, double top, double width, double height, bool inside,
                                bool notme);
void instance_activate_region(double left, double top, double width, double height, bool inside);

// ---- events by hand ----
/// Runs one fixed event of target's class now (for each matching instance).
void event_perform(InstanceId target, Event e);
/// Runs alarm n's handler now (without touching the alarm's count).
void event_perform_alarm(InstanceId target, int n);
void event_user(InstanceId target, int n);

// ---- looking instances up ----
namespace detail {
/// Every instance the world has entered, by id - kFirstInstanceId, null once it died. The world
/// keeps it; it is here so that a look-up through an id, which a crowd makes many times an
/// instance each step, is inline.
inline std::vector<Instance*> g_by_id;
/// Alive and active.
inline bool usable(const Instance* inst) {
  return inst && inst->m_alive && inst->m_active;
}
}  // namespace detail

/// The live instance with this id, active or deactivated (engine modules; game code uses as<T>).
inline Instance* find_instance(InstanceId id) {
  if (id < kFirstInstanceId) return nullptr;
  const auto index = static_cast<std::size_t>(id - kFirstInstanceId);
  return index < detail::g_by_id.size() ? detail::g_by_id[index] : nullptr;
}
/// The active instance with this id, or nullptr.
inline Instance* find_active(InstanceId id) {
  Instance* i = find_instance(id);
  return detail::usable(i) ? i : nullptr;
}

/// The one instance a target names wherever a single instance is read through "an object or an
/// id": an id's own active instance, or an object's earliest-created active instance (so an
/// object with a single instance, such as the commander, stands for it); `self`, `other` and
/// `all` as instance_find gives them. nullptr for `noone`, a dead or deactivated id and an object
/// with no active instance.
inline Instance* find_target(InstanceId target) {
  if (target >= kFirstInstanceId) return find_active(target);
  return target == noone ? nullptr : find_active(instance_find(target, 0));
}

/// Snapshot of the active instances a target names, in creation order (an id: that one).
std::vector<Instance*> collect(InstanceId target);

/// Visits every active instance the target names (in creation order, over a snapshot taken now,
/// skipping those destroyed or deactivated before their turn) with `self` = the instance and
/// `other` = the caller. The body may return false to stop.
template <class F>
void with(InstanceId target, F&& body);

/// The instance as T when it is alive, active and a T; else nullptr.
template <class T>
T* as(InstanceId id);
/// The earliest-created active instance of T (children included), or nullptr.
template <class T>
T* first();
/// `with` over T, typed.
template <class T, class F>
void each(F&& body);

/// Reads a member through an id or an object (the earliest-created active instance); the
/// default when there is no such active T.
template <class T, class M>
M get(InstanceId target, M T::*member, M def = M{});
/// The same for a built-in flag whose writes do more than store (`visible`, `solid`).
template <class T, void (*Hook)(Instance&), int Slot>
bool get(InstanceId target, FlagProperty<Hook, Slot> T::*member, bool def = false);
/// Writes a member through an id (one instance) or an object (every active instance of it and its
/// children); does nothing when there is none.
template <class T, class M, class V>
void set(InstanceId target, M T::*member, const V& value);

// ---- the frame ----
enum class Stage {
  BeforeStep,  ///< input is applied and clocks advance, before begin step
  BeginStep,
  Timelines,
  Alarms,
  Keyboard,
  Mouse,
  Step,
  Motion,
  Async,
  Collisions,
  EndStep,
  AfterEndStep,  ///< particles and sounds advance by the step clock
  Draw,
  Count
};

/// Engine modules plug a stage in here; one hook per module, run in registration order.
void add_stage_hook(Stage stage, std::function<void()> fn);
/// Called with each stage once all of its hooks have run, so a clock sees every stage whole,
/// hooks a module adds later included; one observer, replaced by the next (an empty one ends it).
void set_stage_observer(std::function<void(Stage)> fn);

/// Something drawn at a depth among the instances (tile layers, particle systems). At equal depth
/// tiles draw first, then particles, then instances.
struct DepthDrawer {
  std::function<double()> depth;
  std::function<void()> draw;
  int order = 0;  ///< 0 tiles, 1 particles
  bool* alive = nullptr;
};
/// Registers a drawer; returns a handle for remove_depth_drawer.
int add_depth_drawer(DepthDrawer d);
void remove_depth_drawer(int handle);

/// A point the draw stage reaches, for a profiler that times its parts (what a frame spends on
/// each kind of drawing). Nothing in the game reads these.
struct DrawMark {
  enum class Kind : std::uint8_t {
    Instance,   ///< an instance's draw event starts (for Draw, its own or the engine's drawing)
    Tiles,      ///< a tile layer at `depth` starts drawing
    Particles,  ///< a particle system at `depth` starts drawing
    Target,     ///< drawing goes into surface `surface` from here, or (-1) back to the pass's own
    Present,    ///< the finished world is laid onto the screen
    Gui,        ///< the GUI layer's events begin
    End,        ///< the frame's drawing is over
  };
  Kind kind = Kind::Instance;
  Event event = Event::draw;  ///< Instance: the event
  ObjectIndex object = -1;    ///< Instance: the instance's object
  double depth = 0;           ///< Tiles, Particles: the layer's depth
  int surface = -1;           ///< Target: the surface now drawn into
};
/// Called at every point of the draw stage while set; one observer, replaced by the next (an
/// empty one ends it). Kept, like the stage observer, across reset_runtime.
void set_draw_observer(std::function<void(const DrawMark&)> fn);
/// Tells the draw observer, if there is one; for the engine's drawing module.
void observe_draw(const DrawMark& mark);

/// Hooks the drawing module provides to the draw stage.
struct DrawHooks {
  std::function<void()> begin_frame;         ///< before pre-draw
  std::function<void(int view)> begin_view;  ///< before draw begin of a view (-1: no views)
  std::function<void(int view)> begin_draw;  ///< before the Draw event of a view, after begin_view
  std::function<void(int view)> end_view;
  std::function<void()> begin_gui;
  std::function<void()> end_frame;  ///< after draw GUI end
};
void set_draw_hooks(DrawHooks hooks);

/// Runs one whole step: every stage, then room changes and memory reclaim.
void run_step();
/// Steps run since the program started.
std::uint64_t step_count();
/// Whether a stage asked the game to end (game_end).
bool game_ended();
/// Asks the game to end at the end of the current stage.
void game_end();

/// Drops every instance, loaded room, timeline moment, registered room code and made path; keeps
/// registered objects, assets and the modules' stage hooks. Tests call it between cases.
void reset_runtime();

// ======================= implementation of the templates =======================

namespace detail {
/// The storage of a snapshot that `with` walks, lent from the vectors earlier walks gave back:
/// the map objects' events ask for one snapshot after another (each of them nested in an outer
/// walk), and each then costs no allocation.
class Snapshot {
 public:
  explicit Snapshot(InstanceId target);
  ~Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  const std::vector<Instance*>& instances() const { return m_instances; }

 private:
  std::vector<Instance*> m_instances;
};
}  // namespace detail

template <class F>
void with(InstanceId target, F&& body) {
  // One id names its own instance alone: there is nothing to take a snapshot of.
  if (target >= kFirstInstanceId) {
    Instance* inst = find_instance(target);
    if (!detail::usable(inst)) return;
    ContextGuard guard(inst, self_instance());
    body(*inst);
    return;
  }
  const detail::Snapshot taken(target);
  const std::vector<Instance*>& snap = taken.instances();
  Instance* caller = self_instance();
  for (Instance* inst : snap) {
    if (!detail::usable(inst)) continue;
    ContextGuard guard(inst, caller);
    if constexpr (std::is_same_v<std::invoke_result_t<F, Instance&>, bool>) {
      if (!body(*inst)) break;
    } else {
      body(*inst);
    }
  }
}

namespace detail {
/// Where the T part of an instance of one class lies, once the class tree has been asked.
struct PartWay {
  const std::type_info* type = nullptr;  ///< the class the answer holds for (none yet)
  bool has = false;
  std::ptrdiff_t offset = 0;  ///< bytes from the instance to its T part
};
/// Per object index: one object is one class, so a crowd of an object asks the class tree for its
/// T part once (a battalion's bonuses on every step of every unit). The class kept with the
/// answer keeps it right when the registrations change.
template <class T>
inline std::vector<PartWay> g_part_ways;

/// The instance's T part by the way kept for its object (the class tree is asked once per object
/// and class). Out of line, so the test of the instance's own class stays small at every call.
template <class T>
[[gnu::noinline]] T* part_of(Instance* inst) {
  const std::type_info& type = typeid(*inst);
  const auto at = static_cast<std::size_t>(inst->object_index);
  std::vector<PartWay>& ways = g_part_ways<T>;
  if (at >= ways.size()) {
    const auto known = static_cast<std::size_t>(objects().size());
    if (at >= known) return dynamic_cast<T*>(inst);
    ways.resize(known);
  }
  PartWay& way = ways[at];
  if (way.type != &type) {
    T* part = dynamic_cast<T*>(inst);
    way = {&type, part != nullptr,
           part ? reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(inst) : 0};
    return part;
  }
  return way.has ? reinterpret_cast<T*>(reinterpret_cast<char*>(inst) + way.offset) : nullptr;
}

/// The instance as a T (null when it is none), descendants included. An instance of T itself,
/// the usual case, is told by its class alone; a field group or a parent class by the way kept
/// for its object.
template <class T>
T* cast(Instance* inst) {
  if (!inst) return nullptr;
  if constexpr (requires { static_cast<T*>(inst); }) {
    if (typeid(*inst) == typeid(T)) return static_cast<T*>(inst);
  }
  return part_of<T>(inst);
}
}  // namespace detail

template <class T>
T* as(InstanceId id) {
  return detail::cast<T>(find_active(id));
}

template <class T>
T* first() {
  ObjectIndex obj = object_index_of<T>();
  if (obj < 0) return nullptr;
  InstanceId id = instance_find(obj, 0);
  return as<T>(id);
}

template <class T, class F>
void each(F&& body) {
  ObjectIndex obj = object_index_of<T>();
  if (obj < 0) return;
  with(obj, [&](Instance& i) {
    T* t = detail::cast<T>(&i);
    if constexpr (std::is_same_v<std::invoke_result_t<F, T&>, bool>) {
      return t ? body(*t) : true;
    } else {
      if (t) body(*t);
    }
  });
}

template <class T, class M>
M get(InstanceId target, M T::*member, M def) {
  T* t = detail::cast<T>(find_target(target));
  return t ? t->*member : def;
}

template <class T, void (*Hook)(Instance&), int Slot>
bool get(InstanceId target, FlagProperty<Hook, Slot> T::*member, bool def) {
  T* t = detail::cast<T>(find_target(target));
  return t ? (t->*member).get() : def;
}

template <class T, class M, class V>
void set(InstanceId target, M T::*member, const V& value) {
  for (Instance* inst : collect(target)) {
    if (T* t = detail::cast<T>(inst)) t->*member = value;
  }
}

}  // namespace eng
