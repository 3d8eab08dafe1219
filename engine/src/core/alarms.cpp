// The alarm scheduler: each instance's alarms in a block of its own, and per alarm number a wheel
// of lists under the count at which each armed alarm is due, so a pass visits only what rings.
#include "core/alarms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/alarm_blocks.h"
#include "core/instance_book.h"
#include "engine/instance.h"

namespace eng {

namespace {

// Halves go to the even neighbour, as every alarm assignment expects (37.5 -> 38, 22.5 -> 22).
int round_steps(double v) {
  // A value beyond any count of steps (a damaged save's, say) is held to the longest an int
  // holds. (Not-a-number never comes here: set() leaves the alarm as it was.)
  constexpr double kMost = 2147483647.0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -kMost, kMost)));
}

// Alarm blocks come from chunks that are never returned, so a block's address stays put and
// blocks made one after another sit side by side.
class AlarmBlockPool {
 public:
  AlarmBlock* take() {
    if (m_free.empty()) {
      AlarmChunk* chunk = new AlarmChunk;
      for (std::size_t i = AlarmChunk::kBlocks; i-- > 0;) m_free.push_back(&chunk->blocks[i]);
    }
    AlarmBlock* b = m_free.back();
    m_free.pop_back();
    *b = AlarmBlock{};
    b->v.fill(-1);
    motion_mark(b) = true;  // as the new instance's own flag
    return b;
  }
  void give_back(AlarmBlock* b) { m_free.push_back(b); }

 private:
  std::vector<AlarmBlock*> m_free;
};

// Never destroyed: instances held by statics give their blocks back at exit.
AlarmBlockPool& alarm_blocks() {
  static AlarmBlockPool* pool = new AlarmBlockPool;
  return *pool;
}

// Each alarm number has a count of its passes; an armed alarm of a counting block holds the count
// at which it is due, and has an entry in a wheel of lists under that count or an earlier one, so
// a pass looks only at the alarms due in it. An alarm set later than it was keeps its entry, which
// moves on to the later count when its list comes round: an alarm put off every step costs no
// entry a step. An entry goes stale when its alarm rings or its instance leaves, and is dropped
// when its list comes round.
struct DueEntry {
  Instance* inst;
  AlarmBlock* block;
  std::uint64_t seq;
  std::int32_t object;
  std::uint32_t due;
};

bool runs_before(const DueEntry& a, const DueEntry& b) {
  return a.object != b.object ? a.object < b.object : a.seq < b.seq;
}

struct AlarmSchedule {
  static constexpr std::uint32_t kWheel = 1024;
  std::array<std::uint32_t, kAlarmCount> count{};
  std::array<std::vector<std::vector<DueEntry>>, kAlarmCount> wheel;
  /// From the start of a step to the end of its alarm stage, an instance that joins is held: its
  /// alarms stand still until the end of that stage.
  bool holding = false;
  /// Instances that joined while held, with their blocks and the seq they joined with. A held
  /// one may die and be freed between steps: its block, which is never freed, says whether it
  /// is still the same one in the world before the instance is touched.
  struct Held {
    Instance* inst;
    const AlarmBlock* block;
    std::uint64_t seq;
  };
  std::vector<Held> joined;
  /// The alarm number whose pass is running (-1: none), its alarms due now in order, and the one
  /// firing.
  int pass = -1;
  std::vector<DueEntry> due_now;
  std::size_t cursor = 0;

  AlarmSchedule() {
    for (auto& w : wheel) w.resize(kWheel);
  }
  std::vector<DueEntry>& list(int n, std::uint32_t due) { return wheel[n][due & (kWheel - 1)]; }
  // The running pass of alarm n has yet to reach the block's instance (a counting one).
  bool ahead_in_pass(const AlarmBlock& b, int n) const {
    if (pass != n) return false;
    const DueEntry& at = due_now[cursor];
    return b.object != at.object ? b.object > at.object : b.live_seq > at.seq;
  }
};

AlarmSchedule& schedule() {
  static AlarmSchedule s;
  return s;
}

// The entry's alarm is still armed and counting for its instance.
bool entry_live(const DueEntry& e, int n) {
  const AlarmBlock& b = *e.block;
  return b.counting && (b.armed & (1u << n)) && b.live_seq == e.seq;
}

// How many counts after `now` the entry's alarm is due (0: now).
std::int32_t due_after(const DueEntry& e, int n, std::uint32_t now) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(e.block->v[n]) - now);
}

// Alarm n of a counting block is to fire after `steps` more of its passes (at least 1). `listed`:
// it was armed, with an entry under its old due count or earlier.
void arm_counting(Instance& inst, AlarmBlock& b, int n, int steps, bool listed) {
  AlarmSchedule& s = schedule();
  // A pass that has yet to reach the instance counts it down in this step still.
  const bool ahead = s.ahead_in_pass(b, n);
  const std::uint32_t due = s.count[n] + static_cast<std::uint32_t>(steps) - (ahead ? 1u : 0u);
  const auto old_due = static_cast<std::uint32_t>(b.v[n]);
  b.v[n] = static_cast<int>(due);
  if (listed && static_cast<std::int32_t>(due - old_due) >= 0) return;
  const DueEntry e{&inst, &b, b.live_seq, b.object, due};
  if (ahead && due == s.count[n]) {
    s.due_now.insert(std::upper_bound(s.due_now.begin() + static_cast<std::ptrdiff_t>(s.cursor) + 1,
                                      s.due_now.end(), e, runs_before),
                     e);
  } else {
    s.list(n, due).push_back(e);
  }
}

// The entry's alarm is due later than the entry's count: it moves on.
void move_on(DueEntry e, int n) {
  e.due = static_cast<std::uint32_t>(e.block->v[n]);
  schedule().list(n, e.due).push_back(e);
}

// Where the alarms sit inside Instance tells a due alarm its instance.
Instance& owner_of(Alarms* a) {
  return *reinterpret_cast<Instance*>(reinterpret_cast<char*>(a) - detail::g_alarm_offset);
}

}  // namespace

Alarms::Alarms() : m_block(alarm_blocks().take()) {}

Alarms::~Alarms() {
  alarm_blocks().give_back(m_block);
}

void Alarms::set_object(int obj) {
  m_block->object = obj;
}

double Alarms::get(int n) const {
  if (n < 0 || n >= kAlarmCount) return -1;
  const AlarmBlock& b = *m_block;
  if (!b.counting || !(b.armed & (1u << n))) return b.v[n];
  const AlarmSchedule& s = schedule();
  const auto left = static_cast<int>(static_cast<std::uint32_t>(b.v[n]) - s.count[n]);
  return s.ahead_in_pass(b, n) ? left + 1 : left;
}

void Alarms::set(int n, double v) {
  if (n < 0 || n >= kAlarmCount || std::isnan(v)) return;
  const int steps = round_steps(v);
  AlarmBlock& b = *m_block;
  const auto bit = static_cast<std::uint16_t>(1u << n);
  if (steps <= 0) {
    b.v[n] = steps;
    b.armed &= static_cast<std::uint16_t>(~bit);
    return;
  }
  const bool listed = b.counting && (b.armed & bit);
  b.armed |= bit;
  if (b.counting) {
    arm_counting(owner_of(this), b, n, steps, listed);
  } else {
    b.v[n] = steps;
  }
}

void Alarms::join() {
  AlarmSchedule& s = schedule();
  AlarmBlock& b = *m_block;
  if (b.counting) return;
  if (s.holding) {
    s.joined.push_back({&owner_of(this), &b, b.live_seq});
    return;
  }
  b.counting = true;
  for (int n = 0; n < kAlarmCount; ++n)
    if (b.armed & (1u << n)) arm_counting(owner_of(this), b, n, b.v[n], false);
}

void Alarms::leave() {
  AlarmBlock& b = *m_block;
  if (!b.counting) return;
  for (int n = 0; n < kAlarmCount; ++n)
    if (b.armed & (1u << n)) b.v[n] = static_cast<int>(get(n));
  b.counting = false;
}

namespace detail {

void hold_new_alarms() {
  schedule().holding = true;
}

void stop_holding_new_alarms() {
  schedule().holding = false;
}

void alarm_stage_begin() {
  schedule().holding = true;
}

void alarm_pass(int n, void (*fire)(Instance&, int)) {
  AlarmSchedule& s = schedule();
  const std::uint32_t now = ++s.count[n];
  std::vector<DueEntry>& list = s.list(n, now);
  s.due_now.clear();
  std::size_t kept = 0;
  for (DueEntry e : list) {
    if (!entry_live(e, n)) continue;
    if (e.due != now) {
      list[kept++] = e;  // a later round of the wheel
      continue;
    }
    const std::int32_t after = due_after(e, n, now);
    if (after == 0) {
      s.due_now.push_back(e);
    } else if (after > 0) {
      e.due = static_cast<std::uint32_t>(e.block->v[n]);
      // Under this same list a round later, or under another.
      if ((e.due & (AlarmSchedule::kWheel - 1)) == (now & (AlarmSchedule::kWheel - 1))) {
        list[kept++] = e;
      } else {
        s.list(n, e.due).push_back(e);
      }
    }
  }
  list.resize(kept);
  // A crowd that armed its alarms together leaves one long list: its room goes back, or every
  // list would keep the most it ever held.
  if (list.capacity() > 2 * kept + 16) list.shrink_to_fit();
  if (s.due_now.empty()) return;
  std::sort(s.due_now.begin(), s.due_now.end(), runs_before);
  const auto bit = static_cast<std::uint16_t>(1u << n);
  s.pass = n;
  for (s.cursor = 0; s.cursor < s.due_now.size(); ++s.cursor) {
    constexpr std::size_t kAhead = 4;
    if (s.cursor + kAhead < s.due_now.size()) {
      __builtin_prefetch(s.due_now[s.cursor + kAhead].block);
      __builtin_prefetch(s.due_now[s.cursor + kAhead].inst);
    }
    const DueEntry e = s.due_now[s.cursor];
    // Twin entries of one alarm sit side by side: the first speaks for both.
    if (s.cursor > 0 && s.due_now[s.cursor - 1].block == e.block &&
        s.due_now[s.cursor - 1].seq == e.seq)
      continue;
    // Rung, or its instance left, since the pass began; or put off, and moves on.
    if (!entry_live(e, n)) continue;
    const std::int32_t after = due_after(e, n, now);
    if (after > 0) move_on(e, n);
    if (after != 0) continue;
    e.block->v[n] = -1;
    e.block->armed &= static_cast<std::uint16_t>(~bit);
    fire(*e.inst, n);
  }
  s.pass = -1;
  s.due_now.clear();
}

void alarm_stage_end() {
  release_held_alarms();
}

void release_held_alarms() {
  AlarmSchedule& s = schedule();
  s.holding = false;
  // Joined and still in the world with the same place (not put to sleep or woken again since).
  for (const AlarmSchedule::Held& h : s.joined)
    if (h.seq != 0 && h.block->live_seq == h.seq) h.inst->alarm.join();
  s.joined.clear();
}

void reset_alarms() {
  AlarmSchedule& s = schedule();
  for (auto& w : s.wheel)
    for (auto& l : w) l.clear();
  s.joined.clear();
  s.due_now.clear();
  s.holding = false;
  s.pass = -1;
}

}  // namespace detail

}  // namespace eng
