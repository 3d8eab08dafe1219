// Build refusals and leaving build mode.
#include "construction/build_mode.h"

#include "engine/colour.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud/text_emitter.h"
#include "player/player.h"

namespace game {
namespace {


// Turns a numeric refusal reason into a sound, a floating text and a spoken line, and takes the
// controller and the players back out of building. The reason is the index of a table row that
// pairs the words with the announcer call, so the rows must keep the order of the header's
// constants 0 to 3.
struct Refusal {
  const char* text;
  void (*announce)();
};
constexpr Refusal kRefusals[] = {
    {"Too close to the enemy!", scr_play_too_close_to_the_enemy},
    {"Invalid location!", scr_play_cannot_place_that_there},
    {"Must place on water!", scr_play_must_place_on_water},
    {"Not enough resources!", scr_play_we_dont_have_the_resources},
};

}  // namespace

void scr_cant_build(double reason) {
  scr_play_sound(sound_asset("sfx_CantBuild"), false);
  auto* text = eng::as<obj_TextEmitter>(
      eng::instance_create<obj_TextEmitter>(eng::mouse_x(), eng::mouse_y()));
  // Without a text instance the announcer stays silent too; only the sound has started by then.
  if (!text) return;
  text->text.clear();
  for (int i = 0; i < 4; ++i) {
    if (!eng::real_eq(reason, i)) continue;
    text->text = kRefusals[i].text;
    kRefusals[i].announce();
  }
  text->color = eng::c_white;
}

void scr_exit_buildmode() {
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.buildMode = "none";
    if (eng::real_eq(c.playerMode, kModePlacing)) c.playerMode = 0;
  });
  eng::each<obj_Player>([](obj_Player& p) { p.buildDelete = 0; });
}

}  // namespace game
