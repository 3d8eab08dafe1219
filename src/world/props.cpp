// Decorative props: one table of kinds, one Create that applies a kind.
#include "world/props.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "world/enemy_grid.h"

namespace game {
namespace {

using At = PropLight::At;
using Grid = PropKind::Grid;

// The numbers after the place are scale, intensity and fogMod, where -1 keeps what the new light
// already has. This one keeps its scale and gets intensity 0.75 and fogMod 0.5.
constexpr PropLight kShopLight{At::BottomCentre, -1, 0.75, 0.5};
constexpr PropLight kVentLight{At::BottomCentre, -1, 0.5, 0.25};
constexpr PropLight kWallLight{At::Centre, -1, -1, 0.5};
constexpr PropLight kLabLight{At::Centre, -1, -1, 2};

// DecorativeProp stores a reference to its kind, not a copy, so a kind must outlive its props.
// These constants live for the whole program; a temporary passed to the constructor would leave
// the reference dangling.
constexpr PropKind kFarmhouse{20, 0};
constexpr PropKind kCityhouse{20, 0, kShopLight};
constexpr PropKind kShopFront{20, 0, kShopLight};
constexpr PropKind kVent{20, 0, kVentLight};
constexpr PropKind kCityWall{40, 0, kWallLight, Grid::Both, true};
constexpr PropKind kCityTower{40, 0, {At::Centre, -1, -1, 1}, Grid::Both, true};
constexpr PropKind kCastleWall{40, 0, kWallLight, Grid::Both, true};
constexpr PropKind kMarbleWall{40, 0, {}, Grid::AsWall, true};
constexpr PropKind kLab{30, 0, kLabLight};
constexpr PropKind kTent{10, 0};
constexpr PropKind kCampfire{5, 1, {At::Centre, 0.5, 0.75, 0.5, true}};
constexpr PropKind kCargoCrate{15, 0, {}, Grid::None, true};
// The -1 is skipped by create(), so the bench keeps the engine's image_speed, whereas the 0 of the
// other still props is written.
constexpr PropKind kBench{10, -1};
constexpr PropKind kGardenWall{5, 0};
constexpr PropKind kMiningCamp{20, 0};
constexpr PropKind kTemple{25, 0};
constexpr PropKind kAncientPortal{5, 0};
constexpr PropKind kZezeruWall{10, 0, kWallLight};
constexpr PropKind kZezeruHut{20, 0};

constexpr double kFestivalShadow = 20;
constexpr double kFarmFrame = 4;

}  // namespace

// Takes x, y as the sprite's top left corner. For a prop at (100, 200) with a 64 by 96 sprite,
// BottomCentre gives (132, 296) and Centre gives (132, 248). The caller owns the returned light
// and has to destroy it.
eng::InstanceId make_prop_light(const eng::Instance& prop, const PropLight& settings) {
  if (settings.at == At::None) return eng::noone;
  const double lx = prop.x + prop.sprite_width() / 2;
  const double ly =
      prop.y + (settings.at == At::BottomCentre ? prop.sprite_height() : prop.sprite_height() / 2);
  const eng::InstanceId id = eng::instance_create<obj_Light>(lx, ly);
  if (auto* l = eng::as<obj_Light>(id)) {
    if (settings.scale >= 0) l->scale = settings.scale;
    // Goes through the glr call because the intensity belongs to the handle in l->light, while the
    // other settings are plain fields of obj_Light.
    if (settings.intensity >= 0) glr_light_set_intensity(l->light, settings.intensity);
    if (settings.fogMod >= 0) l->fogMod = settings.fogMod;
    if (settings.pulse) l->shouldPulse = 1;
  }
  return id;
}

// The base runs first so that the kind's shadow values are the ones that remain. The light is made
// before the grid test because that test returns early for kinds that close no cells.
void DecorativeProp::create() {
  obj_Barrier::create();
  shadSize = m_kind.shadSize;
  hasShadow = 1;
  if (m_kind.imageSpeed >= 0) image_speed = m_kind.imageSpeed;
  light = make_prop_light(*this, m_kind.light);
  if (m_kind.grid == Grid::None) return;
  // The last argument is 1 only for Grid::AsWall, which of the kinds above is just the marble
  // wall; Grid::Both passes 0.
  mark_enemy_grid_footprint(*this, 1, m_kind.grid == Grid::AsWall ? 1 : 0);
}

// The check covers props that never had a light, whose id is noone, and lights that are already
// gone.
void DecorativeProp::destroy() {
  if (eng::instance_exists(light)) eng::instance_destroy(light);
  obj_Barrier::destroy();
}

void DecorativeProp::shot(obj_Projectile& projectile) {
  if (m_kind.stopsShots) projectile.instance_destroy();
}

obj_FarmhouseProp::obj_FarmhouseProp() : DecorativeProp(kFarmhouse) {}
obj_CityhouseProp::obj_CityhouseProp() : DecorativeProp(kCityhouse) {}
obj_MarigoldMoxysProp::obj_MarigoldMoxysProp() : DecorativeProp(kShopFront) {}
obj_ZorbelBankProp::obj_ZorbelBankProp() : DecorativeProp(kShopFront) {}
obj_HumanVent::obj_HumanVent() : DecorativeProp(kVent) {}
obj_HumanVentHorizontal::obj_HumanVentHorizontal() : DecorativeProp(kVent) {}
obj_PropHumanCityWall::obj_PropHumanCityWall() : DecorativeProp(kCityWall) {}
obj_PropHumanCityTower::obj_PropHumanCityTower() : DecorativeProp(kCityTower) {}
obj_PropCastleWallSnowy::obj_PropCastleWallSnowy() : DecorativeProp(kCastleWall) {}
obj_PropMarbleWall::obj_PropMarbleWall() : DecorativeProp(kMarbleWall) {}
obj_PortalLabLarge::obj_PortalLabLarge() : DecorativeProp(kLab) {}
obj_PortalLabXL::obj_PortalLabXL() : DecorativeProp(kLab) {}
// image_index is a member of the base eng::Instance, so its pointer is cast to one of this class
// for the field table. The lab kind sets image_speed to 0, so a frame set this way stays.
void obj_PortalLabXL::fields(eng::FieldTable<obj_PortalLabXL>& t) {
  t.field("image_index", static_cast<double obj_PortalLabXL::*>(&eng::Instance::image_index));
}
obj_PortalLab::obj_PortalLab() : DecorativeProp(kLab) {}
obj_PropTent::obj_PropTent() : DecorativeProp(kTent) {}
obj_Campfire::obj_Campfire() : DecorativeProp(kCampfire) {}
obj_CargoCrate01::obj_CargoCrate01() : DecorativeProp(kCargoCrate) {}
obj_CargoCrate02::obj_CargoCrate02() : DecorativeProp(kCargoCrate) {}
obj_BenchProp::obj_BenchProp() : DecorativeProp(kBench) {}
obj_GardenWallLeft::obj_GardenWallLeft() : DecorativeProp(kGardenWall) {}
obj_GardenWallRight::obj_GardenWallRight() : DecorativeProp(kGardenWall) {}
obj_PropMiningCamp::obj_PropMiningCamp() : DecorativeProp(kMiningCamp) {}
obj_SnowyTemple::obj_SnowyTemple() : DecorativeProp(kTemple) {}
obj_AncientPortal::obj_AncientPortal() : DecorativeProp(kAncientPortal) {}
obj_ZezeruWallProp::obj_ZezeruWallProp() : DecorativeProp(kZezeruWall) {}
obj_ZezeruHutProp::obj_ZezeruHutProp() : DecorativeProp(kZezeruHut) {}

// Repeats the shadow and light steps of DecorativeProp::create, since this class derives from
// obj_Shadowable and has no PropKind.
void obj_FestivalLights::create() {
  obj_Shadowable::create();
  shadSize = kFestivalShadow;
  hasShadow = 1;
  image_speed = 0;
  light = make_prop_light(*this, kShopLight);
}

void obj_FestivalLights::destroy() {
  if (eng::instance_exists(light)) eng::instance_destroy(light);
  obj_Shadowable::destroy();
}

void obj_PropFarm::create() {
  image_index = kFarmFrame;
  image_speed = 0;
}

}  // namespace game
