/*
 * Checks the platform constants, the address filter and the read-back of pointer and overlay
 * state. The address cases rely on a headless run, where url_open logs the address instead of
 * starting an opener. A debug sink copies that log line into a local string for comparison.
 */
#include "engine/system.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/engine.h"

namespace eng {
namespace {

// The lighting code picks its mobile shaders by these values.
TEST(SystemTest, PlatformConstantsAndDebugModeOffByDefault) {
  EXPECT_EQ(os_ios, 3);
  EXPECT_EQ(os_android, 4);
  EXPECT_NE(os_type, os_ios);
  EXPECT_NE(os_type, os_android);
  EXPECT_FALSE(EngineOptions{}.debug);
  EXPECT_FALSE(debug_mode());
}

TEST(SystemTest, OnlyWebAddressesAreHandedOnAndHeadlessRunsOnlyLogThem) {
  std::string last;
  set_debug_sink([&](const std::string& line) { last = line; });
  const struct {
    const char* url;
    bool handed;
  } cases[] = {
      {"https://example.org/thresked", true},
      {"http://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/\nrm -rf /", false},
      {"", false},
  };
  for (auto& c : cases) {
    // A refusal logs a line too, so the text of the case before must not linger.
    last.clear();
    EXPECT_EQ(url_open(c.url), c.handed) << c.url;
    if (c.handed) {
      EXPECT_EQ(last, std::string("url_open: ") + c.url);
    }
  }
  // The sink holds a reference to `last`, so it has to go before the string does.
  set_debug_sink(nullptr);
}

TEST(SystemTest, CursorAndOverlayStateReadBack) {
  action_set_cursor(-1, 0);
  EXPECT_EQ(cursor_sprite(), -1);
  EXPECT_FALSE(system_pointer_shown());
  action_set_cursor(4, 1);
  EXPECT_EQ(cursor_sprite(), 4);
  EXPECT_TRUE(system_pointer_shown());
  show_debug_overlay(true);
  EXPECT_TRUE(debug_overlay_shown());
  show_debug_overlay(false);
  EXPECT_FALSE(debug_overlay_shown());
}

}  // namespace
}  // namespace eng
