#include "engine/instance.h"

#include <cmath>
#include <vector>

#include "core/world.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Halves go to the even neighbour, as every alarm assignment expects (37.5 -> 38, 22.5 -> 22).
int round_steps(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

namespace detail {
// Armed alarms per number over every instance, so the frame skips passes with nothing to count,
// and per object, so a pass skips the objects none of whose instances has that alarm set.
std::array<int, kAlarmCount> g_armed_alarms{};
std::vector<std::array<int, kAlarmCount>> g_armed_by_object;
}  // namespace detail

namespace {
void count_armed(const AlarmBlock& b, int n, int delta) {
  detail::g_armed_alarms[n] += delta;
  if (b.object >= 0) detail::g_armed_by_object[b.object][n] += delta;
}
}  // namespace

namespace {

// Alarm blocks come from chunks that are never returned, so a block's address stays put and
// blocks made one after another sit side by side, as the alarm stage walks them.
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
    armed_alarms(b) = 0;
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

}  // namespace

Alarms::Alarms() : m_block(alarm_blocks().take()) {}

Alarms::~Alarms() {
  for (int n = 0; n < kAlarmCount; ++n)
    if (armed_alarms(m_block) & (1u << n)) count_armed(*m_block, n, -1);
  alarm_blocks().give_back(m_block);
}

void Alarms::set_object(int obj) {
  if (obj < 0 || m_block->object == obj) return;
  for (int n = 0; n < kAlarmCount; ++n)
    if (armed_alarms(m_block) & (1u << n)) count_armed(*m_block, n, -1);
  auto& by_object = detail::g_armed_by_object;
  if (static_cast<std::size_t>(obj) >= by_object.size()) by_object.resize(obj + 1);
  m_block->object = obj;
  for (int n = 0; n < kAlarmCount; ++n)
    if (armed_alarms(m_block) & (1u << n)) count_armed(*m_block, n, 1);
}

double Alarms::get(int n) const {
  return (n >= 0 && n < kAlarmCount) ? m_block->v[n] : -1;
}

void Alarms::set(int n, double v) {
  if (n < 0 || n >= kAlarmCount || std::isnan(v)) return;
  const int steps = round_steps(v);
  AlarmBlock& b = *m_block;
  b.v[n] = steps;
  std::uint16_t& armed = armed_alarms(&b);
  const bool was = armed & (1u << n);
  if (steps > 0 && !was) {
    armed |= static_cast<std::uint16_t>(1u << n);
    count_armed(b, n, 1);
  } else if (steps <= 0 && was) {
    armed &= static_cast<std::uint16_t>(~(1u << n));
    count_armed(b, n, -1);
  }
}

bool Alarms::tick(AlarmBlock& b, int n) {
  if (b.v[n] <= 0) return false;
  if (--b.v[n] > 0) return false;
  b.v[n] = -1;
  armed_alarms(&b) &= static_cast<std::uint16_t>(~(1u << n));
  count_armed(b, n, -1);
  return true;
}

Instance::Instance() {
  // Every instance has the same layout; recording the offsets again costs a few stores.
  const char* base = reinterpret_cast<const char*>(this);
  auto at = [base](const void* member) { return reinterpret_cast<const char*>(member) - base; };
  detail::g_property_offset[0] = at(&x);
  detail::g_property_offset[1] = at(&y);
  detail::g_property_offset[2] = at(&hspeed);
  detail::g_property_offset[3] = at(&vspeed);
  detail::g_property_offset[4] = at(&speed);
  detail::g_property_offset[5] = at(&direction);
  detail::g_property_offset[6] = at(&sprite_index);
  detail::g_property_offset[7] = at(&mask_index);
  detail::g_property_offset[8] = at(&image_xscale);
  detail::g_property_offset[9] = at(&image_yscale);
  detail::g_property_offset[10] = at(&image_angle);
  detail::g_property_offset[11] = at(&solid);
  detail::g_property_offset[12] = at(&visible);
  detail::g_property_offset[13] = at(&timeline_index);
  detail::g_property_offset[14] = at(&gravity);
  detail::g_property_offset[15] = at(&depth);
  detail::g_property_offset[16] = at(&xprevious);
  detail::g_property_offset[17] = at(&yprevious);
  detail::g_property_offset[18] = at(&image_speed);
}

namespace detail {

void polar_speed_changed(Instance& inst) {
  motion_changed(inst);
  const double rad = inst.direction.get() * kPi / 180.0;
  inst.hspeed.set_quiet(inst.speed.get() * std::cos(rad));
  inst.vspeed.set_quiet(-inst.speed.get() * std::sin(rad));
}

void cartesian_speed_changed(Instance& inst) {
  motion_changed(inst);
  const double h = inst.hspeed.get(), v = inst.vspeed.get();
  inst.speed.set_quiet(std::sqrt(h * h + v * v));
  if (h != 0 || v != 0) {
    double d = std::atan2(-v, h) * 180.0 / kPi;
    if (d < 0) d += 360.0;
    inst.direction.set_quiet(d);
  }
}

}  // namespace detail

int Instance::image_number() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->frames : 0;
}

double Instance::sprite_width() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->width * image_xscale.get() : 0;
}

double Instance::sprite_height() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->height * image_yscale.get() : 0;
}

double Instance::sprite_xoffset() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->xorigin : 0;
}

double Instance::sprite_yoffset() const {
  const SpriteInfo* s = assets().sprite(static_cast<AssetIndex>(sprite_index.get()));
  return s ? s->yorigin : 0;
}

void Instance::instance_destroy() { world().destroy(*this, true); }

void Instance::event_user(int n) { eng::event_user(id, n); }

}  // namespace eng
