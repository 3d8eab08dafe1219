// Text files: line reading and end of file as the dialogue and cost-table readers use them,
// numbers, writing and appending, and bad handles.
#include <gtest/gtest.h>

#include "engine/textfile.h"
#include "files/file_test_support.h"

namespace eng::test {
namespace {

class TextFileTest : public FilesTest {
 protected:
  /// Every line, read the way the game's readers loop: read, move on, until the end of the file.
  std::vector<std::string> lines_of(const std::string& bytes) {
    put(user("t.txt"), bytes);
    const int f = file_text_open_read("t.txt");
    EXPECT_GE(f, 0);
    std::vector<std::string> out;
    while (!file_text_eof(f) && out.size() < 100) {
      out.push_back(file_text_read_string(f));
      file_text_readln(f);
    }
    file_text_close(f);
    return out;
  }
};

TEST_F(TextFileTest, LinesAndEndOfFile) {
  using Lines = std::vector<std::string>;
  const std::pair<std::string, Lines> cases[] = {
      {"a\nb\nc", {"a", "b", "c"}},  // no line end after the last line
      {"a\nb\nc\n", {"a", "b", "c"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\n", {"a", ""}},
      {"\n", {""}},
      {"", {}},
      {"\xEF\xBB\xBFhi", {"hi"}},  // a byte order mark is not text
      {"[E:]\r\n  x  ", {"[E:]", "  x  "}},
  };
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(lines_of(bytes), expected);
  }
}

TEST_F(TextFileTest, ReadStringStaysOnTheLineAndReadlnMovesPastIt) {
  put(user("t.txt"), "first\r\nsecond\n");
  const int f = file_text_open_read("t.txt");
  EXPECT_EQ(file_text_read_string(f), "first");
  EXPECT_EQ(file_text_read_string(f), "");  // still at the line end
  EXPECT_EQ(file_text_readln(f), "");
  EXPECT_EQ(file_text_readln(f), "second");  // readln alone passes over a whole line
  EXPECT_TRUE(file_text_eof(f));
  EXPECT_EQ(file_text_read_string(f), "");
  EXPECT_EQ(file_text_readln(f), "");
  EXPECT_TRUE(file_text_close(f));
}

// The dialogue loader finds box n by counting lines holding "[E:", and stops with an error when
// the end of the file comes first; its worked example fixes where the end of file must show.
TEST_F(TextFileTest, EndOfFileFallsWhereTheDialogueLoaderExpectsIt) {
  const auto find_box = [](const char* name, int pointer) {
    if (pointer == 0) return 0;
    const int f = file_text_open_read(name);
    int line = 0;
    int count = 0;
    while (count != pointer) {
      const std::string text = file_text_read_string(f);
      file_text_readln(f);
      ++line;
      if (text.find("[E:") != std::string::npos) ++count;
      if (file_text_eof(f)) {
        file_text_close(f);
        return -1;  // "Error locating pointer!"
      }
    }
    file_text_close(f);
    return line;
  };
  for (const char* bytes : {"a\nb[E:]\nc[E:]", "a\nb[E:]\nc[E:]\n", "a\r\nb[E:]\r\nc[E:]\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    put(user("dialogue.txt"), bytes);
    EXPECT_EQ(find_box("dialogue.txt", 0), 0);
    EXPECT_EQ(find_box("dialogue.txt", 1), 2);
    EXPECT_EQ(find_box("dialogue.txt", 2), -1);
  }
}

TEST_F(TextFileTest, IncludedFilesAreFoundInTheDataDirectory) {
  put(data("buildingCosts.json"), "{\"obj_Wall\":\n{\"gold\": 5}}\n");
  const int f = file_text_open_read("buildingCosts.json");
  ASSERT_GE(f, 0);
  std::string joined;
  while (!file_text_eof(f)) {
    joined += file_text_read_string(f);
    file_text_readln(f);
  }
  file_text_close(f);
  EXPECT_EQ(joined, "{\"obj_Wall\":{\"gold\": 5}}");
  // A copy in the user directory comes first.
  put(user("buildingCosts.json"), "{}");
  const int g = file_text_open_read("buildingCosts.json");
  EXPECT_EQ(file_text_read_string(g), "{}");
  file_text_close(g);
}

TEST_F(TextFileTest, RealsAreReadWordByWordAndWrittenExactly) {
  put(user("n.txt"), "12 3.5\t-4x\n  7e2 abc\n");
  const int f = file_text_open_read("n.txt");
  EXPECT_EQ(file_text_read_real(f), 12);
  EXPECT_EQ(file_text_read_real(f), 3.5);
  EXPECT_EQ(file_text_read_real(f), -4);  // the word's leading number
  EXPECT_EQ(file_text_read_real(f), 0);   // at the line end: nothing to read
  file_text_readln(f);
  EXPECT_EQ(file_text_read_real(f), 700);
  EXPECT_EQ(file_text_read_real(f), 0);
  EXPECT_TRUE(file_text_close(f));

  const double values[] = {0.1, 1.0 / 3.0, -2.5, 1e300, 1e-300, 352};
  const int w = file_text_open_write("n.txt");
  for (double x : values) file_text_write_real(w, x);
  file_text_writeln(w);
  ASSERT_TRUE(file_text_close(w));
  const int r = file_text_open_read("n.txt");
  for (double x : values) EXPECT_EQ(file_text_read_real(r), x);
  file_text_close(r);
}

TEST_F(TextFileTest, WrittenFilesReachTheDiskWhenClosed) {
  const int w = file_text_open_write("logs/out.txt");
  file_text_write_string(w, "one");
  file_text_writeln(w);
  EXPECT_FALSE(fs::exists(user("logs/out.txt")));
  ASSERT_TRUE(file_text_close(w));
  EXPECT_EQ(slurp(user("logs/out.txt")), "one\n");

  const int a = file_text_open_append("logs/out.txt");
  file_text_write_string(a, "two");
  file_text_close(a);
  EXPECT_EQ(slurp(user("logs/out.txt")), "one\ntwo");

  const int t = file_text_open_write("logs/out.txt");  // writing starts empty
  file_text_close(t);
  EXPECT_EQ(slurp(user("logs/out.txt")), "");
}

TEST_F(TextFileTest, BadHandlesReportAndGiveDefaults) {
  EXPECT_EQ(file_text_open_read("missing.txt"), -1);
  EXPECT_TRUE(reported("file_text_open_read: cannot open \"missing.txt\""));
  EXPECT_EQ(file_text_open_write("../escape.txt"), -1);

  put(user("t.txt"), "x\n");
  const int r = file_text_open_read("t.txt");
  const int w = file_text_open_write("w.txt");
  EXPECT_EQ(r, 0);
  EXPECT_EQ(w, 1);
  messages.clear();
  for (int bad : {-1, 7}) {
    EXPECT_EQ(file_text_read_string(bad), "");
    EXPECT_EQ(file_text_readln(bad), "");
    EXPECT_EQ(file_text_read_real(bad), 0);
    EXPECT_TRUE(file_text_eof(bad));  // so a reading loop over a failed open ends
    file_text_write_string(bad, "x");
    EXPECT_FALSE(file_text_close(bad));
  }
  EXPECT_TRUE(reported("no open text file 7"));
  file_text_write_string(r, "x");
  EXPECT_TRUE(reported("text file 0 is open for reading"));
  EXPECT_EQ(file_text_read_string(w), "");
  EXPECT_TRUE(reported("text file 1 is open for writing"));

  EXPECT_TRUE(file_text_close(r));
  EXPECT_FALSE(file_text_close(r));            // closed twice
  EXPECT_EQ(file_text_open_read("t.txt"), 0);  // the lowest free handle again
}

}  // namespace
}  // namespace eng::test
