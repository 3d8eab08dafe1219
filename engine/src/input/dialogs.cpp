// Message boxes, question boxes and asynchronous prompts, and the delivery of prompt answers in
// the asynchronous stage.
#include "engine/dialogs.h"

#include <deque>
#include <utility>
#include <vector>

#include "core/world.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "input/sources.h"

namespace eng {

namespace input {

namespace {

struct Answer {
  int id;
  bool confirmed;
  std::string text;
};

// A prompt moves from open to given when its answer arrives and leaves given when its event is
// raised. Questions have their own queue because show_question must return its answer at once.
struct Dialogs {
  int next_id = 0;
  std::deque<PromptRequest> open;  ///< oldest first
  std::vector<Answer> given;       ///< this step's answers, delivered in the asynchronous stage
  std::deque<bool> questions;      ///< this step's replayed show_question answers
  MessageBoxPresenter message_box;
  PromptPresenter prompt;
};

Dialogs& dlg() {
  static Dialogs d;
  return d;
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// The presenter sees the request before it joins the open queue, and the request is queued even
// with no presenter, so an answer can still reach it. Defaults are kept as text for both kinds: 3
// becomes "3".
int ask(PromptKind kind, const Value& prompt, const Value& default_value) {
  PromptRequest r{dlg().next_id++, kind, string(prompt), string(default_value)};
  if (dlg().prompt) dlg().prompt(r);
  dlg().open.push_back(std::move(r));
  return dlg().open.back().id;
}

}  // namespace

std::size_t open_prompts() {
  return dlg().open.size();
}
bool has_prompt_presenter() {
  return static_cast<bool>(dlg().prompt);
}

// Answers carry no id and pair with prompts by position: with prompts 0 and 1 open, the first
// answer settles 0 and the second 1. They only collect in given here; no event runs until
// deliver_answers.
void answer_prompts(const std::vector<PromptAnswer>& answers) {
  for (const PromptAnswer& a : answers) {
    if (dlg().open.empty()) {
      show_debug_message("input: a prompt answer arrived with no prompt open; dropped");
      continue;
    }
    PromptRequest r = std::move(dlg().open.front());
    dlg().open.pop_front();
    const std::string asked = "prompt " + std::to_string(r.id) + " " + quoted(r.prompt) + ": ";
    switch (a.kind) {
      case PromptAnswer::Kind::Text:
        show_debug_message(asked + quoted(a.text));
        dlg().given.push_back({r.id, true, a.text});
        break;
      case PromptAnswer::Kind::Default:
        show_debug_message(asked + "the default " + quoted(r.default_text));
        dlg().given.push_back({r.id, true, r.default_text});
        break;
      case PromptAnswer::Kind::Cancel:
        show_debug_message(asked + "cancelled");
        dlg().given.push_back({r.id, false, ""});
        break;
    }
  }
}

void set_question_answers(const std::vector<bool>& answers) {
  // Leftovers are replaced, not kept, so an unused answer cannot shift onto a question of a later
  // step.
  if (!dlg().questions.empty()) {
    show_debug_message("input: " + std::to_string(dlg().questions.size()) +
                       " question answer(s) of the last step were not asked for; dropped");
  }
  dlg().questions.assign(answers.begin(), answers.end());
}

void deliver_answers() {
  // The list is emptied before any handler runs, so the loop walks its own copy whatever handlers
  // do to given.
  for (const Answer& a : std::exchange(dlg().given, {})) {
    async_load = ds_map_create();
    ds_map_set(async_load, "id", a.id);
    ds_map_set(async_load, "status", a.confirmed);
    ds_map_set(async_load, "result", a.text);
    // The number read from the text: "12" gives 12, "Colony" gives 0.
    ds_map_set(async_load, "value", real(a.text));
    dispatch_all(Event::async_dialog);
    ds_map_destroy(async_load);
    async_load = -1;
  }
}

void reset_dialogs() {
  // This also drops both presenters and restarts ids at 0, so presenters must be set again after a
  // reset.
  dlg() = Dialogs{};
  async_load = -1;
}

}  // namespace input

void show_message(const Value& text) {
  const std::string s = string(text);
  if (input::dlg().message_box) {
    input::dlg().message_box(false, s);
  } else {
    show_debug_message("show_message: " + s);
  }
}

bool show_question(const Value& text) {
  const std::string s = string(text);
  auto& d = input::dlg();
  bool yes = true;
  // A queued answer wins over the presenter, and with neither the answer is yes. Only the
  // presenter's answer goes to record_question, and it skips the log line below.
  if (!d.questions.empty()) {
    yes = d.questions.front();
    d.questions.pop_front();
  } else if (d.message_box) {
    yes = d.message_box(true, s);
    input::record_question(yes);
    return yes;
  }
  show_debug_message("show_question: " + s + (yes ? " -> yes" : " -> no"));
  return yes;
}

int get_string_async(const Value& prompt, const Value& default_text) {
  return input::ask(PromptKind::Text, prompt, default_text);
}

int get_integer_async(const Value& prompt, const Value& default_value) {
  return input::ask(PromptKind::Integer, prompt, default_value);
}

void set_message_box_presenter(MessageBoxPresenter presenter) {
  input::dlg().message_box = std::move(presenter);
}

void set_prompt_presenter(PromptPresenter presenter) {
  input::dlg().prompt = std::move(presenter);
}

}  // namespace eng
