// The saved-game lists and names: the name a typed text saves to, the save driver's refusals
// told to the player, and the lists' order, "New Save" and the load list's choice.
#include "menus/panels/save_lists.h"

#include <ctime>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "gui/message_stack.h"
#include "menus/panels/saved_games_test_support.h"
#include "save/save_load_controller.h"

namespace game::test {
namespace {

// Drives the two lists and the two name getters through a real play room, whose start builds both
// panels from the files already in the save folder. Text goes in through the keyboard string or a
// click on a list entry, and comes out as the file name that would be saved or loaded. The refusal
// test passes names straight to the save driver instead and reads the message boxes it leaves
// behind. Saves must therefore be put in place before the room starts.
class SaveListsTest : public SavedGamesTest {
 protected:
  /// The name the open save panel gives for `typed`.
  static std::string name_for(const std::string& typed) {
    eng::keyboard_string = typed;
    // The name field takes up the keyboard string during a step, so a name read before it would
    // still be the earlier one.
    step();
    return scr_get_savegame_file_name();
  }
  static std::vector<std::string> message_texts() {
    std::vector<std::string> out;
    eng::each<obj_MessageBox>([&](obj_MessageBox& b) { out.push_back(b.header + ": " + b.text); });
    return out;
  }
};

TEST_F(SaveListsTest, TheTypedTextBecomesAFileNameInsideTheSaveFolder) {
  start_play_room();
  scr_toggle_save_menu();
  // The search for ".ini" minds case and looks anywhere in the text: "SAVE1.INI" gains a second
  // ending, while "old.ini.bak" gains none. "..\x" loses only its backslash and keeps its dots.
  struct Case {
    const char* typed;
    const char* file;
  } cases[] = {
      {"Save1", "Save1.ini"},
      {"Save1.ini", "Save1.ini"},
      {"SAVE1.INI", "SAVE1.INI.ini"},
      {"old.ini.bak", "old.ini.bak"},
      {"..\\x", "..x.ini"},
      {"a/b:c\\d", "abcd.ini"},
      {"tab\there\n", "tabhere.ini"},
      {"New Save", "New Save.ini"},
      {"  my base, day 3!", "  my base, day 3!.ini"},
  };
  for (const Case& c : cases) EXPECT_EQ(name_for(c.typed), c.file) << c.typed;
}

TEST_F(SaveListsTest, WithoutLetterOrDigitTheRoomAndTheClockNameTheSave) {
  std::tm when{};
  when.tm_year = 2021 - 1900;
  // Months count from 0 here, so 2 is March and appears as 3 in the name; the parts are not padded
  // with zeros.
  when.tm_mon = 2;
  when.tm_mday = 21;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_sec = 9;
  when.tm_isdst = -1;
  eng::clock_control::set_fixed_start(std::mktime(&when));
  start_play_room("rm_P01M01");
  scr_toggle_save_menu();
  for (const char* typed : {"", "   ", "..", "-_-!", "\\/:"})
    EXPECT_EQ(name_for(typed), "rm_P01M01-2021-3-21_14-5-9.ini") << '"' << typed << '"';
  eng::clock_control::reset();
}

TEST_F(SaveListsTest, HiddenReservedAndUnsafeNamesAreRefusedAndToldToThePlayer) {
  start_play_room();
  EXPECT_EQ(typed_save_name_refusal("test_file.ini"),
            "\"test_file.ini\" is kept by the game and cannot be a save name.");
  // These go directly to the driver, since the name getter would already have stripped the slash,
  // the colon and the bell character.
  for (const char* file : {"..x.ini", ".hidden.ini", ".Save1.ini.part", "..", "a/b.ini",
                           "c:d.ini", "bell\a.ini", ""}) {
    EXPECT_EQ(scr_start_save(file), -1) << file;
    EXPECT_EQ(eng::first<obj_SaveLoadController>()->isSaving, 0) << file;
    const auto told = message_texts();
    // Stops the test here when no box was made, because back() on an empty vector is undefined.
    ASSERT_FALSE(told.empty()) << file;
    EXPECT_EQ(told.back().rfind("Not saved: ", 0), 0u) << told.back();
    step();
  }
  EXPECT_EQ(message_texts().size(), 8u) << "one message a refusal";
  // An empty name gives the path of the save folder itself, so a refusal must not even create it.
  EXPECT_FALSE(std::filesystem::exists(save_path(""))) << "nothing written";
  EXPECT_EQ(scr_start_save("Save1.ini"), 0);
  EXPECT_EQ(eng::first<obj_SaveLoadController>()->isSaving, 1);
}

TEST_F(SaveListsTest, ListsHoldTheIniFilesInOrderWithNewSaveLastOnTheSaveList) {
  // Only the first three belong in the lists: the others lack a final ".ini" or begin with a dot.
  for (const char* f : {"c.ini", "a.ini", "b.ini", "notes.txt", ".hidden.ini", "x.ini.bak"})
    put_save(f);
  start_play_room();
  const auto& save = save_panel();
  EXPECT_EQ(captions(save.selSaveGame),
            (std::vector<std::string>{"a.ini", "b.ini", "c.ini", "New Save"}));
  EXPECT_EQ(marks(save.selSaveGame), (std::vector<double>{0, 0, 0, 1}));
  EXPECT_EQ(head(save.selSaveGame).text, "New Save");
  EXPECT_EQ(head(save.selSaveGame).state, -1);
  // Entries count from 1, so 2 is "b.ini" and 4 is "New Save", which the purpose value sets apart
  // from the files.
  EXPECT_EQ(entry(save.selSaveGame, 2).purpose, 1);
  EXPECT_EQ(entry(save.selSaveGame, 4).purpose, -1);

  const auto& load = load_panel();
  EXPECT_EQ(captions(load.selLoadGame), (std::vector<std::string>{"a.ini", "b.ini", "c.ini"}));
  EXPECT_EQ(marks(load.selLoadGame), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(head(load.selLoadGame).text, "None");
  EXPECT_EQ(scr_get_loadgame_file_name(), -1) << "nothing chosen";
  scr_toggle_load_menu();
  step();
  click(entry(load.selLoadGame, 2));
  EXPECT_EQ(scr_get_loadgame_file_name().str(), "b.ini");
}

TEST_F(SaveListsTest, WithoutSavesTheSaveListOffersNewSaveAloneAndTheLoadListNothing) {
  start_play_room();
  EXPECT_EQ(captions(save_panel().selSaveGame), (std::vector<std::string>{"New Save"}));
  EXPECT_TRUE(captions(load_panel().selLoadGame).empty());
  EXPECT_EQ(scr_get_loadgame_file_name(), -1);
  EXPECT_EQ(scr_start_load(scr_get_loadgame_file_name()), -1);
}

TEST_F(SaveListsTest, ChoosingASaveEntryTypesItsNameAndTheLoadListTypesNothing) {
  put_save("a.ini");
  put_save("b.ini");
  start_play_room();
  scr_toggle_save_menu();
  step();
  eng::keyboard_string = "half typed";
  click(entry(save_panel().selSaveGame, 2));
  EXPECT_EQ(scr_get_savegame_file_name(), "b.ini") << "saving writes over the chosen file";
  // With two saves, entry 3 is "New Save"; its label becomes ordinary typed text that further keys
  // extend.
  click(entry(save_panel().selSaveGame, 3));
  EXPECT_EQ(scr_get_savegame_file_name(), "New Save.ini");
  eng::keyboard_string += "2";
  step();
  EXPECT_EQ(scr_get_savegame_file_name(), "New Save2.ini") << "typing goes on after the label";

  scr_toggle_load_menu();  // closes the save panel first
  scr_toggle_load_menu();
  step();
  eng::keyboard_string = "kept";
  click(entry(load_panel().selLoadGame, 1));
  EXPECT_EQ(eng::keyboard_string, "kept");
}

}  // namespace
}  // namespace game::test
