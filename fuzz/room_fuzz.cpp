// Room files: the reader, then the tiles of a room it accepts laid into the cell index and found
// again, as entering the room would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/rooms.h"
#include "engine/tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::RoomData room;
  std::string error;
  if (!eng::parse_room(std::string_view(reinterpret_cast<const char*>(data), size), room, error))
    return 0;
  for (const eng::TileLayer& layer : room.tile_layers) {
    for (const eng::TilePlacement& t : layer.tiles) {
      const eng::TileId id = eng::tile_add(-1, t.left, t.top, t.width, t.height, t.x, t.y,
                                           layer.depth);
      eng::tile_set_scale(id, t.xscale, t.yscale);
      eng::tile_layer_find(layer.depth, t.x, t.y);
    }
  }
  for (const eng::TileLayer& layer : room.tile_layers) eng::tile_layer_delete(layer.depth);
  return 0;
}
