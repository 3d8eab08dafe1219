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

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ids.h"

namespace eng {

class Instance;

namespace detail {
void bbox_changed(Instance& inst);
/// The mask itself may have changed (sprite, mask, scale or angle), not only its position.
void mask_changed(Instance& inst);
/// The motion stage moved the instance (set its position quietly): its box follows at once.
void position_moved(Instance& inst);
/// Brings the collision broad phase up to date with the boxes changed so far.
void apply_box_changes();
void depth_changed(Instance& inst);
/// Shown or hidden: the draw stage's list of instances to walk follows.
void visibility_changed(Instance& inst);
void polar_speed_changed(Instance& inst);
void cartesian_speed_changed(Instance& inst);
/// Given a timeline: the timeline stage looks at its object's instances from now on.
void timeline_changed(Instance& inst);
/// Something the motion stage reads changed: the stage looks at the instance again.
inline void motion_changed(Instance& inst);
/// A hook that also tells the motion stage.
template <void (*Hook)(Instance&)>
void with_motion(Instance& inst) {
  motion_changed(inst);
  Hook(inst);
}
}  // namespace detail

namespace detail {
/// Where each property member sits inside Instance, so a property finds its instance without
/// storing a pointer (instances stay small: every pass of the frame walks them all).
inline std::ptrdiff_t g_property_offset[19];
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
      Hook(owner());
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
  Instance& owner() {
    return *reinterpret_cast<Instance*>(reinterpret_cast<char*>(this) -
                                        detail::g_property_offset[Slot]);
  }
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
      Hook(*reinterpret_cast<Instance*>(reinterpret_cast<char*>(this) -
                                        detail::g_property_offset[Slot]));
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
using BoxProperty = Property<detail::with_motion<detail::bbox_changed>, Slot>;
/// Slot 6 is the sprite, which the motion stage animates.
template <int Slot>
using MaskProperty =
    Property<Slot == 6 ? detail::with_motion<detail::mask_changed> : detail::mask_changed, Slot>;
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

/// An instance's alarms, kept outside the instance in a dense block of their own with a copy of
/// whether the instance takes part in passes, so the alarm stage reads the block of an instance
/// only when one of its alarms is due, and the instance itself only when one fires.
struct alignas(64) AlarmBlock {
  /// The instance's place in creation order while it is alive and active, else 0 (kept by the
  /// world).
  std::uint64_t live_seq = 0;
  /// An armed alarm of a counting block holds the step of its alarm number's count at which it is
  /// due; every other alarm holds its value, which stands still.
  std::array<int, kAlarmCount> v;
  /// The instance's object once the world has entered it (-1 before).
  std::int32_t object = -1;
  /// Bit n is set while alarm n is above 0.
  std::uint16_t armed = 0;
  /// The alarms count down with the steps: the instance is in the world, active, and not one
  /// that joined while new alarms are held (see Alarms).
  bool counting = false;
};
static_assert(sizeof(AlarmBlock) == 64, "an alarm block fills one cache line");

/// Alarm blocks come in aligned chunks that end in what the motion stage asks of each block
/// first: whether it may have work for its instance (a copy of its `motion_marked`). The stage
/// reads one line of these for 64 instances it passes over, and neither their blocks nor the
/// instances.
struct alignas(65536) AlarmChunk {
  static constexpr std::size_t kBlocks = 1008;
  AlarmBlock blocks[kBlocks];
  bool motion[kBlocks];
};
static_assert(sizeof(AlarmChunk) == 65536, "a chunk of alarm blocks and their marks");

inline AlarmChunk& chunk_of(const AlarmBlock* b) {
  return *reinterpret_cast<AlarmChunk*>(reinterpret_cast<std::uintptr_t>(b) &
                                        ~std::uintptr_t{alignof(AlarmChunk) - 1});
}
/// The motion mark of the instance whose alarm block is b.
inline bool& motion_mark(const AlarmBlock* b) {
  AlarmChunk& c = chunk_of(b);
  return c.motion[b - c.blocks];
}

namespace detail {
/// Per object entered, whether one of its active instances may carry the motion mark: set with
/// every mark and by entering or waking an instance, cleared by the motion stage once it finds
/// all of them still. The stage passes over the others' lists without reading a mark: a crowd
/// that stands still (skills, info boxes) costs it nothing.
inline std::vector<std::uint8_t> g_moving_objects;
}  // namespace detail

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
  void set_object(int obj) { m_block->object = obj; }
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
  // path follower reads, the fifth depth.
  // The alarms' values live in their own dense block (AlarmBlock).
  friend class World;
  std::uint64_t m_seq = 0;
  bool m_alive = true;
  bool m_active = true;
  bool m_created = false;
  bool m_dying = false;  // its Destroy is running: a second destroy does nothing

 public:
  /// Invisible instances get no draw events; the draw stage walks only the visible ones.
  FlagProperty<detail::visibility_changed, 12> visible{true};
  /// Solid instances stop movers (place_free) and are put back by collisions.
  FlagProperty<detail::bbox_changed, 11> solid{false};
  bool persistent = false;
  /// Collision broad-phase bookkeeping, owned by the collision module.
  bool broad_dirty = true;
  bool broad_listed = false;
  /// The motion stage may have work for it, owned by the frame (its alarm block has a copy).
  /// Set by every write to what the stage reads, cleared by the stage when it finds the
  /// instance still (no speed, gravity or animation, and at its previous position).
  bool motion_marked = true;

  // ---- identity ----
  InstanceId id = noone;
  ObjectIndex object_index = -1;
  /// The broad phase's record, owned by the collision module: here, so that a move (which reads
  /// the first three lines) finds it without a fourth.
  std::int32_t broad_record = -1;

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
  /// The broad phase's listed cell range, owned by the collision module.
  std::int32_t broad_cells[4] = {0, -1, 0, -1};

  // ---- paths (followed in the motion stage: a follower's step reads this line and the three
  // above, and its end action only at the end) ----
  AssetIndex path_index = -1;
  double path_position = 0;
  double path_positionprevious = 0;
  double path_speed = 0;
  double path_scale = 1;
  double path_orientation = 0;
  /// Where the path's first point lies, owned by the path module.
  double path_xstart_ = 0, path_ystart_ = 0;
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

  // ---- engine bookkeeping (not for game code) ----
  bool alive_() const { return m_alive; }
  bool active_() const { return m_active; }
  std::uint64_t seq_() const { return m_seq; }

  /// Pointer-over state, owned by the input module.
  bool mouse_over_ = false;
};

inline void detail::motion_changed(Instance& inst) {
  // The instance's own flag first: a moving instance, marked already, reads no other line.
  if (inst.motion_marked) return;
  inst.motion_marked = true;
  motion_mark(inst.alarm.block()) = true;
  if (const auto obj = static_cast<std::size_t>(inst.object_index); obj < g_moving_objects.size())
    g_moving_objects[obj] = 1;
}

}  // namespace eng
