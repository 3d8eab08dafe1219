// The widget test map played by its replay through the window's input.
#include "session/widget_gallery_test_room.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/input.h"
#include "engine/runtime.h"
#include "game/run_record.h"
#include "session/summary.h"
#include "session/widget_map_test_support.h"

namespace game::test {
namespace {

using WidgetGalleryTest = WidgetMapTest;

TEST_F(WidgetGalleryTest, TheReplayClicksSwipesAndAnswersTheDialog) {
  ASSERT_TRUE(start_test_room("rm_WidgetGallery"));
  ASSERT_EQ(eng::replay_open(eng::default_data_dir() + "/replays/widget_gallery.txt"), "");
  play_to(1);
  EXPECT_EQ(report("bubble"), "shown (1)");
  EXPECT_EQ(report("focus"), "none");

  // A click on the image gives it the focus.
  play_to(17);
  EXPECT_EQ(report("image"), "clicked 1");
  EXPECT_EQ(report("focus"), "image");
  // The bubble closes by itself after its reading time; H brings another, a click closes it.
  play_to(99);
  EXPECT_EQ(report("bubble"), "closed (1)");
  play_to(102);
  EXPECT_EQ(report("sayHello"), "clicked 1");
  EXPECT_EQ(report("bubble"), "shown (2)");
  play_to(129);
  EXPECT_EQ(report("bubble"), "shown (2)");
  // It fades out well before its reading time would end it (near step 180).
  play_to(150);
  EXPECT_EQ(report("bubble"), "closed (2)");

  // A quick drag is a swipe, a slow one is not.
  play_to(170);
  EXPECT_EQ(report("swipe"), "right (1)");
  play_to(240);
  EXPECT_EQ(report("swipe"), "right (1)");
  play_to(260);
  EXPECT_EQ(report("swipe"), "up (2)");

  // The dialog is modal: a click on the image does nothing while it is shown.
  play_to(300);
  EXPECT_EQ(report("openDialog"), "clicked 1");
  EXPECT_EQ(report("dialog.modal"), "1");
  play_to(315);
  EXPECT_EQ(report("image"), "clicked 1");
  // The focus moves to the name box on a click and on to the password box by Tab.
  play_to(321);
  EXPECT_EQ(report("focus"), "nameBox");
  // Typing the name's H and D, the hot keys of the buttons behind the dialog, does nothing.
  play_to(340);
  EXPECT_EQ(report("sayHello"), "clicked 1");
  EXPECT_EQ(report("openDialog"), "clicked 1");
  play_to(344);
  EXPECT_EQ(report("focus"), "passwordBox");
  play_to(385);
  EXPECT_EQ(report("dialog"), "result 1, checked 1, name \"Riverhold\", password \"secret\"");
  play_to(420);
  EXPECT_EQ(report("dialog.modal"), "0");
  EXPECT_EQ(report("image"), "clicked 2");

  // The summary lists every report.
  std::ostringstream summary;
  write_summary(summary);
  for (const char* line : {"widget.image = clicked 2", "widget.bubble = closed (2)",
                           "widget.swipe = up (2)", "widget.focus = image",
                           "widget.dialog = result 1, checked 1, name \"Riverhold\"",
                           "widget.score = 12500"}) {
    EXPECT_NE(summary.str().find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace game::test
