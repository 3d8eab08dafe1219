// Drawing one piece of rich text.
#include "text/rich_text_characters.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/globals.h"
#include "text/rich_text_format.h"

namespace game {

RichTextCharacter& ts_drawing_character() {
  if (auto* own = dynamic_cast<RichTextCharacter*>(eng::self_instance())) return *own;
  static RichTextCharacter scratch;
  return scratch;
}

namespace {

// Slots 0-14 run before a character is drawn, 15 instead of its drawing, 16-30 after it.
constexpr int kReplacingSlot = 15;

eng::Value run_slot(double entry, const RichTextCharacter& c) {
  return eng::script_execute(eng::index_of(entry),
                             {c.ts_current_x, c.ts_current_y, c.ts_current_symb});
}

void run_slots(const DrawScriptSlots& slots, int from, int to, const RichTextCharacter& c) {
  for (int s = from; s <= to; ++s)
    if (slots[s] >= 0) run_slot(slots[s], c);
}

// The shake amount as the whole number of pixels each character may move; not a number is
// still.
double shake_pixels(double shake) {
  if (std::isnan(shake)) return 0;
  return std::trunc(eng::clamp(shake, -kMaxShake, kMaxShake));
}

}  // namespace

void ts_advdraw(double x, double y, std::string_view text, double shake, double wave_amplitude,
                double wave_frequency, const DrawScriptSlots& slots) {
  if (!(global.ts_symb_effects > 0.5)) {
    eng::draw_text(x, y, text);
    return;
  }
  const double s = shake_pixels(shake);
  RichTextCharacter& c = ts_drawing_character();
  double offset = 0;
  double advance = 0;
  for (int i = 1; i <= eng::string_length(text); ++i) {
    c.ts_current_symb = eng::string_char_at(text, i);
    c.ts_current_x = x + offset;
    c.ts_current_y = y;
    if (eng::real_ne(wave_frequency, 0))
      c.ts_current_y += wave_amplitude * eng::cos(wave_frequency * 0.001 * eng::current_time() +
                                                  wave_frequency * 0.007 * c.ts_current_x);
    c.ts_current_x += eng::irandom_range(-s, s);
    c.ts_current_y += eng::irandom_range(-s, s);
    run_slots(slots, 0, kReplacingSlot - 1, c);
    if (slots[kReplacingSlot] >= 0) {
      // A result that is not a usable number leaves the character's own width as the advance.
      const eng::Value result = run_slot(slots[kReplacingSlot], c);
      advance = result.is_real() && std::isfinite(result.real()) ? result.real() : 0;
    } else {
      eng::draw_text(c.ts_current_x, c.ts_current_y, c.ts_current_symb);
    }
    run_slots(slots, kReplacingSlot + 1, kDrawScriptSlots - 1, c);
    offset += eng::real_ne(advance, 0) ? advance : eng::string_width(c.ts_current_symb);
  }
}

}  // namespace game
