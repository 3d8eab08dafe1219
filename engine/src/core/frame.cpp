// One step of the game: the event stages in their fixed order, then room changes and reclaiming
// the memory of instances that died.
#include "core/frame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <vector>

#include "audio/audio_module.h"
#include "collision/collision_module.h"
#include "core/alarms.h"
#include "core/world.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "input/input_module.h"
#include "motion/motion_module.h"
#include "particles/particles_module.h"
#include "tiles/tiles_module.h"

namespace eng {

namespace {

// One instance's place in the draw order, with what orders it: the highest depth first, then
// object index, then creation order. Kept with the entry, so ordering and the passes of events
// that an instance's object does not define never read the instance; and whether it was visible
// when placed, so listing the visible ones does not either. Null: its instance was freed.
struct DrawEntry {
  Instance* inst;
  std::uint64_t seq;
  double depth;
  ObjectIndex obj;
  bool visible;
};

bool draws_before(const DrawEntry& a, const DrawEntry& b) {
  if (a.depth > b.depth) return true;
  if (b.depth > a.depth) return false;
  return a.obj != b.obj ? a.obj < b.obj : a.seq < b.seq;
}

bool entry_valid(const DrawEntry& e) {
  return World::valid({e.inst, e.seq});
}

// The draw passes besides Draw. Few objects define each, so each pass walks a list of its own.
constexpr std::array kListedPasses = {Event::pre_draw,    Event::draw_begin,     Event::draw_end,
                                      Event::post_draw,   Event::draw_gui_begin, Event::draw_gui,
                                      Event::draw_gui_end};

// Where e is in kListedPasses, else -1.
int listed_pass(Event e) {
  for (std::size_t k = 0; k < kListedPasses.size(); ++k)
    if (kListedPasses[k] == e) return static_cast<int>(k);
  return -1;
}

// The instances to draw by depth, and which of them were visible when it was made: a crowd of
// invisible instances costs the draw stage nothing.
struct DrawOrder {
  std::vector<DrawEntry> all;
  std::vector<std::uint32_t> shown;    ///< indices into `all`
  std::uint64_t shown_at = 0;          ///< the draw change count `shown` holds for
  std::uint64_t shown_generation = 0;  ///< the registrations `by_pass` was listed under
  /// For each of kListedPasses, the entries of `shown` whose object defines it.
  std::array<std::vector<std::uint32_t>, kListedPasses.size()> by_pass;
};

struct FrameState {
  std::array<std::vector<std::function<void()>>, static_cast<int>(Stage::Count)> hooks;
  std::function<void(Stage)> stage_observer;
  std::function<void(const DrawMark&)> draw_observer;
  std::vector<std::pair<int, DepthDrawer>> drawers;
  int next_drawer = 1;
  DrawHooks draw_hooks;
  std::uint64_t steps = 0;
  bool ended = false;
  bool end_requested = false;
  // Every active instance in draw order. One without a sprite stays in: it is drawn by default
  // as soon as it is given one. Shared with the draw stage walking it, so a change during drawing
  // leaves that walk alone.
  std::shared_ptr<DrawOrder> draw_order;
  /// Instances whose place is to be worked out again (made, destroyed, woken, put to sleep or
  /// given a new depth since): every other entry of the order is still right, so a step that
  /// changes a few places re-sorts only those few. Freed instances leave it at once.
  std::vector<Instance*> draw_pending;
  /// Counts changes of visibility and depth: the draw order's list of visible instances holds,
  /// and the depths of those it leaves out stay in order, while it is unchanged.
  std::uint64_t draw_changes = 0;
  /// The first entry nulled since the order was settled (none: kNoHole).
  std::size_t draw_first_hole = kNoHole;
  /// Entries whose depth is not a number: they order nothing by halves, so the order is then
  /// settled from its start, as a merge of the whole does.
  std::size_t draw_nan_entries = 0;
  static constexpr std::size_t kNoHole = ~std::size_t{0};
};

FrameState& fs() {
  static FrameState s;
  return s;
}

bool stop_requested() {
  return detail::room_change_pending() || fs().end_requested;
}

void run_hooks(Stage s) {
  for (auto& fn : fs().hooks[static_cast<int>(s)]) fn();
}

// One pass per alarm number: an instance created or activated by an alarm waits for the next
// step, even for a later alarm number.
void alarm_stage() {
  detail::alarm_stage_begin();
  for (int n = 0; n < kAlarmCount; ++n) {
    detail::alarm_pass(n, [](Instance& inst, int n) {
      const ObjectInfo* info = objects().info(inst.object_index);
      if (info && info->alarms[n]) {
        ContextGuard guard(&inst, &inst);
        info->alarms[n](inst);
      }
    });
  }
  detail::alarm_stage_end();
}

// Frames of a sprite, remembered from one instance to the next of a pass: a crowd shares a few
// sprites. Any change to a sprite entry forgets it.
class FrameCounts {
 public:
  int of(const Instance& inst) {
    const auto sprite = static_cast<AssetIndex>(inst.sprite_index.get());
    if (sprite != m_sprite || AssetRegistry::sprite_changes() != m_at) {
      m_frames = inst.image_number();
      m_sprite = sprite;
      m_at = AssetRegistry::sprite_changes();
    }
    return m_frames;
  }

 private:
  AssetIndex m_sprite = -1;
  std::uint64_t m_at = 0;
  int m_frames = 0;
};

void advance_animation(Instance& inst, FrameCounts& counts, bool has_animation_end) {
  if (inst.sprite_index < 0 || inst.image_speed == 0) return;
  const int frames = counts.of(inst);
  if (frames <= 0 || inst.image_speed == 0) return;
  inst.image_index += inst.image_speed;
  bool ended = false;
  if (inst.image_index >= frames) {
    inst.image_index -= frames;
    ended = true;
  } else if (inst.image_index < 0) {
    inst.image_index += frames;
    ended = true;
  }
  if (ended && has_animation_end) dispatch(inst, Event::animation_end);
}

// Adds d to a position as `p += d` does, leaving the broad phase to the caller; true when the
// position changed.
template <class P>
bool move_quietly(P& p, double d) {
  const double v = p.get() + d;
  if (v == p.get()) return false;
  p.set_quiet(v);
  return true;
}

// Nothing the motion stage reads would do anything on its next visit: it is at its previous
// position, without speed or gravity, and not animating.
bool motion_idle(const Instance& inst) {
  return inst.x == inst.xprevious && inst.y == inst.yprevious && inst.speed == 0 &&
         inst.hspeed == 0 && inst.vspeed == 0 && inst.gravity == 0 &&
         (inst.sprite_index < 0 || inst.image_speed == 0);
}

// Visits only the instances marked as having motion work: a crowd standing still (skills, info
// boxes) costs a look at its marks, not a read of its instances.
void motion_stage() {
  FrameCounts frame_counts;
  // Box changes made before the stage are taken in after its first instance has moved, as when
  // the stage visited every instance: at once when that one is still.
  if (Instance* first = world().first_in_passes(); first && !InstanceBook::motion_marked(*first))
    detail::apply_box_changes();
  world().pass_marked(
      [&](ObjectIndex obj) {
        const ObjectInfo* info = objects().info(obj);
        const bool has_animation_end =
            info && info->defines[static_cast<int>(Event::animation_end)];
        return [&frame_counts, has_animation_end](Instance& inst) {
          // Compare first: most instances stand still, and an unwritten line stays clean in the
          // cache.
          if (inst.xprevious != inst.x) inst.xprevious.set_quiet(inst.x);
          if (inst.yprevious != inst.y) inst.yprevious.set_quiet(inst.y);
          if (inst.friction != 0 && inst.speed != 0) {
            const double s = inst.speed;
            inst.speed = std::abs(s) <= inst.friction ? 0.0 : s - std::copysign(inst.friction, s);
          }
          if (inst.gravity != 0) inst.motion_add(inst.gravity_direction, inst.gravity);
          // Both components first, then the box once, while the instance is in the cache.
          bool moved = false;
          if (inst.hspeed != 0) moved |= move_quietly(inst.x, inst.hspeed);
          if (inst.vspeed != 0) moved |= move_quietly(inst.y, inst.vspeed);
          if (moved) detail::position_moved(inst);
          advance_animation(inst, frame_counts, has_animation_end);
          // What its Animation End changed, while the instance is still in the cache.
          detail::apply_box_changes();
          // The block's copy follows in the pass, from the slot.
          if (motion_idle(inst)) InstanceBook::motion_marked(inst) = false;
        };
      },
      3);  // position, motion, mask and animation
}

// Nulls the entry of an instance that has one (found by the depth it was placed by) and forgets
// that it has one.
void drop_entry(FrameState& s, std::vector<DrawEntry>& all, Instance* inst) {
  if (!InstanceBook::draw_keyed(*inst)) return;
  const double depth = InstanceBook::draw_depth(*inst);
  const DrawEntry probe{nullptr, InstanceBook::seq(*inst), depth, inst->object_index, false};
  auto it = std::lower_bound(all.begin(), all.end(), probe, draws_before);
  // An order with a depth that is not a number is not sorted by halves: look through it.
  if (it == all.end() || it->inst != inst)
    it =
        std::find_if(all.begin(), all.end(), [inst](const DrawEntry& e) { return e.inst == inst; });
  if (std::isnan(depth)) --s.draw_nan_entries;
  InstanceBook::draw_keyed(*inst) = false;
  if (it == all.end()) return;
  it->inst = nullptr;
  s.draw_first_hole = std::min(s.draw_first_hole, static_cast<std::size_t>(it - all.begin()));
}

// Takes the pending instances out of the order and merges them back in at their places: only the
// entries from the first change on move, so a step that changes a few places costs a few.
void settle_pending(FrameState& s, std::vector<DrawEntry>& all) {
  std::vector<Instance*>& pending = s.draw_pending;
  std::sort(pending.begin(), pending.end());
  pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
  for (Instance* inst : pending) drop_entry(s, all, inst);
  std::vector<DrawEntry> moved;
  for (Instance* inst : pending) {
    if (!detail::usable(inst)) continue;
    const double depth = inst->depth.get();
    moved.push_back(
        {inst, InstanceBook::seq(*inst), depth, inst->object_index, inst->visible.get()});
    InstanceBook::draw_keyed(*inst) = true;
    InstanceBook::draw_depth(*inst) = depth;
    if (std::isnan(depth)) ++s.draw_nan_entries;
  }
  pending.clear();
  std::sort(moved.begin(), moved.end(), draws_before);
  std::size_t first = std::min(s.draw_first_hole, all.size());
  if (s.draw_nan_entries > 0) {
    first = 0;
  } else if (!moved.empty()) {
    // Every entry before the first that the first moved one draws before stays where it is.
    const auto at = std::upper_bound(all.begin(), all.end(), moved.front(), draws_before);
    first = std::min(first, static_cast<std::size_t>(at - all.begin()));
  }
  // In place: close the holes, then merge from the back, as a merge that takes the kept entry
  // first at a tie would.
  // Entries before the first hole stay where they are, unwritten.
  std::size_t kept = first;
  while (kept < all.size() && all[kept].inst) ++kept;
  for (std::size_t i = kept; i < all.size(); ++i)
    if (all[i].inst) all[kept++] = all[i];
  all.resize(kept + moved.size());
  std::size_t w = all.size(), i = kept, k = moved.size();
  while (k > 0) {
    if (i > first && draws_before(moved[k - 1], all[i - 1])) {
      all[--w] = all[--i];
    } else {
      all[--w] = moved[--k];
    }
  }
  s.draw_first_hole = FrameState::kNoHole;
}

std::shared_ptr<const DrawOrder> draw_order() {
  FrameState& s = fs();
  const bool resort =
      !s.draw_pending.empty() || !s.draw_order || s.draw_first_hole != FrameState::kNoHole;
  if (!resort && s.draw_order->shown_at == s.draw_changes &&
      s.draw_order->shown_generation == objects().generation())
    return s.draw_order;
  // A walk still holding the order keeps its copy.
  if (!s.draw_order || s.draw_order.use_count() > 1) {
    auto fresh = std::make_shared<DrawOrder>();
    if (s.draw_order) fresh->all = s.draw_order->all;
    s.draw_order = std::move(fresh);
  }
  DrawOrder& d = *s.draw_order;
  if (resort) settle_pending(s, d.all);
  // Every entry is valid and knows its visibility here: whatever died, slept, woke or was shown
  // or hidden since the last settling was pending, and whatever was freed has left.
  d.shown.clear();
  // Bit k of an object's mask: it defines kListedPasses[k].
  std::vector<std::uint8_t> masks;
  for (std::size_t k = 0; k < kListedPasses.size(); ++k) {
    d.by_pass[k].clear();
    for (ObjectIndex o : objects().defining(kListedPasses[k])) {
      if (o >= static_cast<int>(masks.size())) masks.resize(o + 1);
      masks[o] |= 1u << k;
    }
  }
  for (std::size_t i = 0; i < d.all.size(); ++i) {
    if (!d.all[i].visible) continue;
    d.shown.push_back(static_cast<std::uint32_t>(i));
    const ObjectIndex o = d.all[i].obj;
    if (o >= static_cast<int>(masks.size())) continue;
    // By the passes the object defines: most define none.
    for (unsigned m = masks[o]; m != 0; m &= m - 1)
      d.by_pass[std::countr_zero(m)].push_back(static_cast<std::uint32_t>(i));
  }
  d.shown_at = s.draw_changes;
  d.shown_generation = objects().generation();
  return s.draw_order;
}

// Calls fn for the entries of the order that may draw and that want(entry) takes: the visible
// ones, and once a visibility or depth has changed since they were listed (a draw event may show
// another instance), every entry from there on, so each is seen as it is at its turn.
// `lines` is how many cache lines from the start of each instance fn reads; `listed`, when not -1,
// names the pass of kListedPasses whose own list of visible entries holds every one want takes.
template <class Want, class F>
void walk_shown(const DrawOrder& d, Want&& want, F&& fn, int lines = 1, int listed = -1) {
  const std::vector<std::uint32_t>& shown = listed < 0 ? d.shown : d.by_pass[listed];
  constexpr std::size_t kAhead = 6;
  auto fetch = [lines](const Instance* inst) {
    const char* p = reinterpret_cast<const char*>(inst);
    for (int l = 0; l < lines; ++l) __builtin_prefetch(p + 64 * l);
  };
  const std::uint64_t& changes = fs().draw_changes;
  std::size_t i = 0;
  for (std::size_t j = 0; j < shown.size() && changes == d.shown_at; ++j) {
    if (j + kAhead < shown.size() && want(d.all[shown[j + kAhead]]))
      fetch(d.all[shown[j + kAhead]].inst);
    i = shown[j];
    if (want(d.all[i])) fn(*d.all[i].inst, d.all[i]);
    ++i;
  }
  if (changes == d.shown_at) return;
  for (; i < d.all.size(); ++i) {
    if (i + kAhead < d.all.size() && want(d.all[i + kAhead])) fetch(d.all[i + kAhead].inst);
    if (want(d.all[i])) fn(*d.all[i].inst, d.all[i]);
  }
}

// Runs one draw event over the drawing instances by depth. Only visible instances take part.
void draw_pass(const DrawOrder& order, Event e) {
  const std::vector<ObjectIndex>& defining = objects().defining(e);
  if (defining.empty()) return;
  // Only the entries of objects that define the event are looked at: a horde without a Draw
  // GUI costs that pass no read of its instances.
  std::vector<char> defines;
  for (ObjectIndex o : defining) {
    if (o >= static_cast<int>(defines.size())) defines.resize(o + 1);
    defines[o] = 1;
  }
  auto want = [&defines](const DrawEntry& d) {
    return d.obj < static_cast<int>(defines.size()) && defines[d.obj];
  };
  walk_shown(
      order, want,
      [e](Instance& inst, const DrawEntry& d) {
        if (!entry_valid(d) || !inst.visible) return;
        if (fs().draw_observer) observe_draw({DrawMark::Kind::Instance, e, d.obj});
        dispatch(inst, e);
      },
      1, listed_pass(e));
}

void draw_drawer(const DepthDrawer& d) {
  if (fs().draw_observer) {
    const auto kind = d.order == 0 ? DrawMark::Kind::Tiles : DrawMark::Kind::Particles;
    observe_draw({kind, Event::draw, -1, d.depth()});
  }
  d.draw();
}

// The Draw event, with tile layers and particle systems interleaved by depth. An instance whose
// chain defines no Draw is drawn by the engine.
void draw_main(const DrawOrder& order) {
  std::vector<const DepthDrawer*> drawers;
  for (auto& [h, d] : fs().drawers)
    if (!d.alive || *d.alive) drawers.push_back(&d);
  std::stable_sort(drawers.begin(), drawers.end(), [](const DepthDrawer* a, const DepthDrawer* b) {
    const double da = a->depth(), db = b->depth();
    return da != db ? da > db : a->order < b->order;
  });
  std::vector<char> defines;
  for (ObjectIndex o : objects().defining(Event::draw)) {
    if (o >= static_cast<int>(defines.size())) defines.resize(o + 1);
    defines[o] = 1;
  }
  // Skipping an invisible instance changes nothing here: a drawer it would have let draw first
  // draws before the next instance that draws anything.
  std::size_t k = 0;
  const std::uint64_t& changes = fs().draw_changes;
  auto every = [](const DrawEntry&) { return true; };
  walk_shown(
      order, every,
      [&](Instance& inst, const DrawEntry& d) {
        if (!entry_valid(d)) return;
        // Until a depth or visibility changes, every entry's depth is its instance's (the order
        // was settled before the walk): the instance's own line with it stays unread.
        const double depth = changes == order.shown_at ? d.depth : inst.depth.get();
        while (k < drawers.size() && drawers[k]->depth() >= depth) draw_drawer(*drawers[k++]);
        if (!inst.visible) return;
        if (fs().draw_observer) observe_draw({DrawMark::Kind::Instance, Event::draw, d.obj});
        if (d.obj < static_cast<int>(defines.size()) && defines[d.obj]) {
          dispatch(inst, Event::draw);
        } else if (inst.sprite_index >= 0) {
          ContextGuard guard(&inst, &inst);
          inst.draw_self();
        }
      },
      3);  // what a sprite's draw reads: position, sprite and frame, scales and angle
  while (k < drawers.size()) draw_drawer(*drawers[k++]);
}

void draw_stage() {
  update_views();
  FrameState& s = fs();
  // Events may create or destroy instances, which rebuilds the list for the next step.
  const std::shared_ptr<const DrawOrder> kept = draw_order();
  const DrawOrder& order = *kept;
  if (s.draw_hooks.begin_frame) s.draw_hooks.begin_frame();
  draw_pass(order, Event::pre_draw);
  // One view (-1: the room without views): the view's matrices go back before each event kind,
  // since a Draw Begin may leave its own.
  auto draw_view = [&](int v) {
    for (Event e : {Event::draw_begin, Event::draw, Event::draw_end}) {
      if (s.draw_hooks.begin_view) s.draw_hooks.begin_view(v);
      if (e == Event::draw) {
        if (s.draw_hooks.begin_draw) s.draw_hooks.begin_draw(v);
        draw_main(order);
      } else {
        draw_pass(order, e);
      }
    }
    if (s.draw_hooks.end_view) s.draw_hooks.end_view(v);
  };
  bool any_view = false;
  if (view_enabled) {
    for (int v = 0; v < kViewCount; ++v) {
      if (!view_visible[v]) continue;
      any_view = true;
      view_current = v;
      draw_view(v);
    }
  }
  if (!any_view) {
    view_current = 0;
    draw_view(-1);
  }
  draw_pass(order, Event::post_draw);
  observe_draw({DrawMark::Kind::Present});
  if (s.draw_hooks.begin_gui) s.draw_hooks.begin_gui();
  observe_draw({DrawMark::Kind::Gui});
  draw_pass(order, Event::draw_gui_begin);
  draw_pass(order, Event::draw_gui);
  draw_pass(order, Event::draw_gui_end);
  if (s.draw_hooks.end_frame) s.draw_hooks.end_frame();
  observe_draw({DrawMark::Kind::End});
}

// Runs one stage; false when the stage asked for a room change or the end of the game, which
// skips the rest of the step.
template <class F>
bool stage(Stage st, F&& body) {
  body();
  run_hooks(st);
  if (fs().stage_observer) fs().stage_observer(st);
  return !stop_requested();
}

void run_stages() {
  auto none = [] {};
  if (!stage(Stage::BeforeStep, none)) return;
  // What the step makes before its alarms (a Begin Step's or a timeline moment's effect) meets
  // the step's collisions before its alarms count.
  detail::hold_new_alarms();
  if (!stage(Stage::BeginStep, [] { dispatch_all(Event::begin_step); })) return;
  if (!stage(Stage::Timelines, detail::timeline_stage)) return;
  if (!stage(Stage::Alarms, alarm_stage)) return;
  if (!stage(Stage::Keyboard, none)) return;
  if (!stage(Stage::Mouse, none)) return;
  if (!stage(Stage::Step, [] { dispatch_all(Event::step); })) return;
  if (!stage(Stage::Motion, motion_stage)) return;
  if (!stage(Stage::Async, none)) return;
  if (!stage(Stage::Collisions, none)) return;
  if (!stage(Stage::EndStep, [] { dispatch_all(Event::end_step); })) return;
  if (!stage(Stage::AfterEndStep, none)) return;
  stage(Stage::Draw, draw_stage);
}

}  // namespace

namespace detail {
void depth_changed(Instance& inst) {
  fs().draw_pending.push_back(&inst);
  ++fs().draw_changes;
}

void instances_freed(const std::vector<std::unique_ptr<Instance>>& dead, bool everything) {
  FrameState& s = fs();
  if (dead.empty()) return;
  if (everything) {
    s.draw_pending.clear();
    s.draw_order.reset();
    s.draw_first_hole = FrameState::kNoHole;
    s.draw_nan_entries = 0;
    return;
  }
  std::vector<Instance*> gone;
  gone.reserve(dead.size());
  for (const auto& d : dead) gone.push_back(d.get());
  std::sort(gone.begin(), gone.end());
  auto is_gone = [&](const Instance* p) { return std::binary_search(gone.begin(), gone.end(), p); };
  std::erase_if(s.draw_pending, is_gone);
  // Nothing walks the order between steps: the entries of those freed are nulled, and leave when
  // the order is next settled, before its next walk.
  if (s.draw_order)
    for (Instance* inst : gone) drop_entry(s, s.draw_order->all, inst);
}
void visibility_changed(Instance& inst) {
  fs().draw_pending.push_back(&inst);
  ++fs().draw_changes;
}
}  // namespace detail

void add_stage_hook(Stage stage, std::function<void()> fn) {
  fs().hooks[static_cast<int>(stage)].push_back(std::move(fn));
}

void set_stage_observer(std::function<void(Stage)> fn) {
  fs().stage_observer = std::move(fn);
}

void set_draw_observer(std::function<void(const DrawMark&)> fn) {
  fs().draw_observer = std::move(fn);
}

void observe_draw(const DrawMark& mark) {
  if (fs().draw_observer) fs().draw_observer(mark);
}

int add_depth_drawer(DepthDrawer d) {
  const int h = fs().next_drawer++;
  fs().drawers.emplace_back(h, std::move(d));
  return h;
}

void remove_depth_drawer(int handle) {
  auto& v = fs().drawers;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.first == handle; }), v.end());
}

void set_draw_hooks(DrawHooks hooks) {
  fs().draw_hooks = std::move(hooks);
}

void run_step() {
  FrameState& s = fs();
  if (s.ended) return;
  ++s.steps;
  clock_control::advance_step(room_speed);
  run_stages();
  // Whatever made from here to the next step (a test's or a load's) counts from that step.
  detail::stop_holding_new_alarms();
  if (s.end_requested) {
    detail::end_game();
    s.ended = true;
  } else if (detail::room_change_pending()) {
    detail::perform_room_change();
  }
  world().reclaim();
}

std::uint64_t step_count() {
  return fs().steps;
}
bool game_ended() {
  return fs().ended;
}
void game_end() {
  fs().end_requested = true;
}

void reset_runtime() {
  // The broad phase keeps pointers to instances until its next query: it lets go of them first.
  detail::reset_collisions();
  world().clear();
  ds_reset_all();
  detail::reset_input();
  detail::reset_audio();
  detail::reset_particles();
  detail::reset_paths();
  detail::reset_tiles();
  detail::reset_rooms();
  detail::reset_timelines();
  clock_control::reset();
  // Stage hooks, the observers and draw hooks are the modules' wiring and stay; everything else
  // starts again.
  FrameState& s = fs();
  auto hooks = std::move(s.hooks);
  auto observer = std::move(s.stage_observer);
  auto draw_observer = std::move(s.draw_observer);
  auto draw_hooks = std::move(s.draw_hooks);
  const int next_drawer = s.next_drawer;  // a stale handle must never name a new drawer
  s = FrameState{};
  s.hooks = std::move(hooks);
  s.stage_observer = std::move(observer);
  s.draw_observer = std::move(draw_observer);
  s.draw_hooks = std::move(draw_hooks);
  s.next_drawer = next_drawer;
}

}  // namespace eng
