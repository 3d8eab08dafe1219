// The player's settings: reading "settings.ini" with its defaults, applying the rows of the
// settings panel and writing them back, and the window size the display suggests.
#include "menus/settings/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "game/music.h"
#include "gui/value_slider.h"
#include "lighting/controllers.h"
#include "lighting/glr_state.h"
#include "menus/settings/settings_panel.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

// Each test puts a settings file in the user folder or leaves it out, starts a room, and then
// looks at the rows, the engine's state and the file. The helpers that reach the panel need a
// started play room.
class SettingsTest : public test::GameTest {
 protected:
  // Writes two keys and no more, so a room started on this file takes its defaults for the others.
  static void write_settings(double audio, double music) {
    eng::ini_open("settings.ini");
    eng::ini_write_real("setting", "audio", audio);
    eng::ini_write_real("setting", "music", music);
    eng::ini_close();
  }
  static std::filesystem::path file() { return std::filesystem::path(user_dir()) / "settings.ini"; }
  // Writes the text byte for byte, past the ini writer, so that malformed lines reach the reader.
  // The temporary stream closes at the end of the statement, before anything reads the file.
  static void put_file(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  static std::string file_text() {
    std::ifstream in(file(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /// The stored value of a key, or -999 when the file has none.
  static double stored(const char* key) {
    // Opens and closes the file itself, so a test must have closed its own ini_open() before it
    // calls this.
    eng::ini_open("settings.ini");
    const double v =
        eng::ini_key_exists("setting", key) ? eng::ini_read_real("setting", key, 0) : -999;
    eng::ini_close();
    return v;
  }
  // Looks the panel up at each call, so after another start_room() it gives the new room's panel,
  // while a reference taken earlier still means the old one.
  static obj_SettingsPanel& panel() { return *eng::first<obj_SettingsPanel>(); }
  /// A row of the panel, hidden or shown.
  static obj_Setting& row(eng::InstanceId id) {
    return *dynamic_cast<obj_Setting*>(eng::find_instance(id));
  }
  // The brightness entry is an obj_Slider and not an obj_Setting, so row() cannot be used for it.
  static obj_Slider& slider() {
    return *dynamic_cast<obj_Slider*>(eng::find_instance(panel().settingBrightness));
  }
  // Searches the lines gathered in debug_lines, so capture_debug() has to come before the action
  // that logs.
  bool logged(const std::string& fragment) const {
    for (const std::string& line : debug_lines)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SettingsTest, AStartingPlayRoomTakesTheSavedSoundAndMusic) {
  write_settings(2, 0);
  start_room(play_room());
  // Level 2 on the scale of five: 0.4 of the full gain of 0.66, which is 0.264.
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 2 * 0.2 * 0.66);
  EXPECT_EQ(scr_get_music_on(), 0);
}

TEST_F(SettingsTest, WithoutASettingsFileSoundIsFullAndMusicOn) {
  start_room(play_room());
  // The default level is 5, and 5 x 0.2 leaves the full gain of 0.66.
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 0.66);
  EXPECT_EQ(scr_get_music_on(), 1);
}

TEST_F(SettingsTest, AnAudioValueOutOfRangeIsKeptToTheScale) {
  write_settings(40, 1);
  start_room(play_room());
  // 40 is brought down to 5 before the gain is computed; unclamped it would give 5.28.
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 0.66);
}

TEST_F(SettingsTest, AMissingFileGivesEveryDefaultAndTheFirstApplyWritesThePanelsKeys) {
  capture_debug();
  start_room(play_room());
  const obj_SettingsPanel& p = panel();
  const struct {
    eng::InstanceId row;
    double value;
  } rows[] = {{p.settingAudio, 5}, {p.settingMusic, 1},       {p.settingLighting, 3},
              {p.settingFxaa, 1},  {p.settingDirectional, 0}, {p.settingOcclusion, 3}};
  // The rows are read after the room's start, so this also shows that the game controller's apply
  // left the defaults as they were.
  for (const auto& r : rows) EXPECT_EQ(row(r.row).currentValue, r.value) << row(r.row).displayText;
  EXPECT_EQ(slider().currentValue, 50);
  EXPECT_TRUE(logged("\"audio\" is missing, using 5"));
  EXPECT_TRUE(logged("\"brightness\" is missing, using 50"));

  // The game controller's apply filled the file in with the panel's seven keys, and no others.
  for (const char* key : {"audio", "music", "lighting", "fxaa", "directional", "occlusion"})
    EXPECT_NE(stored(key), -999) << key;
  EXPECT_EQ(stored("brightness"), 50);
  // The in-game panel has no rows for these keys, so its apply has nothing to write for them.
  for (const char* key : {"fullscreen", "resolution", "r_width", "r_height"})
    EXPECT_EQ(stored(key), -999) << key;
}

TEST_F(SettingsTest, ADamagedFileReadsItsGoodKeysAndDefaultsOrClampsTheRest) {
  put_file(
      "garbage without a section\n"
      "[setting]\n"
      "%%% not a key line\n"
      "audio=2.000000\n"
      "music=yes\n"
      "lighting=9\n"
      "fxaa=\n"
      "directional=-3\n"
      "occlusion=4x\n"
      "brightness=150\n"
      "resolution=7\n"
      "r_width=0\n"
      "r_height=nan\n"
      "=1\n");
  capture_debug();
  // The fallbacks expected below for r_width and r_height, 1920 and 1080, are the size suggested
  // for a display 1080 high.
  eng::display_set_virtual_size(1920, 1080);
  eng::ini_open("settings.ini");
  // The expectations fall into two kinds. A number outside its range goes to the nearer end for
  // the levels (9 to 5, -3 to 0, 150 to 100), while resolution 7 goes to 0 and width 0 to 1920.
  // Text that is no whole number, such as "4x", gives the key's default instead of its leading
  // digit.
  const struct {
    const char* key;
    double value;
    const char* log;  ///< nullptr: read as it stands, no line
  } rows[] = {
      {"audio", 2, nullptr},
      {"music", 1, "\"music\" is not a number (\"yes\"), using 1"},
      {"lighting", 5, "\"lighting\" \"9\" is out of range, using 5"},
      {"fxaa", 1, "\"fxaa\" is"},  // an empty value: missing or not a number
      {"directional", 0, "\"directional\" \"-3\" is out of range, using 0"},
      {"occlusion", 3, "\"occlusion\" is not a number (\"4x\")"},
      {"brightness", 100, "\"brightness\" \"150\" is out of range, using 100"},
      {"fullscreen", 1, "\"fullscreen\" is missing, using 1"},
      {"resolution", 0, "\"resolution\" \"7\" is out of range, using 0"},
      {"r_width", 1920, "\"r_width\" \"0\" is out of range, using 1920"},
      {"r_height", 1080, "\"r_height\" is not a number"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    // Emptied for each key, so that the count below belongs to this key alone.
    debug_lines.clear();
    EXPECT_EQ(scr_read_setting(r.key), r.value);
    if (r.log) {
      // Must stop the test here: the next line reads the first entry, which would not exist in an
      // empty list.
      ASSERT_EQ(debug_lines.size(), 1u);
      EXPECT_NE(debug_lines[0].find(r.log), std::string::npos) << debug_lines[0];
    } else {
      EXPECT_TRUE(debug_lines.empty());
    }
  }
  // Closed before the loop below, because stored() opens the file for itself.
  eng::ini_close();
  // What was used stands in the file in place of what could not be, so the next read is quiet.
  for (const auto& r : rows) EXPECT_EQ(stored(r.key), r.value) << r.key;
  debug_lines.clear();
  eng::ini_open("settings.ini");
  // Reads every key a second time; a value that had not been written back would log its line
  // again.
  for (const auto& r : rows) scr_read_setting(r.key);
  eng::ini_close();
  EXPECT_TRUE(debug_lines.empty()) << debug_lines.front();

  // A play room starts on it without trouble, and its apply writes sound values back.
  start_room(play_room());
  // The file said 9; the row gets the 5 that the first read put in its place.
  EXPECT_EQ(row(panel().settingLighting).currentValue, 5);
  EXPECT_EQ(stored("lighting"), 5);
  EXPECT_EQ(stored("music"), 1);
}

// A line quotes a bad value's first characters only, and numbers as the file wrote them.
TEST_F(SettingsTest, AHugeOrEndlessValueIsQuotedShort) {
  // 10 << 20 is 10485760 characters, the count the log line must name further down.
  const std::string endless(10 << 20, 'x');
  // 1e308 still fits in a double, so it parses as a number and is clamped, unlike the text value,
  // which falls back to its default.
  put_file("[setting]\nfullscreen=\"1e308\"\nmusic=\"" + endless + "\"\naudio=\"-1e308\"\n");
  capture_debug();
  eng::ini_open("settings.ini");
  EXPECT_EQ(scr_read_setting("fullscreen"), 1);
  EXPECT_EQ(scr_read_setting("music"), 1);
  EXPECT_EQ(scr_read_setting("audio"), 0);
  eng::ini_close();
  ASSERT_EQ(debug_lines.size(), 3u);
  EXPECT_EQ(debug_lines[0], "settings.ini: \"fullscreen\" \"1e308\" is out of range, using 1");
  // rfind() with position 0 can match at the very start alone, so this tests how the line begins
  // without comparing all of it.
  EXPECT_EQ(debug_lines[1].rfind("settings.ini: \"music\" is not a number (\"xxxx", 0), 0u)
      << debug_lines[1].substr(0, 100);
  // The limit covers the whole log line: file name, key, quoted beginning, character count and
  // default.
  EXPECT_LT(debug_lines[1].size(), 120u) << "the whole value is quoted";
  EXPECT_NE(debug_lines[1].find("(10485760 characters)"), std::string::npos);
  EXPECT_EQ(debug_lines[2], "settings.ini: \"audio\" \"-1e308\" is out of range, using 0");
  EXPECT_EQ(stored("fullscreen"), 1) << "the clamped value is written back";
  EXPECT_EQ(stored("audio"), 0);
  // Checks the file itself, since a short log line alone would not show that the value had been
  // replaced.
  EXPECT_LT(file_text().size(), 1000u) << "the endless value is gone from the file";
}

// A file the reader cannot make out is kept beside the new one, as settings.ini.damaged and then
// settings.ini.damaged.1, before the game writes its defaults over it.
TEST_F(SettingsTest, ADamagedFileIsKeptAsideBeforeTheDefaultsAreWritten) {
  // The lengths, 18 and 10, are given because both strings contain zero bytes, at which a string
  // built from the bare literal would end. The second literal is split after its first escape
  // because the E that follows is a hexadecimal digit and would be read as part of it.
  const std::string junk[] = {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),
                              std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)};
  // Listed in the order in which the names are taken: the plain suffix first, then the numbered
  // one when the first is in use.
  const std::filesystem::path kept[] = {file().string() + ".damaged",
                                        file().string() + ".damaged.1"};
  // Reads in binary, so zero bytes and line ends compare exactly with what was put in.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    // The second time, a file kept by an earlier run already has the first name.
    if (n == 1) std::ofstream(kept[0], std::ios::binary) << "kept before";
    put_file(junk[n]);
    capture_debug();
    start_room(play_room());  // the game controller applies and writes the settings
    // The copy must equal the junk byte for byte, so the file has to be set aside before any key
    // is written to it.
    EXPECT_EQ(read(kept[n]), junk[n]);
    // The fragment stops before the closing quote, so it matches both the plain name and the one
    // ending in ".1".
    EXPECT_TRUE(logged("the damaged \"settings.ini\" is kept as \"settings.ini.damaged"));
    EXPECT_EQ(stored("audio"), 5) << "a new file with the defaults";
    if (n == 1) {
      // The file from the earlier run must survive: the second damaged file takes a new name and
      // does not overwrite the first.
      EXPECT_EQ(read(kept[0]), "kept before");
    }
    fresh();
  }
}

TEST_F(SettingsTest, ChangedRowsAreAppliedWrittenAndReadByTheNextRoom) {
  start_room(play_room());
  obj_SettingsPanel& p = panel();
  // Every value set here differs from its default (5, 1, 3, 1, 0, 3 and 50), so a row that was not
  // stored would show up after the next start.
  row(p.settingAudio).currentValue = 1;
  row(p.settingMusic).currentValue = 0;
  row(p.settingLighting).currentValue = 2;
  row(p.settingFxaa).currentValue = 0;
  row(p.settingDirectional).currentValue = 4;
  row(p.settingOcclusion).currentValue = 0;
  slider().currentValue = 72;
  scr_apply_settings();

  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 1 * 0.2 * 0.66);
  EXPECT_EQ(scr_get_music_on(), 0);
  const GlrState& light = glr_state();
  // Levels become fractions of one: lighting 2 gives 0.4 and directional 4 gives 0.8. Occlusion 0
  // switches the effect off.
  EXPECT_DOUBLE_EQ(light.GLR_MAIN_QUALITY, 0.4);
  EXPECT_EQ(light.GLR_FXAA_ENABLED, 0);
  EXPECT_EQ(light.GLR_DIRECTIONAL_ENABLED, 1);
  EXPECT_DOUBLE_EQ(light.GLR_DIRECTIONAL_QUALITY, 0.8);
  EXPECT_EQ(light.GLR_OCCLUSION_ENABLED, 0);
  // Looks at the raw text to fix the stored form, a quoted number with six decimals, which reading
  // the value back would not show.
  EXPECT_NE(file_text().find("brightness=\"72.000000\""), std::string::npos) << file_text();

  start_room(play_room());
  // A new room has a new panel, so the rows are looked up again and not through `p`.
  const obj_SettingsPanel& again = panel();
  EXPECT_EQ(row(again.settingAudio).currentValue, 1);
  EXPECT_EQ(row(again.settingMusic).currentValue, 0);
  EXPECT_EQ(row(again.settingLighting).currentValue, 2);
  EXPECT_EQ(row(again.settingFxaa).currentValue, 0);
  EXPECT_EQ(row(again.settingDirectional).currentValue, 4);
  EXPECT_EQ(row(again.settingOcclusion).currentValue, 0);
  EXPECT_EQ(slider().currentValue, 72);
  // Brightness 50 is the middle: (72 - 50) / 50 = 0.44.
  EXPECT_DOUBLE_EQ(eng::first<obj_BrightnessShader>()->pos, 0.44);
}

TEST_F(SettingsTest, TheLightingRowsChangeTheLightMapAndTheEffectsSurfaces) {
  start_room(play_room());
  const GlrState& light = glr_state();
  const double w = light.GLR_WIDTH, h = light.GLR_HEIGHT;
  // With a width of 0 the size comparisons below would hold whatever the quality was.
  ASSERT_GT(w, 0);
  // The defaults: quality 3 x 0.2, occlusion on, no directional light.
  EXPECT_EQ(eng::surface_get_width(light.GLR_MAIN_SURFACE), eng::floor(w * 0.6));
  // Directional light defaults to level 0, so no surface has been made for it yet.
  EXPECT_FALSE(eng::surface_exists(light.GLR_DIRECTIONAL_SURFACE));

  obj_SettingsPanel& p = panel();
  row(p.settingLighting).currentValue = 5;
  row(p.settingDirectional).currentValue = 2;
  row(p.settingOcclusion).currentValue = 1;
  scr_apply_settings();
  // Level 5 gives 5 x 0.2 = 1, a light map as large as the full width and height.
  EXPECT_EQ(eng::surface_get_width(light.GLR_MAIN_SURFACE), w);
  EXPECT_EQ(eng::surface_get_height(light.GLR_MAIN_SURFACE), h);
  // The directional surface is scaled by its own row, 2 x 0.2 = 0.4, and not by the lighting
  // quality of 1.
  EXPECT_EQ(eng::surface_get_width(light.GLR_DIRECTIONAL_SURFACE), eng::floor(w * 0.4));
  EXPECT_DOUBLE_EQ(light.GLR_OCCLUSION_INTENSITY, 0.2);

  // The next play room starts its light map at the stored quality.
  start_room(play_room());
  // The new room gets 5 from the file; the default level 3 would give 0.6 of the width.
  EXPECT_EQ(eng::surface_get_width(light.GLR_MAIN_SURFACE), w);
  EXPECT_TRUE(eng::surface_exists(light.GLR_DIRECTIONAL_SURFACE));
}

TEST_F(SettingsTest, LevelZeroSwitchesEffectsOffAndTheLightMapKeepsItsFloor) {
  start_room(play_room());
  obj_SettingsPanel& p = panel();
  row(p.settingLighting).currentValue = 0;
  row(p.settingDirectional).currentValue = 0;
  row(p.settingOcclusion).currentValue = 5;
  row(p.settingAudio).currentValue = 0;
  scr_apply_settings();
  const GlrState& light = glr_state();
  // Level 0 would compute to 0; the library's state holds 0.05 instead, so the light map never
  // shrinks to nothing.
  EXPECT_DOUBLE_EQ(light.GLR_MAIN_QUALITY, 0.05);
  EXPECT_EQ(light.GLR_DIRECTIONAL_ENABLED, 0);
  EXPECT_EQ(light.GLR_OCCLUSION_ENABLED, 1);
  // The top level, 5 x 0.2, is full intensity, while directional light at 0 is switched off in the
  // same apply.
  EXPECT_DOUBLE_EQ(light.GLR_OCCLUSION_INTENSITY, 1);
  EXPECT_DOUBLE_EQ(eng::audio_get_master_gain(), 0);
}

TEST_F(SettingsTest, TheResolutionAndFullScreenRowsStoreTheWindowSize) {
  // The main menu's page carries these rows; here they ride on the panel's list.
  start_room(play_room());
  // Adds a row to the panel's own list, which scr_apply_settings() walks when a settings panel
  // exists. Types 6 and 7 are the resolution and the full-screen state.
  const auto add_row = [](double type, double value) {
    const eng::InstanceId id = eng::instance_create<obj_Setting>(0, 0);
    eng::as<obj_Setting>(id)->type = type;
    eng::as<obj_Setting>(id)->currentValue = value;
    eng::ds_list_add(panel().settingsList, id);
    return eng::as<obj_Setting>(id);
  };
  // The starting 3 is replaced on each pass below. Both pointers are used across several applies,
  // which relies on the room not being restarted; scr_apply_settings() restarts it only when an
  // obj_MenuController is present.
  obj_Setting* resolution = add_row(6, 3);
  obj_Setting* fullscreen = add_row(7, 1);
  // 4 and -1 end at 1920 x 1080 just as 0 does, yet "resolution" must keep the index that was set.
  const struct {
    double index;
    double width, height;
  } rows[] = {{0, 1920, 1080}, {1, 1280, 720},  {2, 2560, 1080},
              {3, 2560, 1440}, {4, 1920, 1080}, {-1, 1920, 1080}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    resolution->currentValue = r.index;
    scr_apply_settings();
    EXPECT_EQ(stored("resolution"), r.index);
    EXPECT_EQ(stored("r_width"), r.width);
    EXPECT_EQ(stored("r_height"), r.height);
  }
  // The full-screen row stood at 1 during every pass above, so it was applied together with each
  // window size.
  EXPECT_TRUE(eng::window_get_fullscreen());
  EXPECT_EQ(stored("fullscreen"), 1);
  fullscreen->currentValue = 0;
  scr_apply_settings();
  EXPECT_FALSE(eng::window_get_fullscreen());
  EXPECT_EQ(stored("fullscreen"), 0);
}

TEST_F(SettingsTest, TheSuggestedWindowSizeFollowsTheDisplayHeight) {
  // The heights come in pairs on both sides of each step: 719 and 720, 1079 and 1080, 1439 and
  // 1440. A display of 480, lower than the smallest size, still gets 800 x 600.
  const struct {
    int display_height;
    double width, height;
  } rows[] = {{480, 800, 600},    {719, 800, 600},    {720, 1280, 720},   {1079, 1280, 720},
              {1080, 1920, 1080}, {1439, 1920, 1080}, {1440, 2560, 1440}, {2160, 2560, 1440}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.display_height);
    // The display's width plays no part.
    eng::display_set_virtual_size(640, r.display_height);
    // An argument of 1 asks for the width and 0 for the height.
    EXPECT_EQ(scr_find_closest_res(1), r.width);
    EXPECT_EQ(scr_find_closest_res(0), r.height);
  }
}

TEST_F(SettingsTest, TheBrightnessPassStartsAtTheStoredBrightness) {
  // The position is (brightness - 50) / 50, so 25 gives -0.5. 150 is clamped to 100 first and
  // gives 1; a missing key counts as 50 and gives 0.
  const struct {
    const char* stored;  ///< nullptr: no key
    double pos;
  } rows[] = {{"0", -1}, {"50", 0}, {"100", 1}, {"150", 1}, {"25", -0.5}, {nullptr, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stored ? r.stored : "missing");
    // For the missing key the file is written empty, so a value from the pass before cannot
    // remain.
    put_file(r.stored ? std::string("[setting]\nbrightness=") + r.stored + "\n" : "");
    start_room({at("obj_BrightnessShader")});
    EXPECT_DOUBLE_EQ(eng::first<obj_BrightnessShader>()->pos, r.pos);
    // Destroys the object at the end of the pass, so that first() in the next one finds the object
    // of the new room.
    eng::each<obj_BrightnessShader>([](obj_BrightnessShader& b) { b.instance_destroy(); });
  }
}

}  // namespace
}  // namespace game
