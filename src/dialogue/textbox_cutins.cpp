// Cut-in slot copies, script variables, text colours and the text box's hooks.
#include "dialogue/textbox_cutins.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/colour.h"
#include "engine/math.h"
#include "engine/value.h"

namespace game {
namespace {

// The one script variable the box knows.
constexpr const char* kTestLevel = "test_level";
constexpr const char* kUnknownVariable = "!ERROR!";


// Rejects NaN and the infinities first, so the cast to an index after it is defined. A fraction
// truncates: 5.9 counts as slot 5, while -0.5 fails on its sign.
bool slot_in_range(double slot) {
  return std::isfinite(slot) && slot >= 0 && std::trunc(slot) < kTextboxMaxCutins;
}

}  // namespace

double textbox_cutin_swap(obj_textbox& box, double from_slot, double to_slot) {
  // Both slots are checked before the first write, so one bad slot leaves the box untouched. The
  // caller still gets 1 and cannot tell the two outcomes apart.
  if (!slot_in_range(from_slot) || !slot_in_range(to_slot)) return 1;
  const auto from = static_cast<std::size_t>(from_slot);
  const auto to = static_cast<std::size_t>(to_slot);
  box.textbox_cutin_x[to] = box.textbox_cutin_x[from];
  box.textbox_cutin_flipped[to] = box.textbox_cutin_flipped[from];
  box.textbox_cutin_alpha[to] = box.textbox_cutin_alpha[from];
  box.textbox_cutin_parts[to] = box.textbox_cutin_parts[from];
  // The clamp bounds only the loop below and keeps it inside the part arrays. The target's stored
  // count stays exactly as copied.
  const double parts = std::clamp(box.textbox_cutin_parts[to], 0.0,
                                  static_cast<double>(kTextboxMaxCutinParts));
  for (obj_textbox::PerPart<double>* a :
       {&box.textbox_cutin_sprite, &box.textbox_cutin_anim_index, &box.textbox_cutin_anim_speed,
        &box.textbox_cutin_anim_wait, &box.textbox_cutin_anim_subimgs,
        &box.textbox_cutin_part_x_offset, &box.textbox_cutin_part_y_offset,
        &box.textbox_cutin_anim, &box.textbox_cutin_anim_loop,
        &box.textbox_cutin_anim_time_waited}) {
    // Entries from the count upward keep the target's old values. A count of 1.5 would copy parts
    // 0 and 1.
    for (std::size_t p = 0; static_cast<double>(p) < parts; ++p) (*a)[to][p] = (*a)[from][p];
  }
  return 1;
}

std::string textbox_var_get(const obj_textbox& box, const std::string& name) {
  if (name == kTestLevel) return eng::string(box.test_level);
  return kUnknownVariable;
}

double textbox_var_set(obj_textbox& box, const std::string& name, const std::string& value) {
  if (name != kTestLevel) return 0;
  // Text without a leading number still counts as a successful set: "none" stores 0 and returns 1.
  box.test_level = eng::real(value);
  return 1;
}

double textbox_color_get(const obj_textbox& box, double id) {
  const std::array<std::pair<double, double>, 5> colours{{
      {box.CMD_TEXTCOLOR_BLACK, 0},
      {box.CMD_TEXTCOLOR_RED, 255},
      {box.CMD_TEXTCOLOR_GREEN, 65280},
      {box.CMD_TEXTCOLOR_BLUE, 16711680},
      {box.CMD_TEXTCOLOR_GRAY, 8355711},
  }};
  // The comparison has a tolerance, so 1 + 1e-11 still finds red, while 2.5 matches no entry and
  // falls through to white.
  for (const auto& [colour_id, colour] : colours)
    if (eng::real_eq(id, colour_id)) return colour;
  return eng::c_white;
}

double textbox_cutin_sprite_set(obj_textbox&, double, double) { return 0; }

double textbox_sfx_play(obj_textbox&, const std::string&) { return 0; }

double textbox_voice_play(obj_textbox&, double, double) { return 0; }

}  // namespace game
