// The instance base class: the built-in variables every instance has, the events the frame calls,
// and the built-ins that act on "the calling instance". Game objects derive from it through the
// game's root class and override the events they handle.
//
// Lifetime rules (the engine's most relied-on contract):
// - Instances are owned by the engine. Game code keeps ids, never pointers across events.
// - instance_create runs Create inside the call; the new instance joins no pass already running.
// - instance_destroy runs Destroy (then Clean Up) at once; the calling event carries on and the
//   instance gets no further events. Memory is reclaimed only between steps, so `this` stays valid
//   until the end of the step.
// - A deactivated instance keeps its variables and alarms, runs no events and is found by nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/ids.h"

namespace eng {

class Instance;

struct InstanceBook;

namespace detail {
// What a write to a built-in variable sets off, for the instance that owns the variable; each
// engine module defines its own.
void bbox_changed(Instance& inst);
/// The mask itself may have changed (sprite, mask, scale or angle), not only its position.
void mask_changed(Instance& inst);
/// The position: the box follows, and the motion stage looks at the instance again.
void position_changed(Instance& inst);
/// The sprite: the mask may change, and the motion stage animates it.
void sprite_changed(Instance& inst);
/// Something the motion stage reads changed: the stage looks at the instance again.
void motion_changed(Instance& inst);
void depth_changed(Instance& inst);
/// Shown or hidden: the draw stage's list of instances to walk follows.
void visibility_changed(Instance& inst);
void polar_speed_changed(Instance& inst);
void cartesian_speed_changed(Instance& inst);
/// Given a timeline: the timeline stage looks at its object's instances from now on.
void timeline_changed(Instance& inst);
/// Runs Hook for the instance that owns the property member at `property` (its slot: which
/// member). Properties find their instance so, without storing a pointer: instances stay small,
/// as every pass of the frame walks them all.
template <void (*Hook)(Instance&)>
void property_written(void* property, int slot);

/// Alive and active.
inline bool usable(const Instance* inst);
}  // namespace detail

/// A built-in variable whose writes do more than store (keeping the broad phase, the draw order,
/// the speed components or the timeline stage's objects right). Reads and assigns like a plain
/// double (or T).
template <void (*Hook)(Instance&), int Slot, class T = double>
class Property {
 public:
  explicit Property(T v = 0) : m_v(v) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& o) { return *this = o.m_v; }
  Property& operator=(T v) {
    if (v != m_v) {
      m_v = v;
      detail::property_written<Hook>(this, Slot);
    }
    return *this;
  }
  operator T() const { return m_v; }
  T get() const { return m_v; }
  Property& operator+=(T d) { return *this = m_v + d; }
  Property& operator-=(T d) { return *this = m_v - d; }
  Property& operator*=(T d) { return *this = m_v * d; }
  Property& operator/=(T d) { return *this = m_v / d; }
  Property& operator++() { return *this = m_v + 1; }
  Property& operator--() { return *this = m_v - 1; }
  /// Engine use: store without running the hook.
  void set_quiet(T v) { m_v = v; }

 private:
  T m_v;
};

/// A built-in flag whose writes do more than store (solid keeps the broad phase's copy right).
/// Reads and assigns like a plain bool.
template <void (*Hook)(Instance&), int Slot>
class FlagProperty {
 public:
  explicit FlagProperty(bool v = false) : m_v(v) {}
  FlagProperty(const FlagProperty&) = delete;
  FlagProperty& operator=(const FlagProperty& o) { return *this = o.m_v; }
  FlagProperty& operator=(bool v) {
    if (v != m_v) {
      m_v = v;
      detail::property_written<Hook>(this, Slot);
    }
    return *this;
  }
  operator bool() const { return m_v; }
  bool get() const { return m_v; }
  /// Engine use: store without running the hook.
  void set_quiet(bool v) { m_v = v; }

 private:
  bool m_v;
};

template <int Slot>
using BoxProperty = Property<detail::position_changed, Slot>;
/// Slot 6 is the sprite, which the motion stage animates.
template <int Slot>
using MaskProperty = std::conditional_t<Slot == 6, Property<detail::sprite_changed, Slot>,
                                        Property<detail::mask_changed, Slot>>;
/// A plain value the motion stage reads.
template <int Slot>
using MotionProperty = Property<detail::motion_changed, Slot>;
template <int Slot>
using PolarProperty = Property<detail::polar_speed_changed, Slot>;
template <int Slot>
using CartesianProperty = Property<detail::cartesian_speed_changed, Slot>;
using DepthProperty = Property<detail::depth_changed, 15>;
using TimelineProperty = Property<detail::timeline_changed, 13, AssetIndex>;

inline constexpr int kAlarmCount = 12;

/// An instance's alarms live outside it, in a dense block of their own (the engine's).
struct AlarmBlock;

/// The twelve alarms. A value written is rounded to the nearest step, halves to even; -1 is off.
/// An alarm counts down once per step in its own pass and fires on reaching 0; 0 or below never
/// fires. An armed alarm is kept as the step it is due, so a pass visits only what fires.
/// A new (or woken) instance made in a step before its alarm stage (in a Begin Step or a timeline
/// moment) first counts its alarms in the next step, like one made during the alarm stage: an
/// effect whose alarm 0 of 1 ends it meets the step's collisions first. One made anywhere else,
/// between steps or by entering a room counts from the next alarm stage.
class Alarms {
 public:
  class Ref {
   public:
    Ref(Alarms& a, int n) : m_a(a), m_n(n) {}
    Ref& operator=(double v) {
      m_a.set(m_n, v);
      return *this;
    }
    Ref& operator=(const Ref& r) { return *this = static_cast<double>(r); }
    Ref& operator+=(double d) { return *this = m_a.get(m_n) + d; }
    Ref& operator-=(double d) { return *this = m_a.get(m_n) - d; }
    operator double() const { return m_a.get(m_n); }

   private:
    Alarms& m_a;
    int m_n;
  };

  Alarms();
  ~Alarms();
  Alarms(const Alarms&) = delete;
  Alarms& operator=(const Alarms&) = delete;
  Ref operator[](int n) { return Ref(*this, n); }
  double operator[](int n) const { return get(n); }
  double get(int n) const;
  void set(int n, double v);
  /// Engine use: the block the alarm stage reads.
  AlarmBlock* block() const { return m_block; }
  /// Engine use: the instance belongs to obj from now on.
  void set_object(int obj);
  /// Engine use: the instance entered the world or woke (its block's live_seq is set): its
  /// alarms count from the next pass of each number, or from the next step when it joins before
  /// the end of the step's alarm stage.
  void join();
  /// Engine use: the instance dies or goes to sleep (before its block's live_seq is cleared):
  /// its alarms stand still.
  void leave();

 private:
  AlarmBlock* m_block;
};

/// The events the frame calls. Each has an empty default; an override replaces the parent's
/// handler, which runs only through an explicit `Parent::event()` call. Events with a number
/// (alarms, user events, keys, collisions) are not virtuals: a class lists them in its event table
/// (engine/object.h), per number, so a child that handles alarm 0 still inherits alarm 1.
#define ENG_FIXED_EVENTS(X) \
  X(create)                 \
  X(destroy)                \
  X(cleanup)                \
  X(begin_step)             \
  X(step)                   \
  X(end_step)               \
  X(pre_draw)               \
  X(draw_begin)             \
  X(draw)                   \
  X(draw_end)               \
  X(post_draw)              \
  X(draw_gui_begin)         \
  X(draw_gui)               \
  X(draw_gui_end)           \
  X(game_start)             \
  X(game_end)               \
  X(room_start)             \
  X(room_end)               \
  X(animation_end)          \
  X(path_ended)             \
  X(async_dialog)           \
  X(keyboard_any)           \
  X(key_press_any)          \
  X(key_release_any)        \
  X(left_pressed)           \
  X(left_button)            \
  X(left_released)          \
  X(right_pressed)          \
  X(right_button)           \
  X(right_released)         \
  X(middle_pressed)         \
  X(middle_button)          \
  X(no_button)              \
  X(middle_released)        \
  X(mouse_enter)            \
  X(mouse_leave)            \
  X(global_left_pressed)    \
  X(global_left_button)     \
  X(global_left_released)   \
  X(global_right_pressed)   \
  X(global_right_button)    \
  X(global_right_released)  \
  X(global_middle_pressed)  \
  X(global_middle_button)   \
  X(global_middle_released) \
  X(mouse_wheel_up)         \
  X(mouse_wheel_down)

enum class Event : int {
#define ENG_EVENT_ENUM(name) name,
  ENG_FIXED_EVENTS(ENG_EVENT_ENUM)
#undef ENG_EVENT_ENUM
      Count
};

class Instance {
 public:
  Instance();
  virtual ~Instance() = default;
  /// Instances come from size-classed slabs, so a frame's passes walk memory in creation order.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // ---- events (see ENG_FIXED_EVENTS) ----
  /// Create: runs inside instance_create, or at room start in placement order.
  virtual void create() {}
  /// Destroy: runs inside instance_destroy; not when a room ends.
  virtual void destroy() {}
  /// Clean Up: after Destroy, and when the instance leaves with its room or the game.
  virtual void cleanup() {}
  virtual void begin_step() {}
  virtual void step() {}
  virtual void end_step() {}
  virtual void pre_draw() {}
  virtual void draw_begin() {}
  /// Draw: when no class in the chain defines it, the engine draws the sprite (draw_self).
  virtual void draw() {}
  virtual void draw_end() {}
  virtual void post_draw() {}
  virtual void draw_gui_begin() {}
  virtual void draw_gui() {}
  virtual void draw_gui_end() {}
  /// Game Start: in the first room only, after every placed instance ran Create.
  virtual void game_start() {}
  virtual void game_end() {}
  /// Room Start: after the room's creation code, for every instance, persistent ones included.
  virtual void room_start() {}
  /// Room End: for every instance when the room is left; no Destroy follows.
  virtual void room_end() {}
  /// Animation End: when image_index passes the last frame in the motion stage.
  virtual void animation_end() {}
  /// End of path: when a path with end action 0 reaches its end.
  virtual void path_ended() {}
  /// Asynchronous dialog: async_load holds the answer for this one pass.
  virtual void async_dialog() {}
  virtual void keyboard_any() {}
  virtual void key_press_any() {}
  virtual void key_release_any() {}
  /// Instance mouse events: the pointer is over the instance's mask (visible or not).
  virtual void left_pressed() {}
  virtual void left_button() {}
  virtual void left_released() {}
  virtual void right_pressed() {}
  virtual void right_button() {}
  virtual void right_released() {}
  virtual void middle_pressed() {}
  virtual void middle_button() {}
  /// The pointer is over the instance with no button held.
  virtual void no_button() {}
  virtual void middle_released() {}
  virtual void mouse_enter() {}
  virtual void mouse_leave() {}
  /// Global mouse events: wherever the pointer is.
  virtual void global_left_pressed() {}
  virtual void global_left_button() {}
  virtual void global_left_released() {}
  virtual void global_right_pressed() {}
  virtual void global_right_button() {}
  virtual void global_right_released() {}
  virtual void global_middle_pressed() {}
  virtual void global_middle_button() {}
  virtual void global_middle_released() {}
  virtual void mouse_wheel_up() {}
  virtual void mouse_wheel_down() {}

 private:
  // The members are laid out by the frame's passes, which walk every instance: the first cache
  // line holds what every pass reads (liveness, identity, flags, position), the second the
  // motion, the third the mask, the animation and the broad phase's cells, the fourth what a
  // path follower reads, the fifth depth. The alarms' values live in a dense block of their own.
  //
  // The engine's bookkeeping is private, reached by the engine's modules through InstanceBook
  // (src/core/instance_book.h). It sits in two places of the layout: what every pass reads on
  // the first line, and the broad phase's cells and the path's first point where the mask line
  // meets the path line.
  friend class World;
  friend struct InstanceBook;
  friend bool detail::usable(const Instance* inst);
  std::uint64_t m_seq = 0;
  /// The broad phase's record: on the first line, so that a move (which reads the first three
  /// lines) finds it without a fourth.
  std::int32_t m_broad_record = -1;
  bool m_alive = true;
  bool m_active = true;
  bool m_created = false;
  bool m_dying = false;  // its Destroy is running: a second destroy does nothing
  /// The broad phase's record is out of date / the instance has one.
  bool m_broad_dirty = true;
  bool m_broad_listed = false;
  /// The motion stage may have work for it (its alarm block has a copy). Set by every write to
  /// what the stage reads, cleared by the stage when it finds the instance still (no speed,
  /// gravity or animation, and at its previous position).
  bool m_motion_marked = true;
  /// The pointer is over it, as the input module last found.
  bool m_mouse_over = false;
  /// It has an entry in the draw order, placed by m_draw_depth (the draw stage's).
  bool m_draw_keyed = false;

 public:
  /// Invisible instances get no draw events; the draw stage walks only the visible ones.
  FlagProperty<detail::visibility_changed, 12> visible{true};
  /// Solid instances stop movers (place_free) and are put back by collisions.
  FlagProperty<detail::bbox_changed, 11> solid{false};
  bool persistent = false;

  // ---- identity ----
  InstanceId id = noone;
  ObjectIndex object_index = -1;

  // ---- position and motion (read by every motion pass: kept together) ----
  BoxProperty<0> x;
  BoxProperty<1> y;
  MotionProperty<16> xprevious;
  MotionProperty<17> yprevious;
  CartesianProperty<2> hspeed;
  CartesianProperty<3> vspeed;
  PolarProperty<4> speed;
  PolarProperty<5> direction;
  /// Plain: it acts only while speed is not 0, which keeps the instance marked.
  double friction = 0;
  MotionProperty<14> gravity;
  MaskProperty<6> sprite_index{-1};
  MotionProperty<18> image_speed{1};

  // ---- the mask and animation (read by every broad-phase update and motion pass) ----
  MaskProperty<7> mask_index{-1};
  MaskProperty<8> image_xscale{1};
  MaskProperty<9> image_yscale{1};
  MaskProperty<10> image_angle{0};
  double image_index = 0;

 private:
  /// The broad phase's listed cell range {x0, x1, y0, y1}.
  std::int32_t m_broad_cells[4] = {0, -1, 0, -1};
  /// Where the path's first point lies (the path module's): the path line starts here.
  double m_path_xstart = 0, m_path_ystart = 0;

 public:
  // ---- paths (followed in the motion stage: a follower's step reads this line and the three
  // above, and its end action only at the end) ----
  AssetIndex path_index = -1;
  double path_position = 0;
  double path_positionprevious = 0;
  double path_speed = 0;
  double path_scale = 1;
  double path_orientation = 0;
  /// 0 stop, 1 restart, 2 continue from the end, 3 reverse.
  double path_endaction = 0;

  DepthProperty depth{0};
  Alarms alarm;

  double xstart = 0, ystart = 0;
  /// Plain, as friction: it acts only while gravity is not 0.
  double gravity_direction = 270;
  double image_alpha = 1;
  double image_blend = 16777215;

  // ---- timelines (run after begin step) ----
  TimelineProperty timeline_index{-1};
  double timeline_position = 0;
  double timeline_speed = 1;
  bool timeline_running = false;
  bool timeline_loop = false;

 private:
  /// The depth its draw order entry was placed by, while m_draw_keyed: read only to find that
  /// entry when it leaves or moves.
  double m_draw_depth = 0;

 public:

  // ---- computed built-ins ----
  /// Frames of the current sprite (0 without one).
  int image_number() const;
  /// Sprite size scaled by image_xscale / image_yscale (0 without a sprite).
  double sprite_width() const;
  double sprite_height() const;
  double sprite_xoffset() const;
  double sprite_yoffset() const;
  /// The mask's bounding box in room pixels, as whole-pixel edges (inclusive). An instance with
  /// no sprite and no mask is a point at (x, y).
  double bbox_left() const;
  double bbox_right() const;
  double bbox_top() const;
  double bbox_bottom() const;

  // ---- built-ins acting on the calling instance ----
  /// Destroys this instance: Destroy and Clean Up run now, the caller carries on.
  void instance_destroy();
  /// Runs user event n (0-15) of this instance's class table, if any.
  void event_user(int n);

  // collisions (engine/collision.h)
  bool place_meeting(double px, double py, InstanceId target) const;
  bool place_free(double px, double py) const;
  bool place_empty(double px, double py, InstanceId target = all) const;
  InstanceId instance_place(double px, double py, InstanceId target) const;
  /// Box to nearest box; 0 when overlapping; 1,000,000 when no instance of target exists.
  double distance_to_object(InstanceId target) const;
  /// From this instance's bounding box to the point; 0 inside.
  double distance_to_point(double px, double py) const;

  // motion (engine/motion.h)
  void motion_set(double dir, double spd);
  void motion_add(double dir, double spd);
  void move_towards_point(double px, double py, double spd);
  void move_snap(double hsnap, double vsnap);
  void move_random(double hsnap, double vsnap);
  /// Moves up to maxdist (-1 or 0: a large default) in dir until touching a solid; does not move
  /// when it starts in collision.
  void move_contact_solid(double dir, double maxdist);
  void move_outside_solid(double dir, double maxdist);
  void move_bounce_solid(bool advanced);
  bool mp_linear_step(double px, double py, double stepsize, bool checkall);
  bool mp_potential_step(double px, double py, double stepsize, bool checkall);
  /// Starts following path at spd pixels per step; absolute=false starts from the current
  /// position.
  void path_start(AssetIndex path, double spd, double endaction, bool absolute);
  void path_end();

  // drawing (engine/gfx.h)
  void draw_self();
};

}  // namespace eng
