// Floating notices and the payment notices.
#include "hud/text_emitter.h"

#include <string_view>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/globals.h"
#include "game/pause.h"

namespace game {

namespace {
constexpr double kRisePerStep = 1;              ///< pixels, up and to the right
constexpr double kFadePerStep = 1.0 / 15;       ///< from fully opaque to nothing in 15 steps
constexpr double kFadeAfter = 30;               ///< steps
constexpr double kGoneAfter = 45;               ///< steps
constexpr double kTextLeft = 18, kTextTop = 2;  ///< the text's place beside the 16-pixel icon
constexpr double kIconTilt = 1;                 ///< degrees

struct ResourceIcon {
  std::string_view resource;
  double frame;  ///< of spr_resourceIcons
};
constexpr ResourceIcon kResourceIcons[] = {
    {"food", 0}, {"gold", 1}, {"wood", 2}, {"population", 3}, {"health", 4}, {"xp", 9},
};
}  // namespace

void obj_TextEmitter::events(eng::EventTable<obj_TextEmitter>& t) {
  t.alarm(0, &obj_TextEmitter::start_fading);
  t.alarm(1, &obj_TextEmitter::vanish);
}

void obj_TextEmitter::create() {
  text = "null";
  resource = "none";
  resourceIndex = -1;
  color = eng::c_white;
  alpha = 1;
  fade = 0;
  scr_declare_alarms(*this);
  alarm[0] = kFadeAfter;
  alarm[1] = kGoneAfter;
}

void obj_TextEmitter::step() {
  // A word outside the table keeps whatever icon the notice had.
  for (const ResourceIcon& icon : kResourceIcons)
    if (resource == icon.resource) resourceIndex = icon.frame;
  // A notice that has begun to fade goes on fading through a pause; only its drift stops.
  if (eng::is_true(fade)) alpha -= kFadePerStep;
  if (!eng::is_true(global.Paused)) {
    x += kRisePerStep;
    y -= kRisePerStep;
  }
}

void obj_TextEmitter::draw() {
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  if (!eng::real_eq(resourceIndex, -1))
    eng::draw_sprite_ext(eng::asset_get_index("spr_resourceIcons"), resourceIndex, x, y, 1, 1,
                         kIconTilt, eng::c_white, alpha);
  eng::draw_set_colour(color);
  eng::draw_set_font(eng::asset_get_index("fnt_SmallInterface"));
  eng::draw_set_alpha(alpha);
  eng::draw_text(x + kTextLeft, y + kTextTop, text);
  eng::draw_set_alpha(1);
}

eng::InstanceId floating_resource_text(double x, double y, const std::string& resource,
                                       double amount) {
  const eng::InstanceId text = eng::instance_create<obj_TextEmitter>(x, y);
  if (auto* t = eng::as<obj_TextEmitter>(text)) {
    t->resource = resource;
    t->text = eng::string(amount);
  }
  return text;
}

double scr_cost_emitter(double x, double y, double gold, double wood, double food) {
  const std::pair<double, const char*> costs[] = {{gold, "gold"}, {wood, "wood"}, {food, "food"}};
  double yy = y;
  for (auto [amount, resource] : costs) {
    if (amount <= 0) continue;
    if (auto* t = eng::as<obj_TextEmitter>(eng::instance_create<obj_TextEmitter>(x, yy))) {
      t->text = "-" + eng::string(amount);
      t->resource = resource;
      t->color = 255;
    }
    yy += 20;
  }
  return 0;
}

}  // namespace game
