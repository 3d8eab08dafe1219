// Script files: which lines a pointer selects, what a page shows and queues, and the scripts a box
// cannot play.
#include "dialogue/textbox_script.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/textbox_test_support.h"
#include "engine/ds.h"
#include "engine/runtime.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THRESKED_HAS_ASAN 1
#endif
#endif
#ifndef THRESKED_HAS_ASAN
#define THRESKED_HAS_ASAN 0
#endif
#if defined(__SANITIZE_ADDRESS__) || THRESKED_HAS_ASAN
// The sanitizer runtime's allocation hooks (its public interface, declared here because not every
// compiler ships the header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace game::test {
namespace {

class TextboxScriptTest : public TextboxTest {
 protected:
  // The commands queued for the box's page, with their positions.
  static std::vector<std::pair<std::string, double>> queued(const obj_textbox& box) {
    std::vector<std::pair<std::string, double>> out;
    const eng::DsId data = eng::ds_queue_create(), pos = eng::ds_queue_create();
    eng::ds_queue_copy(data, box.cmd_data_queue);
    eng::ds_queue_copy(pos, box.cmd_pos_queue);
    while (!eng::ds_queue_empty(data))
      out.emplace_back(eng::ds_queue_dequeue(data).str(), eng::ds_queue_dequeue(pos).real());
    EXPECT_TRUE(eng::ds_queue_empty(pos));
    eng::ds_queue_destroy(data);
    eng::ds_queue_destroy(pos);
    return out;
  }

  static int live_queues() {
    int n = 0;
    for (int id = 0; id < 64; ++id) n += eng::ds_exists(id, eng::ds_type_queue);
    return n;
  }

  static std::vector<std::string> pages(const obj_textbox& box) {
    return {box.edited_text.begin(), box.edited_text.begin() + (box.total_boxes + 1)};
  }
};

TEST_F(TextboxScriptTest, APointerSelectsItsBox) {
  write_script("three.txt", std::vector<std::string>{"a", "b[E:]", "c[E:]"});
  const struct {
    double pointer;
    std::vector<std::string> pages;
  } cases[] = {{0, {"a", "b"}}, {1, {"c"}}};
  for (const auto& c : cases) {
    const obj_textbox* box = open("three", c.pointer);
    ASSERT_NE(box, nullptr) << c.pointer;
    EXPECT_EQ(pages(*box), c.pages) << c.pointer;
    EXPECT_EQ(box->total_boxes, c.pages.size() - 1) << c.pointer;
  }
  EXPECT_EQ(textbox_find_pointer_line("three.txt", 0), 0);
  EXPECT_EQ(textbox_find_pointer_line("three.txt", 1), 2);
  EXPECT_EQ(textbox_find_pointer_line("three.txt", 2), -1);
  EXPECT_EQ(textbox_find_pointer_line("not_there.txt", 0), 0) << "box 0 opens no file";
}

TEST_F(TextboxScriptTest, OnlyTheEndCommandWithItsColonEndsABox) {
  write_script("ends.txt",
               std::vector<std::string>{"one [E] two", "three[E:x][E:y]", "four", "[S:N]five"});
  EXPECT_EQ(textbox_find_pointer_line("ends.txt", 1), 2)
      << "a line holding the end twice ends one box";
  const obj_textbox* last = open("ends", 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(pages(*last), (std::vector<std::string>{"four", "five"}))
      << "the last box ends with the file";
  const obj_textbox* first = open("ends", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pages(*first), (std::vector<std::string>{"one  two", "three"}))
      << "[E] is only cut out of its page";
}

TEST_F(TextboxScriptTest, APageShowsItsTextAndQueuesItsCommandsAtTheirPositions) {
  const struct {
    std::string page, shown;
    std::vector<std::pair<std::string, double>> commands;
  } cases[] = {
      {"Hi [S:R]there[P:30]!", "Hi there!", {{"S:R", 3}, {"P:30", 8}}},
      {"[N:Guard]Hello", "Hello", {{"N:Guard", 0}}},
      {"[N:A][S:S][E:]", "", {{"N:A", 0}, {"S:S", 0}, {"E:", 0}}},
      {"No commands", "No commands", {}},
      {"Zoë [C:1]süß[C:C]", "Zoë süß", {{"C:1", 4}, {"C:C", 7}}},
  };
  for (const auto& c : cases) {
    write_script("page.txt", c.page + "\n");
    const obj_textbox* box = open("page");
    ASSERT_NE(box, nullptr) << c.page;
    EXPECT_EQ(box->input_text[0], c.page);
    EXPECT_EQ(box->edited_text[0], c.shown) << c.page;
    EXPECT_EQ(textbox_cmd_delete(c.page), c.shown) << c.page;
    EXPECT_EQ(queued(*box), c.commands) << c.page;
    if (c.commands.empty())
      EXPECT_TRUE(box->next_cmd_pos.is_undefined()) << c.page;
    else
      EXPECT_EQ(box->next_cmd_pos.real(), c.commands[0].second) << c.page;
  }
}

TEST_F(TextboxScriptTest, ALoadKeepsThePageAndTypedCharactersItFinds) {
  write_script("two.txt", std::vector<std::string>{"[S:N]First", "Se[P:5]cond[E:]"});
  obj_textbox* box = open("two");
  ASSERT_NE(box, nullptr);
  const int queues = live_queues();
  box->current_text = 1;
  box->current_chr = 4;
  ASSERT_TRUE(textbox_loadbox(*box, "two.txt", 0));
  EXPECT_EQ(box->output_text, "Seco");
  EXPECT_EQ(queued(*box), (std::vector<std::pair<std::string, double>>{{"P:5", 2}, {"E:", 6}}));
  EXPECT_EQ(live_queues(), queues) << "the last load's queues are freed";
}

TEST_F(TextboxScriptTest, AScriptItCannotPlayGivesOneLineAndClosesTheBox) {
  const struct {
    const char* what;
    std::string text;  // written as "bad.txt"; none for a missing file
    double pointer;
    std::string line;
  } cases[] = {
      {"missing file", "", 0, "Text box: cannot read the script \"missing.txt\""},
      {"missing box", "a[E:]\nb[E:]\n", 2, "Text box: \"bad.txt\" has no box 2"},
      {"pointer between boxes", "a[E:]\nb[E:]\n", 0.5, "Text box: \"bad.txt\" has no box 0.50"},
      {"negative pointer", "a[E:]\n", -1, "Text box: \"bad.txt\" has no box -1"},
      {"empty file", "", 0, "Text box: box 0 of \"bad.txt\" holds no pages"},
      {"truncated in a command", "Hello.\nHi [S:", 0,
       "Text box: box 0 of \"bad.txt\", page 1: a \"[\" that is never closed"},
      {"closing bracket first", "Hi ] [S:N][E:]", 0,
       "Text box: box 0 of \"bad.txt\", page 0: a \"]\" without its \"[\""},
      {"stray closing bracket", "[S:N]Hi]\n", 0,
       "Text box: box 0 of \"bad.txt\", page 0: a \"]\" without its \"[\""},
  };
  // The first box measures its font, which the engine reports once; that is not the script's.
  plain_box()->instance_destroy();
  for (const auto& c : cases) {
    const bool missing = std::string(c.what) == "missing file";
    if (!missing) write_script("bad.txt", c.text);
    debug_lines.clear();
    capture_debug();
    const eng::InstanceId id = textbox_create(missing ? "missing" : "bad", c.pointer, 0);
    EXPECT_FALSE(eng::instance_exists(id)) << c.what;
    EXPECT_EQ(debug_lines, std::vector<std::string>{c.line}) << c.what;
  }
}

// A command the box does not know, or one without a colon, is cut out of its page like any other
// and does nothing when the typing reaches it: the box plays on.
TEST_F(TextboxScriptTest, ACommandItDoesNotKnowIsCutOutAndDoesNothing) {
  const struct {
    const char* what;
    std::string page, shown;
  } cases[] = {
      {"unknown name", "Hi [Z:1]there[E:]", "Hi there"},
      {"no colon", "Hi [S]there[E:]", "Hi there"},
      {"lower-case name", "[n:Guard]Hi there[E:]", "Hi there"},
  };
  plain_box()->instance_destroy();  // the font is measured once, outside the lines counted
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_script("odd.txt", c.page + "\n");
    capture_debug();
    obj_textbox* box = open("odd");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->edited_text[0], c.shown);
    const double speed = box->text_draw_speed;
    const std::string name = box->textbox_name_text;
    type_out(*box);
    ASSERT_TRUE(eng::instance_exists(box->id));
    EXPECT_TRUE(box->textbox_arrow_draw) << "the page is typed to its end";
    EXPECT_EQ(box->output_text, c.shown);
    EXPECT_EQ(box->text_draw_speed, speed);
    EXPECT_EQ(box->textbox_name_text, name);
    EXPECT_TRUE(debug_lines.empty()) << debug_lines.front();
    box->instance_destroy();
  }
}

TEST_F(TextboxScriptTest, ABadBoxLoadedLaterClosesTheBoxToo) {
  write_script("later.txt", std::vector<std::string>{"Fine.[E:]", "[Q:2][E:]"});
  obj_textbox* box = open("later");
  ASSERT_NE(box, nullptr);
  const eng::InstanceId id = box->id;
  capture_debug();
  EXPECT_FALSE(textbox_loadbox(*box, "later.txt", 5));
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(debug_lines, std::vector<std::string>{"Text box: \"later.txt\" has no box 5"});
}

// The bytes allocated while a piece of code runs, counted by the address sanitizer's allocator;
// nullopt in a build without it.
std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_allocated{0};
#if defined(__SANITIZE_ADDRESS__) || THRESKED_HAS_ASAN
void count_allocation(const volatile void*, std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocated.fetch_add(size);
}
void count_free(const volatile void*) {}
template <class F>
std::optional<std::size_t> bytes_allocated_by(F&& f) {
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(count_allocation, count_free) != 0;
  if (!installed) return std::nullopt;
  g_allocated = 0;
  g_counting = true;
  f();
  g_counting = false;
  return g_allocated.load();
}
#else
template <class F>
std::optional<std::size_t> bytes_allocated_by(F&&) {
  return std::nullopt;
}
#endif

// A page of many commands plays as a short one does: every command queued at its place, and the
// work of opening the box (the bytes it allocates) growing with the page's length, not with its
// square: a command added to a long page costs what one added to a shorter page did, give or
// take a half.
TEST_F(TextboxScriptTest, APageOfManyCommandsLoadsInWorkInLineWithItsLength) {
  plain_box()->instance_destroy();  // the font is measured once, outside the counts
  const auto page_of = [](int commands) {
    std::string page;
    for (int k = 0; k < commands; ++k) page += "x[P:1]";
    return page + "[E:]";
  };
  std::vector<std::size_t> bytes;
  for (int commands : {2000, 4000, 8000}) {
    SCOPED_TRACE(commands);
    write_script("long.txt", page_of(commands) + "\n");
    obj_textbox* box = nullptr;
    const std::optional<std::size_t> used = bytes_allocated_by([&] { box = open("long"); });
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->edited_text[0], std::string(commands, 'x'));
    const auto q = queued(*box);
    ASSERT_EQ(q.size(), static_cast<std::size_t>(commands) + 1);
    for (int k : {0, 1, commands / 2, commands - 1})
      EXPECT_EQ(q[k], (std::pair<std::string, double>{"P:1", k + 1.0})) << k;
    EXPECT_EQ(q.back(), (std::pair<std::string, double>{"E:", static_cast<double>(commands)}));
    box->instance_destroy();
    if (!used) GTEST_SKIP() << "the allocator cannot be counted in this build";
    bytes.push_back(*used);
  }
  // Per command added: 2,000 commands from the first page to the second, 4,000 to the third.
  const double first = static_cast<double>(bytes[1] - bytes[0]) / 2000;
  const double second = static_cast<double>(bytes[2] - bytes[1]) / 4000;
  EXPECT_LE(second, 1.5 * first) << bytes[0] << ", " << bytes[1] << ", " << bytes[2] << " bytes";
}

}  // namespace
}  // namespace game::test
