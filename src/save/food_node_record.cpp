// The food node record: fish and berry bushes by place, spent flag, food left and per stroke, the
// regrowth timer and the frame. What the record leaves out (the claims, a bush's drawing jitter)
// comes back as the node's Create sets it.
#include <array>

#include "save/records.h"
#include "world/berry_bush.h"
#include "world/fish.h"

namespace game::save {
namespace {

template <class Node>
const Record<Node>& food_node() {
  static const std::array rows = {
      place_x<Node>(),
      place_y<Node>(),
      real<Node, &Node::isThresked>("isThresked"),
      real<Node, &Node::foodBank>("foodBank"),
      real<Node, &Node::foodGive>("foodGive"),
      alarm<Node, 0>("alarm0"),
      real<Node, &Node::image_index>("imageIndex"),
  };
  static const Record<Node> rec{rows};
  return rec;
}

const std::array kKinds = {
    NamedRecord{"obj_Fish", per_kind<obj_Fish, food_node<obj_Fish>>()},
    NamedRecord{"obj_BerryBush", per_kind<obj_BerryBush, food_node<obj_BerryBush>>()},
};

}  // namespace

KindRecord food_node_record(std::string_view kind) {
  return find_record("food node", kKinds, kind);
}

}  // namespace game::save
