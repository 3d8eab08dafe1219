// Floating text.
#include "hud/text_emitter.h"

#include "engine/runtime.h"
#include "engine/value.h"

namespace game {

namespace {
constexpr double kRisePerStep = 1;         ///< pixels, up and to the right
constexpr double kFadePerStep = 1.0 / 15;  ///< gone by the 45th step
constexpr double kFadeAfter = 30;          ///< steps
constexpr double kGoneAfter = 45;          ///< steps
}  // namespace

void obj_TextEmitter::events(eng::EventTable<obj_TextEmitter>& t) {
  t.alarm(0, &obj_TextEmitter::start_fading);
  t.alarm(1, &obj_TextEmitter::vanish);
}

void obj_TextEmitter::create() {
  alarm[0] = kFadeAfter;
  alarm[1] = kGoneAfter;
}

void obj_TextEmitter::step() {
  x += kRisePerStep;
  y -= kRisePerStep;
  if (fading) image_alpha -= kFadePerStep;
}

void obj_TextEmitter::start_fading() {
  fading = true;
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
