// One gather stroke on a node, for the commander and the settlers alike.
#include "settlers/thresk.h"

#include <string>

#include "construction/plot.h"
#include "economy/farm.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "settlers/player_npc.h"
#include "world/berry_bush.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game {
namespace {

// Where the floating text of a stroke appears, from the node's position (pixels).
constexpr double kTreeTextX = 64;
constexpr double kTreeWoodTextY = 32;
constexpr double kTreeFoodTextY = 48;
constexpr double kNodeTextOffset = 16;
// Work a commander's stroke takes off a plot, and the steps to his next stroke there.
constexpr double kPlotWork = 5;
constexpr double kPlotStrokeSteps = 5;
constexpr double kRipeField = 4;  ///< the field's last growth picture

/// Who makes the stroke: the commander or a settler; the fields a stroke reads and writes.
struct Gatherer {
  obj_Player* commander = nullptr;
  obj_PlayerNPC* settler = nullptr;

  double gather_mod() const {
    if (commander) return commander->gatherMod;
    return settler ? settler->gatherMod : 1;
  }
  /// The gatherer keeps the last text its strokes made.
  void keep_text(eng::InstanceId text) const {
    if (commander) commander->textEmitter = text;
    if (settler) settler->textEmitter = text;
  }
};

/// Pays one amount: the commander's into the stock, a settler's into the load `load`.
void pay(const Gatherer& g, double isPlayer, const std::string& key, double amount,
         double obj_PlayerNPC::*load) {
  if (eng::real_eq(isPlayer, 1)) {
    add_to_stock(key, amount);
  } else if (g.settler) {
    g.settler->*load += amount;
  }
}

void stroke_tree(const Gatherer& g, double isPlayer, obj_TreeParent& tree) {
  const double wood = eng::round(g.gather_mod() * tree.woodGive);
  pay(g, isPlayer, "wood", wood, &obj_PlayerNPC::resCount);
  tree.woodBank -= wood;
  g.keep_text(floating_resource_text(tree.x + kTreeTextX, tree.y + kTreeWoodTextY, "wood", wood));
  if (!eng::real_gt(tree.foodBank, 0)) return;
  const double food = eng::round(g.gather_mod() * tree.foodGive);
  pay(g, isPlayer, "food", food, &obj_PlayerNPC::resCount2);
  tree.foodBank -= food;
  g.keep_text(floating_resource_text(tree.x + kTreeTextX, tree.y + kTreeFoodTextY, "food", food));
}

/// Fish, ripe fields and berry bushes: food.
template <class Node>
void stroke_food(const Gatherer& g, double isPlayer, Node& node) {
  const double food = eng::round(g.gather_mod() * node.foodGive);
  pay(g, isPlayer, "food", food, &obj_PlayerNPC::resCount);
  node.foodBank -= food;
  g.keep_text(
      floating_resource_text(node.x + kNodeTextOffset, node.y + kNodeTextOffset, "food", food));
}

/// The commander works 5 units off every 5 steps; a builder its gatherTime every gatherTime.
void stroke_plot(const Gatherer& g, double isPlayer, obj_Plot& plot) {
  if (eng::real_eq(isPlayer, 1) && g.commander) {
    plot.buildTime -= kPlotWork;
    g.commander->alarm[6] = kPlotStrokeSteps;
  } else if (g.settler) {
    plot.buildTime -= g.settler->gatherTime;
  }
}

}  // namespace

double scr_thresk_node(eng::InstanceId gatherer, eng::InstanceId node, double isPlayer) {
  Gatherer g{eng::as<obj_Player>(gatherer), eng::as<obj_PlayerNPC>(gatherer)};
  if (g.commander) {
    if (!eng::real_eq(isPlayer, 1)) g.commander->alarm[5] = g.commander->gatherTime;
    g.commander->canGather = 0;
  } else if (g.settler) {
    if (!eng::real_eq(isPlayer, 1)) g.settler->alarm[5] = g.settler->gatherTime;
    g.settler->canGather = 0;
  }
  if (node == eng::noone) return -1;

  eng::Instance* target = eng::find_active(node);
  if (!target) return -1;
  // A structure under repair is never spent: its isThresked stays 0.
  if (const auto* flags = dynamic_cast<const NodeFlags*>(target);
      flags && eng::is_true(flags->isThresked))
    return -1;

  // The tree test is made only while trees stand, as the kinds are tried in this order.
  if (eng::instance_exists(eng::object_index_of<obj_TreeParent>()) &&
      eng::as<obj_TreeParent>(node)) {
    stroke_tree(g, isPlayer, *eng::as<obj_TreeParent>(node));
  } else if (auto* fish = eng::as<obj_Fish>(node)) {
    stroke_food(g, isPlayer, *fish);
  } else if (auto* farm = eng::as<obj_Farm>(node)) {
    // An unripe field gives nothing and is not told of the stroke.
    if (!eng::real_eq(farm->image_index, kRipeField)) return -1;
    stroke_food(g, isPlayer, *farm);
  } else if (auto* bush = eng::as<obj_BerryBush>(node)) {
    stroke_food(g, isPlayer, *bush);
  } else if (auto* rock = eng::as<obj_MineableBlock>(node)) {
    // Rock pays nothing by the stroke; its gold comes when it breaks.
    rock->stoneBank -= eng::round(g.gather_mod() * rock->stoneGive);
  } else if (auto* plot = eng::as<obj_Plot>(node)) {
    stroke_plot(g, isPlayer, *plot);
  }

  eng::event_user(node, 0);
  return 0;
}

}  // namespace game
