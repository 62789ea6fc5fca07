#include "weapons/explosives/Mine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/common/PieceRefs.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

constexpr std::string_view kModel = "weapons/mine";
constexpr ExplosionSettings kBlast{
    .radius = 6, .maxDamage = 450, .push = {.maxForce = 12'000, .maxForceToMassRatio = 70}, .explosionSound = "mine"};

void build(Object& root) {
  root.setLayer(Layer::Weapon);
  root.add<RigidBody>(4.f);
  root.add<BoxCollider>(Vec3(0.5f, 0.12f, 0.5f), Vec3(0, 0.06f, 0));
  root.add<WeaponRef>().weapon = root;
  addModel(root, kModel);

  Object& plate = root.addChild("PressurePlate");  // Clear of the ground that it lies on.
  plate.setLayer(Layer::Sensor);
  plate.add<BoxCollider>(Vec3(0.62f, 0.2f, 0.62f), Vec3(0, 0.22f, 0)).setTrigger(true);
  root.add<Mine>().mineExplosion = addFieryExplosion(root, kBlast, kUp * 0.1f);
}

}  // namespace

PrefabEntry Mine::prefab() {
  return {
      .name = "mine", .title = "Land Mine", .price = 15, .height = 0.2f, .model = std::string(kModel), .build = build};
}

Mine& Mine::strap(Object& plate, Object& look, IAnimal& carrier) {
  Mine& mine = plate.add<Mine>();
  mine.mineExplosion = addFieryExplosion(plate, kBlast);
  mine.whole_ = look;
  mine.carrier_ = carrier.object();
  mine.carrierAnimal_ = carrier;
  return mine;
}

void Mine::enableWeaponExtra() {
  // Its blast is the carrier's, of the side that it fights for in this battle.
  if (carrierAnimal_) mineExplosion->owner = Shooter(*carrierAnimal_);
}

void Mine::start() {
  constexpr float kSettlingTime = 0.5f;
  settling_.start(kSettlingTime);
}

void Mine::onTriggerEnter(Collider& other) {
  if (!isActivated() || other.layer() == Layer::Area || !settling_.isOver()) return;
  if (!carrier_) return detonateMine();
  // Strapped to a unit, it spares its side as well: a pack would set off one another's as it charges.
  const IAnimal* unit = Util::getAnimalScript(other.object());
  const bool isFriend = unit && unit->getTeam() == mineExplosion->owner.team;
  if (!other.object().isUnder(*carrier_) && !isFriend) detonateMine();
}

void Mine::detonateMine() {
  mineExplosion->setOff();
  destroy(whole_ ? *whole_ : object());
}

}  // namespace tussle
