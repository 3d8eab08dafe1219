// Decorative props: houses, shop and bank fronts, vents, city and castle walls, laboratories,
// tents, campfires, cargo crates, benches, garden walls, the mining camp, the temple, the ancient
// portal, the Zezeru wall and hut, festival lights and the farm field. A prop does all its work in its Create: its shadow, its frame, its light
// and the enemy-grid cells it closes. Some stop shots; none can be clicked, gathered or saved.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "world/barrier.h"
#include "world/stone.h"

namespace game {

class obj_Projectile;

/// Where a prop's light stands and how it is tuned.
struct PropLight {
  enum class At { None, BottomCentre, Centre } at = At::None;
  double scale = -1;      ///< written when 0 or more
  double intensity = -1;  ///< applied when 0 or more
  double fogMod = -1;     ///< written when 0 or more
  bool pulse = false;
};

/// One kind of prop.
struct PropKind {
  double shadSize;
  double imageSpeed;  ///< the Create's image_speed; -1 leaves the engine's default
  PropLight light{};  ///< none (At::None) for a kind without a light
  enum class Grid { None, Both, AsWall } grid = Grid::None;
  bool stopsShots = false;
};

/// The light of a prop at its place, with the kind's settings; its id, or noone for none.
eng::InstanceId make_prop_light(const eng::Instance& prop, const PropLight& light);

/// A barrier prop of one kind. A wall prop's Destroy leaves its enemy-grid cells closed.
class DecorativeProp : public obj_Barrier {
 public:
  eng::InstanceId light = eng::noone;
  double isWall = 0;

  void create() override;
  /// The light goes with the prop.
  void destroy() override;
  template <class Kind>
  static void events(eng::EventTable<Kind>& t) {
    t.template collision<obj_Projectile>(&DecorativeProp::shot);
  }
  /// The kinds that stop shots destroy the shot; the prop is unchanged.
  void shot(obj_Projectile& projectile);

 protected:
  explicit DecorativeProp(const PropKind& kind) : m_kind(kind) {}

 private:
  const PropKind& m_kind;
};

class obj_FarmhouseProp : public DecorativeProp { public: obj_FarmhouseProp(); };
class obj_CityhouseProp : public DecorativeProp { public: obj_CityhouseProp(); };
class obj_Mansion : public obj_CityhouseProp {};
class obj_MarigoldMoxysProp : public DecorativeProp { public: obj_MarigoldMoxysProp(); };
class obj_ZorbelBankProp : public DecorativeProp { public: obj_ZorbelBankProp(); };
class obj_HumanVent : public DecorativeProp { public: obj_HumanVent(); };
class obj_HumanVentHorizontal : public DecorativeProp { public: obj_HumanVentHorizontal(); };
class obj_PropHumanCityWall : public DecorativeProp { public: obj_PropHumanCityWall(); };
class obj_PropHumanCityTower : public DecorativeProp { public: obj_PropHumanCityTower(); };
class obj_PropCastleWallSnowy : public DecorativeProp { public: obj_PropCastleWallSnowy(); };
class obj_PropCastleWallSnowyBroken : public obj_PropCastleWallSnowy {};
class obj_PropCastleWallSnowyGate : public obj_PropCastleWallSnowy {};
class obj_PropMarbleWall : public DecorativeProp { public: obj_PropMarbleWall(); };
class obj_PortalLabLarge : public DecorativeProp { public: obj_PortalLabLarge(); };
class obj_PortalLabXL : public DecorativeProp {
 public:
  obj_PortalLabXL();
  /// The frame it stands at (it does not animate).
  static void fields(eng::FieldTable<obj_PortalLabXL>& t);
};
class obj_PortalLab : public DecorativeProp { public: obj_PortalLab(); };
class obj_PropTent : public DecorativeProp { public: obj_PropTent(); };
class obj_Campfire : public DecorativeProp { public: obj_Campfire(); };
class obj_CargoCrate01 : public DecorativeProp { public: obj_CargoCrate01(); };
class obj_CargoCrate02 : public DecorativeProp { public: obj_CargoCrate02(); };
class obj_BenchProp : public DecorativeProp { public: obj_BenchProp(); };
class obj_GardenWallLeft : public DecorativeProp { public: obj_GardenWallLeft(); };
class obj_GardenWallRight : public DecorativeProp { public: obj_GardenWallRight(); };
class obj_PropMiningCamp : public DecorativeProp { public: obj_PropMiningCamp(); };
class obj_SnowyTemple : public DecorativeProp { public: obj_SnowyTemple(); };
class obj_AncientPortal : public DecorativeProp { public: obj_AncientPortal(); };
class obj_ZezeruWallProp : public DecorativeProp { public: obj_ZezeruWallProp(); };
class obj_ZezeruHutProp : public DecorativeProp { public: obj_ZezeruHutProp(); };

/// Festival lights: a shadow and a light, but no barrier.
class obj_FestivalLights : public obj_Shadowable {
 public:
  eng::InstanceId light = eng::noone;
  void create() override;
  void destroy() override;
};

/// The farm field: frame 4, still; no shadow, no barrier.
class obj_PropFarm : public GameObject {
 public:
  void create() override;
};


}  // namespace game
