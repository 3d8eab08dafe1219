// Shared set-up for engine tests: a clean runtime, a registry of small test objects, and a log
// that events write to so a test can check what ran and in which order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

/// Skips a test whose backend (headless OpenGL, OpenAL's null driver) this machine lacks. Under CI
/// (`.ci/run` sets THRESKED_CI) it fails instead, so a missing install step cannot pass as green.
#define ENG_SKIP_WITHOUT_BACKEND(message)                                       \
  do {                                                                         \
    if (std::getenv("THRESKED_CI")) GTEST_FAIL() << (message) << " (needed under CI)"; \
    GTEST_SKIP() << (message);                                                 \
  } while (0)

namespace eng::test {

inline std::vector<std::string>& event_log() {
  static std::vector<std::string> log;
  return log;
}

inline void log_event(const std::string& what) { event_log().push_back(what); }

/// Starts every test from an empty world, registry and asset list.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_runtime();
    objects().clear();
    assets().clear();
    event_log().clear();
  }
  void TearDown() override {
    reset_runtime();
    objects().clear();
    assets().clear();
  }

  /// Registers T at `index` under `name` with parent class P.
  template <class T, class P = Instance>
  ObjectIndex reg(const char* name, ObjectIndex index, ObjectDef def = {}) {
    objects().set_index(name, index);
    def.name = name;
    objects().add<T, P>(def);
    return index;
  }

  /// A one-room run: the room holds `placed` and starts now.
  AssetIndex start_room(std::vector<PlacedInstance> placed, const std::string& name = "rm_Test") {
    RoomData r;
    r.name = name;
    r.width = 640;
    r.height = 480;
    r.instances = std::move(placed);
    const AssetIndex idx = room_add(std::move(r));
    room_start_run(idx);
    return idx;
  }

  static PlacedInstance at(const char* object, double x = 0, double y = 0) {
    PlacedInstance p;
    p.object = object;
    p.x = x;
    p.y = y;
    return p;
  }
};

/// Instances made, destroyed, put to sleep and woken at random over many steps, as tests of the
/// passes' order drive them, with what each pass must then visit.
class RandomChanges {
 public:
  struct Known {
    InstanceId id;
    ObjectIndex obj;
    std::uint64_t order;  // creation or waking
    bool awake = true;
  };

  explicit RandomChanges(std::uint32_t seed) : m_rng(seed) {}

  /// A number below n.
  std::uint32_t roll(std::uint32_t n) {
    m_rng = m_rng * 1103515245u + 12345u;
    return (m_rng >> 8) % n;
  }
  /// One of the instances made and not destroyed, at random (nullptr: none yet).
  Known* pick() {
    return m_known.empty() ? nullptr : &m_known[roll(static_cast<std::uint32_t>(m_known.size()))];
  }
  bool empty() const { return m_known.empty(); }
  InstanceId make(ObjectIndex obj) {
    const InstanceId id = instance_create(0, 0, obj);
    m_known.push_back({id, obj, m_next_order++});
    return id;
  }
  /// k no longer names anything afterwards.
  void destroy(Known* k) {
    eng::instance_destroy(k->id);
    m_known.erase(m_known.begin() + (k - m_known.data()));
  }
  void sleep(Known* k) {
    instance_deactivate_object(k->id);
    k->awake = false;
  }
  void wake(Known* k) {
    instance_activate_object(k->id);
    k->awake = true;
    k->order = m_next_order++;
  }
  /// The awake instances that keep(instance) takes, in the order `before` sorts them.
  template <class Keep, class Before>
  std::vector<const Known*> awake(Keep&& keep, Before&& before) const {
    std::vector<const Known*> out;
    for (const Known& k : m_known)
      if (k.awake && keep(k)) out.push_back(&k);
    std::sort(out.begin(), out.end(), before);
    return out;
  }
  /// Every awake instance, in the order `before` sorts them.
  template <class Before>
  std::vector<const Known*> awake(Before&& before) const {
    return awake([](const Known&) { return true; }, before);
  }
  /// The order of event passes: object index, then creation or waking order.
  static bool by_object(const Known* a, const Known* b) {
    return a->obj != b->obj ? a->obj < b->obj : a->order < b->order;
  }
  /// The order of drawing: the highest depth first, then as by_object.
  static bool by_depth(const Known* a, const Known* b) {
    const double da = find_instance(a->id)->depth, db = find_instance(b->id)->depth;
    if (da != db) return da > db;
    return by_object(a, b);
  }

 private:
  std::vector<Known> m_known;
  std::uint64_t m_next_order = 0;
  std::uint32_t m_rng;
};

}  // namespace eng::test
