// The trigger and AI-disable trigger records: a trigger's rectangle, action, texts, sounds, stage
// window, script, re-check timer and its pane's text and picture; an AI-disable trigger's
// rectangle, state and refresh time. What a trigger's room gave it besides (the resources it
// gives, its debug drawing) and an AI-disable trigger's first look come from their Creates.
#include <array>
#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/scripts.h"
#include "engine/value.h"
#include "mission_scripting/trigger.h"
#include "mission_scripting/trigger_disable_ai.h"
#include "save/records.h"

namespace game::save {
namespace {

/// Text or noone ("type", "actor", "scriptToCall"); a missing key leaves the new trigger's own.
template <auto M>
Row<obj_Trigger> text_or_noone(std::string_view key) {
  return {key,
          ValueKind::StringOrNoone,
          [](const obj_Trigger& t) { return t.*M; },
          [](obj_Trigger& t, const eng::Value& v) { t.*M = v; },
          eng::Value(),
          true};
}

/// True for noone, -1 (no sound either) and the index of a sound the game has.
bool names_sound(double index) {
  if (index == eng::noone || index == -1) return true;
  return index >= 0 && index < 1e9 && std::floor(index) == index &&
         eng::assets().sound(static_cast<eng::AssetIndex>(index)) != nullptr;
}

/// A sound by its asset index ("song", "audio"); one that names no sound gives none.
template <eng::AssetIndex obj_Trigger::*M>
Row<obj_Trigger> sound(std::string_view key) {
  Row<obj_Trigger> r = real<obj_Trigger, M>(key);
  r.set = [](obj_Trigger& t, const eng::Value& v) {
    if (names_sound(v.real())) {
      t.*M = static_cast<eng::AssetIndex>(v.real());
      return;
    }
    eng::show_debug_message("save: a trigger's sound " + eng::string(v) +
                            " names no sound; it plays none");
    t.*M = eng::noone;
  };
  return r;
}

/// A "tutorial" pane's picture by its sprite index; one that names no sprite gives none.
Row<obj_Trigger> picture() {
  Row<obj_Trigger> r = real<obj_Trigger, &obj_Trigger::image>("image", eng::noone);
  r.set = [](obj_Trigger& t, const eng::Value& v) {
    const double s = v.real();
    const bool none = s == eng::noone || s == -1;
    if (none || (s >= 0 && s < eng::assets().count(eng::AssetKind::Sprite) && std::floor(s) == s)) {
      t.image = none ? eng::noone : static_cast<eng::AssetIndex>(s);
      return;
    }
    eng::show_debug_message("save: a trigger's picture " + eng::string(v) +
                            " names no sprite; its pane shows none");
    t.image = eng::noone;
  };
  return r;
}

/// Kept all the same: firing then runs no script, and says so.
void finish_trigger(obj_Trigger& t, const Values<obj_Trigger>&) {
  const std::string* script = t.scriptToCall.string_ptr();
  if (script && !eng::script_exists(eng::asset_get_index(*script)))
    eng::show_debug_message("save: the trigger at (" + eng::string(t.x) + ", " + eng::string(t.y) +
                            ") names no script: \"" + *script + "\"");
}

/// The re-check timer. A missing one re-arms the trigger a second after the load, as its Create
/// does: with "shouldCheck" also missing, a stopped alarm would never let it fire.
Row<obj_Trigger> recheck_timer() {
  Row<obj_Trigger> r = alarm<obj_Trigger, 0>("alarm0");
  r.own_default = true;
  return r;
}

const Record<obj_Trigger>& trigger() {
  static const std::array rows = {
      place_x<obj_Trigger>(),
      place_y<obj_Trigger>(),
      real<obj_Trigger, &obj_Trigger::image_xscale>("x_scale"),
      real<obj_Trigger, &obj_Trigger::image_yscale>("y_scale"),
      text_or_noone<&obj_Trigger::type>("type"),
      text<obj_Trigger, &obj_Trigger::messageHead>("messageHead"),
      text<obj_Trigger, &obj_Trigger::messageText>("messageText"),
      sound<&obj_Trigger::song>("song"),
      text_or_noone<&obj_Trigger::actor>("actor"),
      sound<&obj_Trigger::audio>("audio"),
      real<obj_Trigger, &obj_Trigger::minStage>("minStage"),
      real<obj_Trigger, &obj_Trigger::maxStage>("maxStage"),
      real<obj_Trigger, &obj_Trigger::objectiveIdToEnable>("objectiveIdToEnable"),
      text_or_noone<&obj_Trigger::scriptToCall>("scriptToCall"),
      real<obj_Trigger, &obj_Trigger::shouldCheck>("shouldCheck"),
      recheck_timer(),
      // What a "tutorial" pane shows: the room gave it, and no Create does.
      text<obj_Trigger, &obj_Trigger::text>("text"),
      picture(),
  };
  static const Record<obj_Trigger> rec{rows, nullptr, &finish_trigger};
  return rec;
}

const Record<obj_TriggerDisableAI>& trigger_disable_ai() {
  using T = obj_TriggerDisableAI;
  // A missing "refreshTime" keeps the Create's: a time of 0 would stop its looks for good.
  static const std::array rows = {
      place_x<T>(),
      place_y<T>(),
      real<T, &T::image_xscale>("xscale"),
      real<T, &T::image_yscale>("yscale"),
      real<T, &T::isConsumed>("isConsumed"),
      real_own<T, &T::refreshTime>("refreshTime"),
      real<T, &T::disablesZezeru>("disablesZezeru"),
      real<T, &T::disablesDemons>("disablesDemons"),
  };
  static const Record<T> rec{rows};
  return rec;
}

const std::array kTriggers = {NamedRecord{"obj_Trigger", per_kind<obj_Trigger, trigger>()}};
const std::array kDisableAiTriggers = {
    NamedRecord{"obj_TriggerDisableAI", per_kind<obj_TriggerDisableAI, trigger_disable_ai>()}};

}  // namespace

KindRecord trigger_record(std::string_view kind) {
  return find_record("trigger", kTriggers, kind);
}

KindRecord trigger_disable_ai_record(std::string_view kind) {
  return find_record("AI-disable trigger", kDisableAiTriggers, kind);
}

}  // namespace game::save
