// Shared set-up for engine tests: a clean runtime, a registry of small test objects, and a log
// that events write to so a test can check what ran and in which order.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace eng::test
