// The ascension timeline.
#include "mission_scripting/ascension_timeline.h"

#include <functional>

#include "engine/runtime.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "missions/mission_script.h"

namespace game {
namespace {

constexpr double kAssaultPortals = 8;  ///< the portals open at once in the great assault

struct AscensionMoment {
  double step;
  std::function<void()> action;
};

// The first three mark the half days before the assault and do nothing; the limit goes up 100
// steps before the warning, so the portals are opening as it is spoken.
const AscensionMoment kMoments[] = {
    {5400, [] {}},
    {16200, [] {}},
    {27000, [] {}},
    {37700,
     [] { eng::each<obj_Controller>([](obj_Controller& c) { c.maxPortals = kAssaultPortals; }); }},
    {37800, [] { say("Elswerth: Here they come!", "elswerth", "sfx_P04M03_004"); }},
    {43200,
     [] {
       say("Elswerth: Make the repairs necessary before they come back.", "elswerth",
           "sfx_P04M03_008");
     }},
    {48600, [] { say("Kestermole: They are here.", "kestermole", "sfx_P04M03_003"); }},
    {59400,
     [] { say("Valrin: We need more time to complete the portal!", nullptr, "sfx_P04M03_005"); }},
    {70200, [] { say("Garruk: Let’s break them!", nullptr, "sfx_P04M03_006"); }},
    {81000,
     [] {
       say("Kestermole: I don’t know if we can hold them off.", "kestermole", "sfx_P04M03_007");
     }},
};

}  // namespace

void register_ascension_timeline() {
  const eng::AssetIndex tl = eng::timeline_add("tml_P04M03");
  eng::timeline_clear(tl);
  for (const AscensionMoment& m : kMoments) eng::timeline_moment_add(tl, m.step, m.action);
}

}  // namespace game
