// INI files: the stored text of values, the text form and its order, reading hand-edited and
// damaged files, the one open file, and how the file reaches the disk.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/ini.h"
#include "files/file_test_support.h"
#include "files/paths.h"

namespace eng::test {
namespace {

struct RealCase {
  Value written;
  const char* stored;
  double read_back;
};

TEST(IniValues, RealsAreStoredWithSixDecimalsAndReadBackFromTheirText) {
  const RealCase cases[] = {
      {352.0, "352.000000", 352.0},
      {-4.0, "-4.000000", -4.0},
      {100.5, "100.500000", 100.5},
      {45.0, "45.000000", 45.0},
      {1.0 / 3.0, "0.333333", 0.333333},
      {2.0 / 3.0, "0.666667", 0.666667},
      {1e-7, "0.000000", 0.0},
      {-4e-7, "-0.000000", 0.0},
      {1e15, "1000000000000000.000000", 1e15},
      {Value("gold"), "0.000000", 0.0},     // text without a leading number
      {Value("12abc"), "12.000000", 12.0},  // text is written as its leading number
      {Value(" -2.5e1x"), "-25.000000", -25.0},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(string(c.written));
    IniFile f;
    f.write_real("s", "k", c.written);
    ASSERT_NE(f.find("s", "k"), nullptr);
    EXPECT_EQ(*f.find("s", "k"), c.stored);
    EXPECT_EQ(f.read_real("s", "k", 99), c.read_back);
  }
  EXPECT_EQ(ini_real_text(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(ini_real_text(-std::numeric_limits<double>::max()).size(), 309u + 1 + 7);
}

TEST(IniValues, StringsReadBackUnchangedAndNumbersAsTheirText) {
  const std::string strings[] = {
      "hello",
      "",
      "say \"hi\"",
      R"(C:\path\n)",
      "two\nlines\r\n",
      "  padded  ",
      "=[;#]\"",
      "\xC3\xBC\xC3\xA9",
      std::string(1, '\0') + "nul",
      std::string(200000, 'g'),
  };
  for (const std::string& s : strings) {
    SCOPED_TRACE(s.substr(0, 20));
    IniFile f;
    f.write_string("s", "k", s);
    // Through the text form, as a reload sees it.
    const IniFile back = IniFile::parse(f.text());
    EXPECT_EQ(back.read_string("s", "k", "default"), s);
    EXPECT_EQ(back.damaged_lines(), 0);
  }
  IniFile f;
  f.write_string("s", "noone", -4);
  f.write_string("s", "half", 0.5);
  EXPECT_EQ(*f.find("s", "noone"), "-4");
  EXPECT_EQ(*f.find("s", "half"), "0.50");
  // A missing key gives the default, a numeric default as its text.
  EXPECT_EQ(f.read_string("s", "missing", 0), "0");
  EXPECT_EQ(f.read_string("nosection", "k", "x"), "x");
  EXPECT_EQ(f.read_real("s", "missing", 50), 50);
  // A present key that holds no number reads 0, not the default.
  EXPECT_EQ(f.read_real("s", "noone", 7), -4);
  f.write_string("s", "word", "gold");
  EXPECT_EQ(f.read_real("s", "word", 7), 0);
}

TEST(IniText, NewestSectionAndKeyFirstAndARewriteKeepsItsPlace) {
  IniFile f;
  f.write_string("map", "name", "rm_P01M01");
  f.write_real("map", "difficulty", 1);
  f.write_real("resources", "gold", 352);
  f.write_real("map", "name", 3);  // rewrite: stays where it was
  EXPECT_EQ(f.text(),
            "[resources]\r\n"
            "gold=\"352.000000\"\r\n"
            "[map]\r\n"
            "difficulty=\"1.000000\"\r\n"
            "name=\"3.000000\"\r\n");
  // Deleting a section and writing it again makes it the newest.
  f.section_delete("map");
  f.write_real("map", "count", 0);
  EXPECT_EQ(f.text(),
            "[map]\r\n"
            "count=\"0.000000\"\r\n"
            "[resources]\r\n"
            "gold=\"352.000000\"\r\n");
}

TEST(IniText, ReadingAndWritingBackGivesTheSameTextAndKeepsTheOrder) {
  IniFile f;
  for (int i = 0; i < 12; ++i) {
    f.write_real("obj_FireEmitter", "x" + string(i), i * 32.5);
    f.write_real("obj_FireEmitter", "y" + string(i), -i);
  }
  f.write_real("obj_FireEmitter", "count", 12);
  f.write_string("tiles", "grid", "abc");
  const std::string text = f.text();
  IniFile back = IniFile::parse(text);
  EXPECT_EQ(back.text(), text);
  EXPECT_FALSE(back.changed());
  EXPECT_TRUE(back.repeats().empty());
  // A key added after the reload goes to the top of its section, as in the original session.
  back.write_real("obj_FireEmitter", "z", 1);
  f.write_real("obj_FireEmitter", "z", 1);
  EXPECT_EQ(back.text(), f.text());
}

TEST(IniText, HandEditedFilesAreRead) {
  const std::string text =
      "\xEF\xBB\xBF; settings written by hand\n"
      "  [ setting ]  \n"
      "audio = 3\n"
      "music=\"1\"   \r\n"
      "# another comment\r"
      "brightness=\"abc\"\n"
      "audio=\"5\"\n"  // a repeat: the first in the text is the newest and wins
      "\n"
      "[other]\n"
      "path=\"C:\\dir\\\"\n"
      "empty=\"\"\n"
      "[setting]\n"  // a repeated section joins the first
      "fxaa=\"2\"\n";
  const IniFile f = IniFile::parse(text);
  EXPECT_EQ(f.damaged_lines(), 0);
  EXPECT_EQ(f.read_real("setting", "audio", -1), 3);
  EXPECT_EQ(f.read_real("setting", "music", -1), 1);
  EXPECT_EQ(f.read_real("setting", "brightness", 50), 0);
  EXPECT_EQ(f.read_real("setting", "fxaa", -1), 2);
  // Each repeat is noted in the order of the text, a key by its section.
  ASSERT_EQ(f.repeats().size(), 2u);
  EXPECT_EQ(f.repeats()[0].section, "setting");
  EXPECT_EQ(f.repeats()[0].key, "audio");
  EXPECT_EQ(f.repeats()[1].section, "setting");
  EXPECT_EQ(f.repeats()[1].key, "");
  EXPECT_EQ(f.key_count("setting"), 4u);
  EXPECT_EQ(f.key_count("other"), 2u);
  EXPECT_EQ(f.key_count("none"), 0u);
  EXPECT_EQ(f.read_string("other", "path", ""), "C:\\dir\\");
  EXPECT_TRUE(f.key_exists("other", "empty"));
  EXPECT_EQ(f.read_string("other", "empty", "x"), "");
  // Names are case-sensitive.
  EXPECT_FALSE(f.section_exists("Setting"));
  EXPECT_FALSE(f.key_exists("setting", "Audio"));
}

struct DamagedCase {
  const char* what;
  std::string text;
  std::vector<std::pair<std::string, double>> present;  ///< key of section "s" -> value
  std::vector<std::string> missing;
};

TEST(IniText, DamagedLinesReadAsMissingKeys) {
  static const char kJunk[] = "[s]\r\n\x01\xff\xfe=\0\0\x80\r\nc=\"3\"";
  const DamagedCase cases[] = {
      {"cut inside a value", "[s]\r\na=\"1.000000\"\r\nb=\"2.00", {{"a", 1}}, {"b"}},
      {"cut after the opening quote", "[s]\r\na=\"1\"\r\nb=\"", {{"a", 1}}, {"b"}},
      {"cut inside a key", "[s]\r\na=\"1\"\r\nbb", {{"a", 1}}, {"bb", "b"}},
      {"cut inside a header", "[s]\r\na=\"1\"\r\n[t", {{"a", 1}}, {}},
      {"a broken header hides its keys", "[s]\r\na=\"1\"\r\n[t\r\nb=\"2\"\r\n", {{"a", 1}}, {"b"}},
      {"keys before any section", "a=\"1\"\r\n[s]\r\nb=\"2\"\r\n", {{"b", 2}}, {"a"}},
      {"junk bytes", std::string(kJunk, sizeof kJunk - 1), {{"c", 3}}, {}},
      {"nothing after the equals sign", "[s]\r\na=\"1\"\r\nb=", {{"a", 1}}, {"b"}},
      {"an empty file", "", {}, {"a"}},
      {"no line end at all", "[s]a=\"1\"", {}, {"a"}},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const IniFile f = IniFile::parse(c.text);
    for (const auto& [key, value] : c.present) EXPECT_EQ(f.read_real("s", key, -1), value);
    for (const std::string& key : c.missing) EXPECT_EQ(f.read_real("s", key, -1), -1);
  }
}

TEST(IniText, ATruncatedSaveNeverGivesAWrongValue) {
  IniFile full;
  for (int i = 0; i < 8; ++i) {
    full.write_real("obj_Wall", "x" + string(i), i * 10.25);
    full.write_string("obj_Wall", "title" + string(i), "Wall " + string(i));
  }
  full.write_real("obj_Wall", "count", 8);
  full.write_real("map", "difficulty", 2);
  const std::string text = full.text();
  // Wherever the file is cut, each key that still reads holds exactly its saved value.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    const IniFile part = IniFile::parse(text.substr(0, cut));
    for (const char* section : {"obj_Wall", "map"}) {
      for (const std::string key : {"x0", "x7", "title3", "count", "difficulty"}) {
        if (const std::string* v = part.find(section, key)) {
          ASSERT_EQ(*v, *full.find(section, key)) << "cut at " << cut << ": " << key;
        }
      }
    }
  }
}

TEST(IniText, NamesThatCannotStandInTheFileAreRefused) {
  int reports = 0;
  set_debug_sink([&](const std::string&) { ++reports; });
  IniFile f;
  const std::pair<std::string, std::string> bad[] = {
      {"", "k"},   {"s", ""},   {"s]", "k"},   {"s", "a=b"}, {"s", "[k"},
      {"s", ";k"}, {"s", "#k"}, {"a\nb", "k"}, {"s", "k\r"}, {" s", "k"},
  };
  for (const auto& [section, key] : bad) {
    SCOPED_TRACE(section + "/" + key);
    EXPECT_FALSE(f.write_real(section, key, 1));
    EXPECT_FALSE(f.write_string(section, key, "v"));
  }
  EXPECT_EQ(f.text(), "");
  EXPECT_FALSE(f.changed());
  EXPECT_EQ(reports, 2 * static_cast<int>(std::size(bad)));
  set_debug_sink(nullptr);
}

TEST(IniText, DeletingKeysAndSections) {
  IniFile f = IniFile::parse("[a]\r\nk2=\"2\"\r\nk1=\"1\"\r\n[b]\r\nk=\"3\"\r\n");
  EXPECT_FALSE(f.key_delete("a", "nope"));
  EXPECT_FALSE(f.section_delete("nope"));
  EXPECT_FALSE(f.changed());
  EXPECT_TRUE(f.key_delete("a", "k1"));
  EXPECT_FALSE(f.key_exists("a", "k1"));
  EXPECT_EQ(f.read_real("a", "k2", 0), 2);
  EXPECT_TRUE(f.section_delete("a"));
  EXPECT_FALSE(f.section_exists("a"));
  EXPECT_EQ(f.read_real("b", "k", 0), 3);  // the index of the other section survives the delete
  EXPECT_TRUE(f.changed());
  EXPECT_EQ(f.text(), "[b]\r\nk=\"3\"\r\n");
}

TEST(IniText, ReadsFindTheirSectionThroughDeletesWritesAndCopies) {
  IniFile f = IniFile::parse("[c]\r\nk=\"3\"\r\n[b]\r\nk=\"2\"\r\n[a]\r\nk=\"1\"\r\n");
  // Each read after the first of a section asks for the section found last, or for another.
  EXPECT_EQ(f.read_real("a", "k", 0), 1);
  EXPECT_TRUE(f.section_delete("a"));  // the others move up a place
  EXPECT_EQ(f.read_real("a", "k", 0), 0);
  EXPECT_EQ(f.read_real("b", "k", 0), 2);
  EXPECT_TRUE(f.section_delete("b"));
  EXPECT_EQ(f.read_real("b", "k", 0), 0) << "the place it stood in now holds another";
  EXPECT_EQ(f.read_real("c", "k", 0), 3);
  f.write_real("b", "k", 20);
  f.write_real("a", "k", 10);
  const IniFile copy = f;
  EXPECT_EQ(f.read_real("b", "k", 0), 20);
  EXPECT_EQ(copy.read_real("a", "k", 0), 10);
  EXPECT_EQ(copy.read_real("c", "k", 0), 3);
  EXPECT_FALSE(f.key_exists("c", "x"));
  EXPECT_EQ(f.read_real("c", "k", 0), 3);
}

TEST(IniText, KeysReadInAnyOrderGiveTheirOwnValueThroughDeletesAndWrites) {
  // The text lists the newest first: a0 b0 a1 b1 ... in the order written. "b2" is given twice;
  // the first in the text wins.
  const std::string text =
      "[s]\r\nb3=\"13\"\r\na3=\"3\"\r\nb2=\"12\"\r\nb2=\"99\"\r\na2=\"2\"\r\n"
      "b1=\"11\"\r\na1=\"1\"\r\nb0=\"10\"\r\na0=\"0\"\r\n";
  const std::vector<std::pair<std::string, double>> stored = {
      {"a0", 0}, {"b0", 10}, {"a1", 1}, {"b1", 11}, {"a2", 2}, {"b2", 12}, {"a3", 3}, {"b3", 13}};
  const std::vector<std::vector<std::string>> orders = {
      {"a0", "b0", "a1", "b1", "a2", "b2", "a3", "b3"},  // as written
      {"b3", "a3", "b2", "a2", "b1", "a1", "b0", "a0"},  // backwards
      {"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3"},  // one row, then the other
      {"a0", "x", "b0", "b0", "a3", "a1", "b3", "b1"},   // a missing key, a repeat, jumps
  };
  for (const auto& order : orders) {
    IniFile f = IniFile::parse(text);
    for (const std::string& key : order) {
      double want = -1;
      for (const auto& [name, value] : stored)
        if (name == key) want = value;
      EXPECT_EQ(f.read_real("s", key, -1), want) << key;
    }
    // Read "a1", so that the next entries are tried first; then change what follows it.
    EXPECT_EQ(f.read_real("s", "a1", -1), 1);
    EXPECT_TRUE(f.key_delete("s", "b1"));
    EXPECT_EQ(f.read_real("s", "b1", -1), -1);
    EXPECT_EQ(f.read_real("s", "a2", -1), 2);
    f.write_real("s", "c0", 20);
    EXPECT_EQ(f.read_real("s", "b3", -1), 13);
    EXPECT_EQ(f.read_real("s", "c0", -1), 20);
    f.write_real("s", "a2", 22);
    EXPECT_EQ(f.read_real("s", "a2", -1), 22);
    EXPECT_EQ(f.read_real("s", "b2", -1), 12);
  }
}

// ---- the open file and the disk ---------------------------------------------------------------

class IniOpenFile : public FilesTest {};

TEST_F(IniOpenFile, WithNoFileOpenCallsReportAndReadsGiveDefaults) {
  EXPECT_EQ(ini_close(), "");  // silently
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ini_read_real("setting", "audio", 5), 5);
  EXPECT_EQ(ini_read_string("s", "k", 0), "0");
  ini_write_real("s", "k", 1);
  ini_section_delete("s");
  EXPECT_FALSE(ini_section_exists("s"));
  EXPECT_TRUE(reported("ini_read_real: no INI file is open"));
  EXPECT_TRUE(reported("ini_write_real: no INI file is open"));
  EXPECT_TRUE(reported("ini_section_delete: no INI file is open"));
  EXPECT_EQ(ini_current(), nullptr);
}

TEST_F(IniOpenFile, CloseWritesTheWholeTextIntoTheUserDirectory) {
  ini_open(".\\savegame\\test_file.ini");  // the folder does not exist yet
  ini_write_real("map", "difficulty", 2);
  EXPECT_FALSE(fs::exists(user("savegame/test_file.ini")));  // nothing before the close
  const std::string text = ini_close();
  EXPECT_EQ(text, "[map]\r\ndifficulty=\"2.000000\"\r\n");
  EXPECT_EQ(slurp(user("savegame/test_file.ini")), text);
  // Only the file itself is left: the temporary file was renamed over it.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(user("savegame"))) entries += e.exists();
  EXPECT_EQ(entries, 1);

  ini_open("savegame/test_file.ini");
  EXPECT_EQ(ini_read_real("map", "difficulty", 1), 2);
  ini_close();
}

TEST_F(IniOpenFile, AFileThatWasOnlyReadIsNotWrittenBack) {
  put(user("settings.ini"), "[setting]\nmusic=1\n");
  ini_open("settings.ini");
  EXPECT_EQ(ini_read_real("setting", "music", 0), 1);
  ini_write_string("setting", "music", "1");  // the same text: no change
  put(user("settings.ini"), "replaced meanwhile");
  ini_close();
  EXPECT_EQ(slurp(user("settings.ini")), "replaced meanwhile");

  // A missing file that is only read is not created.
  ini_open("ThreskedCampaign.ini");
  EXPECT_EQ(ini_read_real("missions", "rm_P01M02", 0), 0);
  ini_close();
  EXPECT_FALSE(fs::exists(user("ThreskedCampaign.ini")));
}

// A user's file the engine cannot read (here too large to read, which holds as root as well)
// reads as empty and is left exactly as it was, with a line, however often it is written.
TEST_F(IniOpenFile, AFileThatCannotBeReadIsNeverWrittenOver) {
  put(user("big.ini"), "[setting]\naudio=2\n");
  fs::resize_file(user("big.ini"), files::kMaxFileBytes + 1);  // sparse: nothing is written
  for (int round = 0; round < 2; ++round) {
    messages.clear();
    ini_open("big.ini");
    EXPECT_FALSE(ini_section_exists("setting"));
    ini_write_real("setting", "audio", 5);
    EXPECT_EQ(ini_close(), "[setting]\r\naudio=\"5.000000\"\r\n");
    EXPECT_TRUE(reported("cannot read")) << round;
    EXPECT_TRUE(reported("is left as it is")) << round;
  }
  EXPECT_EQ(fs::file_size(user("big.ini")), files::kMaxFileBytes + 1);
  std::ifstream in(user("big.ini"), std::ios::binary);
  std::string head(18, '\0');
  in.read(head.data(), 18);
  EXPECT_EQ(head, "[setting]\naudio=2\n");
  for (const auto& e : fs::directory_iterator(root / "user"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(IniOpenFile, OpeningASecondFileClosesAndWritesTheFirst) {
  ini_open("ThreskedCampaign.ini");
  ini_write_real("missions", "rm_P01M02", 1);
  ini_open("settings.ini");
  EXPECT_EQ(slurp(user("ThreskedCampaign.ini")), "[missions]\r\nrm_P01M02=\"1.000000\"\r\n");
  EXPECT_FALSE(ini_key_exists("missions", "rm_P01M02"));  // the new file is the open one
  ini_open_from_string("[a]\r\nk=\"1\"\r\n");
  EXPECT_FALSE(fs::exists(user("settings.ini")));  // unchanged, so not written
  ini_write_real("a", "j", 2);
  EXPECT_EQ(ini_close(), "[a]\r\nj=\"2.000000\"\r\nk=\"1\"\r\n");
}

TEST_F(IniOpenFile, IncludedFilesAreReadButChangesGoToTheUserDirectory) {
  put(data("defaults.ini"), "[s]\nk=\"from data\"\n");
  ini_open("defaults.ini");
  EXPECT_EQ(ini_read_string("s", "k", ""), "from data");
  ini_write_string("s", "k", "mine");
  ini_close();
  EXPECT_EQ(slurp(data("defaults.ini")), "[s]\nk=\"from data\"\n");
  ini_open("defaults.ini");
  EXPECT_EQ(ini_read_string("s", "k", ""), "mine");
  ini_close();
}

TEST_F(IniOpenFile, DamagedAndUnwritableFilesReportAndNeverStopTheGame) {
  put(user("broken.ini"), "[s]\r\na=\"1\"\r\nb=\"2");
  ini_open("broken.ini");
  EXPECT_TRUE(reported("1 damaged line(s) skipped"));
  EXPECT_EQ(ini_read_real("s", "b", -1), -1);
  ini_close();

  fs::create_directories(user("folder.ini"));  // a folder where the file should be
  ini_open("folder.ini");
  EXPECT_EQ(ini_read_real("s", "a", -1), -1);
  ini_write_real("s", "a", 1);
  EXPECT_EQ(ini_close(), "[s]\r\na=\"1.000000\"\r\n");
  EXPECT_TRUE(reported("ini_close: cannot write"));
  EXPECT_TRUE(fs::is_directory(user("folder.ini")));
}

// What damaged lines held is not in the text a write makes, so the old file is kept beside the
// new one (a configuration file in its own folder too), each time under a name not yet taken;
// a file that is only read stays where it is.
TEST_F(IniOpenFile, AFileWithDamagedLinesIsKeptAsideBeforeAWriteReplacesIt) {
  set_config_files({"settings.ini"});
  const fs::path config = root / "config";
  fs::create_directories(config);
  const std::string damaged = "[setting]\n\x89PNG junk\naudio=\"2\"\n";
  put(config / "settings.ini", damaged);
  ini_open("settings.ini");
  EXPECT_EQ(ini_read_real("setting", "audio", 0), 2);
  ini_close();
  EXPECT_FALSE(fs::exists(config / "settings.ini.damaged")) << "only read";

  const fs::path kept[] = {config / "settings.ini.damaged", config / "settings.ini.damaged.1"};
  for (const fs::path& name : kept) {
    put(config / "settings.ini", damaged);
    messages.clear();
    ini_open("settings.ini");
    ini_write_real("setting", "music", 1);
    ini_close();
    EXPECT_EQ(slurp(name), damaged);
    EXPECT_EQ(slurp(config / "settings.ini"),
              "[setting]\r\nmusic=\"1.000000\"\r\naudio=\"2\"\r\n");
    EXPECT_TRUE(reported("the damaged \"settings.ini\" is kept as \"settings.ini.damaged"));
  }
  EXPECT_EQ(slurp(kept[0]), damaged) << "an earlier copy is never renamed over";
  EXPECT_FALSE(fs::exists(user("settings.ini.damaged")));
  set_config_files({});
}

TEST_F(IniOpenFile, ARefusedNameOpensNothing) {
  ini_open("../outside.ini");
  EXPECT_EQ(ini_current(), nullptr);
  ini_write_real("s", "k", 1);
  EXPECT_TRUE(reported("ini_open: refused file name \"../outside.ini\""));
  EXPECT_TRUE(reported("ini_write_real: no INI file is open"));
  EXPECT_FALSE(fs::exists(root / "outside.ini"));
}

}  // namespace
}  // namespace eng::test
