// Key and mouse events: which instances get which event in the keyboard and mouse stages.
#include "input/input_events.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "core/world.h"
#include "engine/collision.h"
#include "engine/object.h"
#include "input/input_state.h"

namespace eng {

namespace input {

namespace {

const std::unordered_map<int, Handler>& key_table(const ObjectInfo& info, KeyEvent kind) {
  switch (kind) {
    case KeyEvent::Keyboard:
      return info.keyboard;
    case KeyEvent::Press:
      return info.key_press;
    case KeyEvent::Release:
      break;
  }
  return info.key_release;
}

Event any_key_event(KeyEvent kind) {
  switch (kind) {
    case KeyEvent::Keyboard:
      return Event::keyboard_any;
    case KeyEvent::Press:
      return Event::key_press_any;
    case KeyEvent::Release:
      break;
  }
  return Event::key_release_any;
}

bool Flags::*key_flag(KeyEvent kind) {
  switch (kind) {
    case KeyEvent::Keyboard:
      return &Flags::held;
    case KeyEvent::Press:
      return &Flags::pressed;
    case KeyEvent::Release:
      break;
  }
  return &Flags::released;
}

void run_key_handler(Instance& inst, const Handler& h) {
  ContextGuard guard(&inst, &inst);
  h(inst);
}

// One kind of key event: each instance with something to run, by object index then creation
// order, runs its handlers for the keys in ascending code, then its any-key handler once.
void key_pass(KeyEvent kind) {
  std::vector<int> keys;
  for (int k = vk_anykey + 1; k < kKeyCodes; ++k)
    if (state().keys[k].*key_flag(kind)) keys.push_back(k);
  if (keys.empty()) return;
  const Event any = any_key_event(kind);
  std::vector<ObjectIndex> objs;
  for (ObjectIndex o = 0; o < objects().size(); ++o) {
    const ObjectInfo* info = objects().info(o);
    if (!info) continue;
    const auto& table = key_table(*info, kind);
    if (info->defines[static_cast<int>(any)] ||
        std::any_of(keys.begin(), keys.end(), [&](int k) { return table.count(k) > 0; }))
      objs.push_back(o);
  }
  world().pass(objs, [&](Instance& inst) {
    const ObjectInfo& info = *objects().info(inst.object_index);
    const auto& table = key_table(info, kind);
    for (int k : keys) {
      auto it = table.find(k);
      if (it == table.end() || !it->second) continue;
      if (!detail::usable(&inst)) return;
      run_key_handler(inst, it->second);
    }
    if (info.defines[static_cast<int>(any)] && detail::usable(&inst)) dispatch(inst, any);
  });
}

enum class When { Held, NoButton, Pressed, Released, WheelUp, WheelDown };

struct MouseRow {
  Event event;
  When when;
  int button;
};

// In the order they run. Instance rows need the pointer over the instance.
constexpr MouseRow kInstanceRows[] = {
    {Event::left_button, When::Held, mb_left},
    {Event::right_button, When::Held, mb_right},
    {Event::middle_button, When::Held, mb_middle},
    {Event::no_button, When::NoButton, 0},
    {Event::left_pressed, When::Pressed, mb_left},
    {Event::right_pressed, When::Pressed, mb_right},
    {Event::middle_pressed, When::Pressed, mb_middle},
    {Event::left_released, When::Released, mb_left},
    {Event::right_released, When::Released, mb_right},
    {Event::middle_released, When::Released, mb_middle},
};
constexpr MouseRow kGlobalRows[] = {
    {Event::global_left_button, When::Held, mb_left},
    {Event::global_right_button, When::Held, mb_right},
    {Event::global_middle_button, When::Held, mb_middle},
    {Event::global_left_pressed, When::Pressed, mb_left},
    {Event::global_right_pressed, When::Pressed, mb_right},
    {Event::global_middle_pressed, When::Pressed, mb_middle},
    {Event::global_left_released, When::Released, mb_left},
    {Event::global_right_released, When::Released, mb_right},
    {Event::global_middle_released, When::Released, mb_middle},
    {Event::mouse_wheel_up, When::WheelUp, 0},
    {Event::mouse_wheel_down, When::WheelDown, 0},
};

bool happens(const MouseRow& row) {
  const InputState& s = state();
  switch (row.when) {
    case When::Held:
      return s.buttons[row.button].held;
    case When::NoButton:
      return !s.buttons[mb_left].held && !s.buttons[mb_right].held && !s.buttons[mb_middle].held;
    case When::Pressed:
      return s.buttons[row.button].pressed;
    case When::Released:
      return s.buttons[row.button].released;
    case When::WheelUp:
      return s.wheel_up;
    case When::WheelDown:
      return s.wheel_down;
  }
  return false;
}

// The same test as position_meeting, so a handler that looks for what lies under mouse_x and
// mouse_y finds what got the event.
bool under_pointer(const Instance& inst) {
  const InputState& s = state();
  return s.pointer_known && position_meeting(s.room.x, s.room.y, inst.id);
}

// Enter and leave: every instance whose class handles either compares where the pointer is now
// with where it was at its last test; all enters run first, then all leaves.
void hover_pass() {
  const auto& enter = objects().defining(Event::mouse_enter);
  const auto& leave = objects().defining(Event::mouse_leave);
  std::vector<ObjectIndex> objs;
  std::set_union(enter.begin(), enter.end(), leave.begin(), leave.end(), std::back_inserter(objs));
  std::vector<Slot> leaving;
  world().pass(objs, [&](Instance& inst) {
    const bool over = under_pointer(inst);
    if (over == InstanceBook::mouse_over(inst)) return;
    InstanceBook::mouse_over(inst) = over;
    const auto& defines = objects().info(inst.object_index)->defines;
    if (over && defines[static_cast<int>(Event::mouse_enter)]) {
      dispatch(inst, Event::mouse_enter);
    } else if (!over && defines[static_cast<int>(Event::mouse_leave)]) {
      leaving.push_back({&inst, InstanceBook::seq(inst)});
    }
  });
  for (const Slot& s : leaving)
    if (World::valid(s)) dispatch(*s.inst, Event::mouse_leave);
}

}  // namespace

void keyboard_stage() {
  key_pass(KeyEvent::Keyboard);
  key_pass(KeyEvent::Press);
  key_pass(KeyEvent::Release);
}

void mouse_stage() {
  // Before the first pointer position nothing lies under the pointer, and nothing has been under
  // it (its mouse_over is only ever set under a known pointer): no instance event can run, so a run
  // without a pointer, as headless runs are, spares these passes over a horde.
  if (state().pointer_known) {
    for (const MouseRow& row : kInstanceRows) {
      if (!happens(row)) continue;
      world().pass(objects().defining(row.event), [&](Instance& inst) {
        if (under_pointer(inst)) dispatch(inst, row.event);
      });
    }
    hover_pass();
  }
  for (const MouseRow& row : kGlobalRows)
    if (happens(row)) dispatch_all(row.event);
}

}  // namespace input

void event_perform_key(InstanceId target, KeyEvent kind, double key) {
  Instance* caller = self_instance();
  for (Instance* inst : collect(target)) {
    if (!detail::usable(inst)) continue;
    const ObjectInfo* info = objects().info(inst->object_index);
    if (!info) continue;
    const auto& table = input::key_table(*info, kind);
    auto it = table.find(static_cast<int>(key));
    if (it == table.end() || !it->second) continue;
    ContextGuard guard(inst, caller ? caller : inst);
    it->second(*inst);
  }
}

}  // namespace eng
