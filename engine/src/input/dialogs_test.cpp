/*
 * Drives prompts, questions and message boxes through whole steps and compares the events raised
 * with expected logs. Tests queue calls that an Asker instance makes in its Step, then play steps,
 * while listeners log what each asynchronous event shows them. Prompt answers come from defaults,
 * a replay file or a simulated window, so the same queue is checked with each source. Expected
 * logs hold literal prompt ids, so each test relies on ids starting from 0.
 */
#include "engine/dialogs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/runtime.h"
#include "input/input_test_support.h"

namespace eng::test {
namespace {

// Logs every answer it is shown as "<N> id status result value", and whether async_load is set.
template <int N>
struct Listener : Instance {
  void async_dialog() override {
    auto get = [](const char* key) { return string(ds_map_find_value(async_load, key)); };
    log_event(std::to_string(N) + " " + get("id") + " " + get("status") + " " + get("result") +
              " " + get("value"));
  }
};

// Asks in its Step when told to.
struct Asker : Instance {
  static inline std::vector<std::function<void()>> asks;
  static inline std::vector<int> ids;
  void step() override {
    // The list is emptied before it is run, so each queued call is made in one step only.
    for (auto& ask : std::exchange(asks, {})) ask();
  }
};

class DialogsTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    Asker::asks.clear();
    Asker::ids.clear();
    reg<Asker>("obj_Asker", 1);
    reg<Listener<2>>("obj_Listener2", 2);
    reg<Listener<3>>("obj_Listener3", 3);
    // Created in reverse, so logs with 2 before 3 show that object order decides, not creation
    // order.
    instance_create(0, 0, 3);
    instance_create(0, 0, 2);
    instance_create(0, 0, 1);
  }
  static void ask_text(const char* prompt, Value def) {
    // Captures by value, because the call runs in a later step(), after ask_text has returned.
    Asker::asks.push_back([=] { Asker::ids.push_back(get_string_async(prompt, def)); });
  }
  static void ask_number(const char* prompt, Value def) {
    Asker::asks.push_back([=] { Asker::ids.push_back(get_integer_async(prompt, def)); });
  }
  // Runs a step and returns the answers it delivered.
  std::vector<std::string> step() {
    event_log().clear();
    play_step();
    EXPECT_EQ(async_load, -1) << "async_load lives for the event only";
    return event_log();
  }
};

using Log = std::vector<std::string>;

TEST_F(DialogsTest, WithoutAWindowPromptsGetTheirDefaultInTheNextStep) {
  ask_text("Name", "Colony");
  ask_number("Count", "12");
  EXPECT_EQ(step(), Log{}) << "asked in this step's Step, answered in a later step";
  EXPECT_EQ(Asker::ids, (std::vector<int>{0, 1}));
  EXPECT_EQ(step(), (Log{"2 0 1 Colony 0", "3 0 1 Colony 0", "2 1 1 12 12", "3 1 1 12 12"}));
  EXPECT_TRUE(logged("prompt 0 \"Name\": the default \"Colony\""));
  EXPECT_EQ(step(), Log{});
  ask_number("Again", 5);
  step();
  EXPECT_EQ(step(), (Log{"2 2 1 5 5", "3 2 1 5 5"})) << "one counter for both kinds";
}

TEST_F(DialogsTest, AReplayAnswersInItsOwnStep) {
  const std::string path = ::testing::TempDir() + "answers.replay";
  // Steps count from the replay's opening. Both prompts open in step 1 and wait until step 3; by
  // step 4 none is open, so that answer is dropped. The file has then run out, and a prompt asked
  // in step 5 gets its default in step 6.
  std::ofstream(path) << "replay 1\n@3 answer \"New Haven\"\n@3 answer cancel\n@4 answer \"x\"\n";
  ASSERT_EQ(replay_open(path), "");
  ask_text("Name", "Colony");
  ask_text("Other", "");
  EXPECT_EQ(step(), Log{});
  EXPECT_EQ(step(), Log{}) << "a replay's prompts wait for its answer lines";
  EXPECT_EQ(step(), (Log{"2 0 1 New Haven 0", "3 0 1 New Haven 0", "2 1 0  0", "3 1 0  0"}));
  EXPECT_TRUE(logged("prompt 1 \"Other\": cancelled"));
  EXPECT_EQ(step(), Log{});
  EXPECT_TRUE(logged("a prompt answer arrived with no prompt open; dropped"));
  ask_text("Late", "after the replay");
  step();
  EXPECT_EQ(step(), (Log{"2 2 1 after the replay 0", "3 2 1 after the replay 0"}));
}

TEST_F(DialogsTest, AWindowShowsPromptsAndAnswersThemInOrder) {
  std::vector<PromptRequest> shown;
  set_prompt_presenter([&](const PromptRequest& r) { shown.push_back(r); });
  ask_text("Name", "Colony");
  ask_number("Count", 3);
  step();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].kind, PromptKind::Integer);
  EXPECT_EQ(shown[1].default_text, "3");
  EXPECT_EQ(step(), Log{}) << "the window answers, not the defaults";
  window_input::prompt_answer(true, "Typed");
  // A cancelled answer's text is not passed on: the result is logged empty, hence the two spaces
  // in "2 1 0  0".
  window_input::prompt_answer(false, "ignored");
  EXPECT_EQ(step(), (Log{"2 0 1 Typed 0", "3 0 1 Typed 0", "2 1 0  0", "3 1 0  0"}));
}

TEST_F(DialogsTest, MessageBoxesAnswerAtOnce) {
  show_message("TEST MESSAGE");
  EXPECT_TRUE(logged("show_message: TEST MESSAGE"));
  EXPECT_TRUE(show_question("Quit?"));
  EXPECT_TRUE(logged("show_question: Quit? -> yes"));

  const std::string path = ::testing::TempDir() + "questions.replay";
  std::ofstream(path) << "replay 1\n@1 question no\n@2 close\n";
  ASSERT_EQ(replay_open(path), "");
  bool first = true, second = false;
  // One replayed answer for two questions: the first takes no, the second finds the queue empty
  // and, with no presenter set, gets yes.
  Asker::asks.push_back([&] { first = show_question("Sure?"), second = show_question("Really?"); });
  step();
  EXPECT_FALSE(first) << "the replay's answer for the step";
  EXPECT_TRUE(second) << "no more answers: yes";

  std::vector<std::pair<bool, std::string>> shown;
  set_message_box_presenter([&](bool question, const std::string& text) {
    shown.emplace_back(question, text);
    return false;
  });
  show_message(3.5);
  EXPECT_FALSE(show_question("Save?"));
  // The flag tells a message (false) from a question (true), and the number 3.5 reaches the box
  // already formatted as "3.50".
  EXPECT_EQ(shown, (std::vector<std::pair<bool, std::string>>{{false, "3.50"}, {true, "Save?"}}));
}

}  // namespace
}  // namespace eng::test
