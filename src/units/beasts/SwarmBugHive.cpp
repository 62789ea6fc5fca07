#include "units/beasts/SwarmBugHive.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "units/beasts/SwarmBug.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/kit/UnitEquipment.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {
namespace {

constexpr std::string_view kModel = "swarmHive";
constexpr std::string_view kBugCreature = "swarmBug";
// Metres: the nest, and the ring of bugs resting about its foot.
constexpr float kHeight = 1.9f;
constexpr float kRadius = 0.5f;
constexpr float kNestMiddle = 0.9f;
constexpr float kBugRing = 1.1f;
/// Nearer the foot than this, a bug's root points nowhere in particular.
constexpr float kAtTheFoot = 1e-3f;
// Metres above a bug's place on the ring from which it looks down for its ground, and how far below it looks. On a
// slope the ring about the foot runs into the ground on one side and stands off it on the other. The first look starts
// just over the nest, so that a roof over the hive is not taken for its ground; where the ring runs deep into a steep
// slope, that look starts inside the ground and finds nothing, and a look from high above finds the slope's face.
constexpr float kLookFromNear = kHeight;
constexpr float kLookFromHigh = 50;
constexpr float kLookBelow = 50;

/// It dies without counting itself out, so that its death leaves its bugs be.
class HiveDamageProcessor final : public IDamageTakerProcessor {
public:
  HiveDamageProcessor() { bloodType = BloodType::NONE; }
  float getDefaultInitHealth() const override { return 100; }
};

/// It numbers no body, so that nothing can be attached to it.
class HiveRigidBodyControl final : public IAnimalRigidBodyControl {
  float sumMasses() const override { return SwarmBugHive::kMass; }
};

void addNest(Object& root, SwarmBugHive& hive) {
  Object& skin = root.addChild("Skin");
  skin.add<MeshRenderer>(modelMesh(kModel));
  Object& nest = root.addChild("Nest", {kUp * kNestMiddle});
  nest.setLayer(Layer::MainBody);
  nest.add<RigidBody>().setKinematic(true);
  nest.add<CapsuleCollider>(kDown * (kNestMiddle - kRadius), kUp * (kHeight - kNestMiddle - kRadius), kRadius);
  const UnitAnatomy anatomy{.mainBody = &nest,
                            .aimPoints = {&nest.addChild("position1")},
                            .midPoint = &nest,
                            .height = kHeight,
                            .radius = kRadius,
                            .skin = &skin};
  equipUnit(hive, anatomy, root.add<HiveDamageProcessor>(), nest.add<HiveRigidBodyControl>());
}

void build(Object& root) {
  auto& hive = root.add<SwarmBugHive>();
  addNest(root, hive);
  for (int i = 0; i < SwarmBugHive::kBugs; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SwarmBugHive::kBugs;
    const Vec3 place{std::sin(angle) * kBugRing, 0, std::cos(angle) * kBugRing};
    Object& bugRoot =
        root.addChild("SwarmBug" + std::to_string(i + 1), {place, fromYaw(angle * 180 / std::numbers::pi_v<float>)});
    auto& bug = bugRoot.add<SwarmBug>();
    buildCreature(bug, kBugCreature);
  }
}

std::optional<RayHit> groundUnder(const Vec3& place) {
  for (const float above : {kLookFromNear, kLookFromHigh}) {
    if (auto ground = raycast({place + kUp * above, kDown}, above + kLookBelow, kGroundLayers)) return ground;
  }
  return std::nullopt;
}

Vec3 outwardOf(const Object& bugRoot, const Object& hive) {
  for (const Vec3& facing : {bugRoot.forward(), hive.forward()}) {
    if (const Vec3 way = normalized(horizontal(facing)); way != Vec3(0)) return way;
  }
  return kForward;
}

/// Bugs come at their own size, so a small hive's ring stays as wide as at size 1 to keep them clear of the nest and of
/// each other. Each stands on the ground under its place; over none, it stays at the foot's height. A bug whose root
/// stands at the foot itself has no way out of its own, and goes out the way it faces.
void placeBeside(Object& bugRoot, const Object& hive) {
  const Vec3 foot = hive.position();
  const Vec3 out = horizontal(bugRoot.position() - foot);
  const float reach = length(out);
  const Vec3 place = reach > kAtTheFoot ? foot + out * (std::max(reach, kBugRing) / reach)
                                        : foot + outwardOf(bugRoot, hive) * kBugRing;
  const std::optional<RayHit> ground = groundUnder(place);
  bugRoot.setPosition(ground ? ground->point : place);
}

}  // namespace

PrefabEntry SwarmBugHive::prefab(PrefabEntry entry) {
  entry.height = kHeight;
  entry.model = std::string(kModel);
  entry.build = build;
  return entry;
}

void SwarmBugHive::extraStartProcessing() {
  for (int i = 0; i < kBugs; ++i) {
    const std::string name = "SwarmBug" + std::to_string(i + 1);
    if (Object* bugRoot = object().findChild(name)) bugs_[i] = bugRoot->get<SwarmBug>();
    if (bugs_[i]) handOver(*bugs_[i]);
  }
}

/// The bug leaves the hive's tree for the hive's own place among the units, stands on the ground there, and takes the
/// hive's team and settings at its own size, with nothing to attach.
void SwarmBugHive::handOver(SwarmBug& bug) {
  Object& bugRoot = bug.object();
  bugRoot.setParent(object().parent());
  bugRoot.setLocalScale(1);
  placeBeside(bugRoot, object());
  bug.belongTo(object());
  bug.setTeam(getTeam());
  bug.turnOffAI();
  if (const Ref<IBattlefield>& battlefield = pathFindingScript->getMainScript()) {
    bug.pathFindingScript->setMainScript(*battlefield);
  }
  bug.rigidBodyControlScript->prefabsManager = {};
  bug.rigidBodyControlScript->init();
  const AnimalPropsOverride& master = getPropsOverride();
  AnimalPropsOverride& props = bug.getPropsOverride();
  props.setAIMode(master.getAIOverride());
  props.setMaxDetectionRange(master.getMaxDetectionRange());
  props.setHPMultiplier(master.getHPMultiplier());
  props.setDamageMultiplier(master.getDamageMultiplier());
  props.setScale(1);
}

/// The battle switches on every unit's mind, its bugs' too; those of a hive that a spawner made wake with it.
void SwarmBugHive::turnOnAIExtra() {
  for (const Ref<SwarmBug>& bug : bugs_) {
    if (bug && bug->isAlive() && !bug->isAIOn()) bug->turnOnAI();
  }
  after(seconds(kLifeInBattle), [this] { kill(); });
}

/// It is deleted while it lives, before any battle: its bugs go with it.
void SwarmBugHive::decreaseAliveCount() {
  for (const Ref<SwarmBug>& bug : bugs_) destroy(bug ? &bug->object() : nullptr);
}

}  // namespace tussle
