// Where files live: name resolution and refusals, player-typed names, files and folders, and the
// file search the save lists use.
#include "engine/filesystem.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/ini.h"
#include "engine/textfile.h"
#include "files/file_test_support.h"

namespace eng::test {
namespace {

// Checks the file built-ins against real folders made afresh by the fixture. The first two tests
// need no files, as they cover player-typed names alone. The others put files into the user, data
// or config folder, call the built-ins by relative name and then look at the disk directly, so a
// wrong folder shows even when the built-in reports success. The last one changes environment
// variables and puts them back.
TEST(PlayerFileNames, OnlyNamesDirectlyInsideAFolderAreSafe) {
  // The length 8 is given for the name with a NUL inside; without it the string would end at "nul"
  // and be a valid name.
  const std::pair<std::string, bool> cases[] = {
      {"base.ini", true},     {"my.ini.old", true},   {"New Save.ini", true},
      {"Oh no....ini", true}, {".hidden", true},      {"", false},
      {".", false},           {"..", false},          {"...", false},
      {"a/b.ini", false},     {"a\\b.ini", false},    {"C:x.ini", false},
      {"tab\there", false},   {"line\nbreak", false}, {std::string("nul\0byte", 8), false},
  };
  for (const auto& [name, safe] : cases) {
    // PrintToString escapes control characters, so a failing case can be read in the output.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_EQ(file_name_is_safe(name), safe);
  }
}

TEST(PlayerFileNames, SanitisingKeepsWhatIsSafe) {
  const std::pair<std::string, std::string> cases[] = {
      {"base.ini", "base.ini"},
      {"..\\..\\evil.ini", "....evil.ini"},  // dots alone cannot climb without a separator
      {"/etc/passwd", "etcpasswd"},
      {"C:\\saves\\x", "Csavesx"},
      {"a\tb\x7f", "ab"},
      {"../", ""},
      {"///", ""},
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    const std::string out = file_name_sanitise(typed);
    EXPECT_EQ(out, kept);
    // Whatever sanitising returns must pass the check itself, or be empty when nothing usable is
    // left.
    EXPECT_TRUE(out.empty() || file_name_is_safe(out));
  }
}

class FileSystemTest : public FilesTest {};

TEST_F(FileSystemTest, NamesLeadingOutsideTheGameFoldersAreRefusedEverywhere) {
  // The file really exists, so a false from file_exists below comes from the refusal and not from
  // absence.
  put(root / "outside.ini", "[s]\nk=1\n");
  // "savegame/../../outside.ini" enters one folder and climbs two, ending one level above the
  // root. The entry built from `root` is the file's true absolute path.
  const std::string refused[] = {
      "../outside.ini",
      "..\\outside.ini",
      "savegame/../../outside.ini",
      "/etc/passwd",
      "C:\\outside.ini",
      (root / "outside.ini").string(),
      "a\x01.ini",
      "",
      ".",
  };
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    // Cleared for each name, so the report checked at the end of the round belongs to this name.
    messages.clear();
    EXPECT_FALSE(file_exists(name));
    EXPECT_FALSE(file_delete(name));
    EXPECT_FALSE(directory_create(name));
    EXPECT_FALSE(directory_destroy(name));
    EXPECT_FALSE(file_copy("settings.ini", name));
    EXPECT_FALSE(file_rename(name, "x.ini"));
    EXPECT_EQ(file_text_open_write(name), -1);
    EXPECT_EQ(file_text_open_read(name), -1);
    ini_open(name);
    // A refused name leaves no INI file open.
    EXPECT_EQ(ini_current(), nullptr);
    EXPECT_TRUE(reported("refused file name"));
  }
  EXPECT_EQ(file_find_first("../*.ini", 0), "");
  EXPECT_TRUE(reported("file_find_first: refused mask"));
  // Nothing outside was touched, and the two directories still stand.
  EXPECT_EQ(slurp(root / "outside.ini"), "[s]\nk=1\n");
  // "." would name the folder itself, so these checks show that directory_destroy did not take it.
  EXPECT_TRUE(fs::is_directory(user("")));
  EXPECT_TRUE(fs::is_directory(data("")));
}

TEST_F(FileSystemTest, EitherSeparatorAndDotPartsNameTheSameFile) {
  // One file serves every spelling below; "savegame/sub/../a.ini" works although no folder "sub"
  // exists.
  put(user("savegame/a.ini"), "x");
  for (const char* name : {".\\savegame\\a.ini", "savegame/a.ini", "./savegame//a.ini",
                           "savegame/sub/../a.ini", "savegame\\.\\a.ini"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(file_exists(name));
  }
  EXPECT_TRUE(directory_exists(".\\savegame"));
  EXPECT_FALSE(file_exists("savegame"));  // a folder is not a file
  EXPECT_FALSE(directory_exists("savegame/a.ini"));
}

TEST_F(FileSystemTest, WholeFilesAreWrittenInPlaceOfTheOldAndReadBackAsTheyAre) {
  std::string why;
  // The length 7 keeps the NUL in the middle, which shows that the bytes are not treated as a C
  // string.
  ASSERT_TRUE(file_write_whole("savegame/a.ini", std::string("one\0two", 7), why)) << why;
  EXPECT_EQ(file_read_whole("savegame/a.ini", why), std::string("one\0two", 7));
  ASSERT_TRUE(file_write_whole("savegame/a.ini", "new", why));
  EXPECT_EQ(file_read_whole("savegame/a.ini", why), "new");
  // The folder holds exactly one entry after two writes, the file itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(user("savegame")), fs::directory_iterator()), 1)
      << "no temporary file is left";
  EXPECT_FALSE(file_read_whole("savegame/none.ini", why));
  EXPECT_EQ(why, "there is no such file");
  // A limit of its own: a file just within it is read, one byte more is refused unread.
  EXPECT_EQ(file_read_whole("savegame/a.ini", why, 3), "new");
  EXPECT_FALSE(file_read_whole("savegame/a.ini", why, 2));
  EXPECT_EQ(why, "it holds more than 2 bytes, which no file of the game does");
  EXPECT_FALSE(file_write_whole("../outside.ini", "x", why));
  fs::create_directories(user("savegame/dir.ini"));
  EXPECT_FALSE(file_write_whole("savegame/dir.ini", "x", why)) << "a folder is not written over";
  put(data("included.txt"), "data");
  // Whole-file reading also falls back to the data folder.
  EXPECT_EQ(file_read_whole("included.txt", why), "data");
}

TEST_F(FileSystemTest, ReadingFallsBackToTheDataDirectoryAndChangesStayInTheUserDirectory) {
  put(data("dialogue.txt"), "included");
  EXPECT_TRUE(file_exists("dialogue.txt"));
  // The file can be seen but not deleted, since deleting looks in the user folder and the file is
  // in the data folder.
  EXPECT_FALSE(file_delete("dialogue.txt"));
  EXPECT_TRUE(fs::exists(data("dialogue.txt")));

  // The folder "copies" does not exist yet; copying creates it, and the copy lands on the user
  // side.
  ASSERT_TRUE(file_copy("dialogue.txt", "copies/dialogue.txt"));
  EXPECT_EQ(slurp(user("copies/dialogue.txt")), "included");
  ASSERT_TRUE(file_rename("copies/dialogue.txt", "moved.txt"));
  EXPECT_FALSE(fs::exists(user("copies/dialogue.txt")));
  EXPECT_EQ(slurp(user("moved.txt")), "included");
  // The file still exists in the data folder, yet renaming finds no source because it resolves the
  // old name as a path to write.
  EXPECT_FALSE(file_rename("dialogue.txt", "x.txt"));  // only the user's own files move
  EXPECT_FALSE(file_copy("nothing.txt", "y.txt"));
  EXPECT_TRUE(reported("file_copy: no file \"nothing.txt\""));

  EXPECT_TRUE(file_delete("moved.txt"));
  // The second delete finds nothing and says so with false.
  EXPECT_FALSE(file_delete("moved.txt"));
}

TEST_F(FileSystemTest, FoldersAreCreatedAndDestroyedInTheUserDirectoryOnly) {
  // Missing folders in between are created too.
  EXPECT_TRUE(directory_create("savegame/deep/er"));
  EXPECT_TRUE(fs::is_directory(user("savegame/deep/er")));
  put(user("savegame/deep/file.ini"), "x");
  // The folder still holds a file and subfolders, so this covers removal of a whole tree.
  EXPECT_TRUE(directory_destroy("savegame"));
  EXPECT_FALSE(fs::exists(user("savegame")));
  EXPECT_FALSE(directory_destroy("savegame"));

  fs::create_directories(data("shipped"));
  // Looking covers the data folder, destroying does not.
  EXPECT_TRUE(directory_exists("shipped"));
  EXPECT_FALSE(directory_destroy("shipped"));
  EXPECT_TRUE(fs::is_directory(data("shipped")));

  // A link to a folder elsewhere goes as a link; what it points at stays.
  fs::create_directories(root / "elsewhere");
  put(root / "elsewhere/keep.txt", "x");
  fs::create_directory_symlink(root / "elsewhere", user("link"));
  EXPECT_TRUE(directory_destroy("link"));
  EXPECT_TRUE(fs::exists(root / "elsewhere/keep.txt"));
}

TEST_F(FileSystemTest, FileSearchListsMatchingNamesOfBothDirectoriesSortedAndOnce) {
  // The names differ in one respect each: ending, leading dot, or an extra suffix after ".ini".
  // ".a.ini.tmp" stays out even with fa_hidden, because "*.ini" must match up to the end of the
  // name.
  for (const char* name :
       {"b.ini", "a.ini", "notes.txt", ".a.ini.tmp", ".hidden.ini", "a.ini.old"}) {
    put(user(std::string("savegame/") + name), "x");
  }
  // A folder whose name fits the mask, to show that it is listed only with fa_directory.
  fs::create_directories(user("savegame/folder.ini"));
  put(data("savegame/d.ini"), "x");
  // The same name as in the user folder, which must still appear once.
  put(data("savegame/a.ini"), "x");

  const auto all = [](const char* mask, int attributes) {
    std::vector<std::string> names;
    // Runs a search to its end the way a caller would, stopping at the first empty name.
    for (std::string n = file_find_first(mask, attributes); !n.empty(); n = file_find_next()) {
      names.push_back(n);
    }
    file_find_close();
    return names;
  };
  using Names = std::vector<std::string>;
  // Each case is a mask, the attributes and the full expected list in order. "?" stands for
  // exactly one character, so "?.ini" leaves out "folder.ini" and ".hidden.ini"; "*.INI" finds
  // nothing because case matters; an empty pattern and a missing folder give empty lists.
  const std::tuple<const char*, int, Names> cases[] = {
      {".\\savegame\\*.ini", 0, {"a.ini", "b.ini", "d.ini"}},
      {"savegame/*.ini", fa_directory, {"a.ini", "b.ini", "d.ini", "folder.ini"}},
      {"savegame/*.ini", fa_hidden, {".hidden.ini", "a.ini", "b.ini", "d.ini"}},
      {"savegame/?.ini", 0, {"a.ini", "b.ini", "d.ini"}},
      {"savegame/*", 0, {"a.ini", "a.ini.old", "b.ini", "d.ini", "notes.txt"}},
      {"savegame/a.ini", 0, {"a.ini"}},
      {"savegame/*.INI", 0, {}},
      {"savegame/", 0, {}},
      {"nofolder/*.ini", 0, {}},
  };
  for (const auto& [mask, attributes, expected] : cases) {
    SCOPED_TRACE(mask);
    EXPECT_EQ(all(mask, attributes), expected);
  }
  EXPECT_EQ(file_find_next(), "");  // no search running
  file_find_close();                // harmless without one

  // A new search replaces the one running.
  EXPECT_EQ(file_find_first("savegame/*.ini", 0), "a.ini");
  EXPECT_EQ(file_find_first("savegame/*.txt", 0), "notes.txt");
  // The first search still had "b.ini" and "d.ini" to give; an empty result shows that they were
  // dropped.
  EXPECT_EQ(file_find_next(), "");
}

TEST_F(FileSystemTest, DeclaredConfigurationFilesLiveInTheConfigurationDirectory) {
  // One name is declared with a backslash and opened further down with a slash, so both must
  // resolve alike.
  set_config_files({"options.ini", "keys\\bindings.txt"});
  put(data("options.ini"), "[a]\nb=1\n");

  // Until the player has a copy, reading falls back to the included file.
  ini_open("options.ini");
  // The 1 comes from the data folder's copy, as the config folder has none yet.
  EXPECT_DOUBLE_EQ(ini_read_real("a", "b", 0), 1);
  ini_write_real("a", "b", 2);
  ini_close();
  // The write went to the config folder although the value was first read from the data folder.
  EXPECT_TRUE(fs::exists(config("options.ini")));
  EXPECT_FALSE(fs::exists(user("options.ini")));

  // Every built-in finds it there, under either separator.
  EXPECT_TRUE(file_exists("options.ini"));
  ini_open("./options.ini");
  // Now 2, not 1: the player's copy is found ahead of the included file.
  EXPECT_DOUBLE_EQ(ini_read_real("a", "b", 0), 2);
  ini_close();
  const int f = file_text_open_write("keys/bindings.txt");
  file_text_write_string(f, "x");
  file_text_close(f);
  EXPECT_EQ(slurp(config("keys/bindings.txt")), "x");

  // Other names stay in the user directory; a name in a folder is not the bare one.
  const int g = file_text_open_write("saves/options.ini");
  file_text_close(g);
  EXPECT_TRUE(fs::exists(user("saves/options.ini")));
  EXPECT_FALSE(fs::exists(config("saves/options.ini")));

  // Deleting follows the declaration too and removes the config copy.
  EXPECT_TRUE(file_delete("options.ini"));
  EXPECT_FALSE(fs::exists(config("options.ini")));

  // Declaring a new list forgets the old one.
  set_config_files({});
  ini_open("options.ini");
  ini_write_real("a", "b", 3);
  ini_close();
  // With the list empty, the same name is written to the user folder.
  EXPECT_TRUE(fs::exists(user("options.ini")));
}

// Each of the game's folders, its XDG variable and where it lies under the home folder.
struct XdgFolder {
  const char* var;
  const char* under_home;
  // Setter and getter of one folder, so a single loop can run the same checks on all three.
  void (*set)(std::string_view);
  const std::string& (*get)();
};

TEST_F(FileSystemTest, TheDefaultFoldersFollowXdg) {
  const XdgFolder folders[] = {
      {"XDG_DATA_HOME", ".local/share/thresked", set_user_dir, user_dir},
      {"XDG_CONFIG_HOME", ".config/thresked", set_config_dir, config_dir},
      {"XDG_STATE_HOME", ".local/state/thresked", set_state_dir, state_dir},
  };
  const char* old_home = getenv("HOME");
  // Copied at once, because setenv may change or free the text that getenv pointed to.
  const std::string saved_home = old_home ? old_home : "";
  setenv("HOME", (root / "home").c_str(), 1);
  for (const XdgFolder& f : folders) {
    SCOPED_TRACE(f.var);
    const char* old_xdg = getenv(f.var);
    const std::string saved_xdg = old_xdg ? old_xdg : "";

    setenv(f.var, (root / "xdg").c_str(), 1);
    // An empty name asks for the default, worked out from the environment at this moment, so the
    // variable has to be set first.
    f.set("");
    EXPECT_EQ(f.get(), (root / "xdg" / "thresked").string());
    // A relative path is not a valid XDG folder: the home folder's is taken.
    setenv(f.var, "relative/ignored", 1);
    f.set("");
    EXPECT_EQ(f.get(), (root / "home" / f.under_home).string());
    unsetenv(f.var);
    f.set("");
    EXPECT_EQ(f.get(), (root / "home" / f.under_home).string());
    f.set((root / "chosen/").string());
    // The trailing slash of the chosen folder is dropped.
    EXPECT_EQ(f.get(), (root / "chosen").string());

    // The pointer only tells whether the variable was set before; its text comes from the copy. A
    // variable that was not set is removed again instead of being left empty.
    if (old_xdg) {
      setenv(f.var, saved_xdg.c_str(), 1);
    } else {
      unsetenv(f.var);
    }
  }
  setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace eng::test
