/*
 * Builds a ragdoll soldier from a table of parts and drives it by its joints and by torques on the
 * hips. In each fixed step it may pick the nearest enemy as its goal, then sets the limbs' target
 * angles from the gait's phase, and then balances and steers, or lies limp and gets up again. The
 * table's order ties everything together: a part's index is also that of its body and its joint,
 * and parents come before their children. The terrains that the tests walk on are made here too.
 */
#include "Soldier.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroup.h"

namespace tussle {
namespace {

constexpr JointDrive kSpine{1000, 200}, kHead{10, 0.5f}, kArm{500, 25}, kHand{100, 5}, kLeg{50'000, 1000};
// Parts are told apart by their drives: kFoot selects the friction and kHand the layer, and
// setDrives leaves both alone. Their values must therefore differ from those of the other parts.
constexpr JointDrive kFoot{500, 10}, kAttack{500'000, 200}, kPartial{200, 10}, kLimp{1, 0.5f};
constexpr float kShin = 0.44f;  // m, and the thigh the same
// The share of a cycle that a foot spends on the ground. Below one half, both feet are in the air
// for a moment between steps.
constexpr float kStance = 0.45f;

struct Part {
  int parent;
  JointDrive drive;
  Vec3 size;  ///< A box's; or a capsule's radius and height, when z is 0.
  Vec3 center;
  float pivotHeight;
  float mass;
};

enum { kHips, kChest, kSkull, kLeftArm, kLeftLeg = 6, kPartsPerSide = 6 };

const std::vector<Part> kParts = [] {
  std::vector<Part> parts{{-1, {}, {0.32f, 0.26f, 0.22f}, {0, 1.06f, 0}, 1.06f, 2},
                          {kHips, kSpine, {0.38f, 0.36f, 0.24f}, {0, 1.38f, 0}, 1.19f, 2},
                          {kChest, kHead, {0.12f, 0, 0}, {0, 1.71f, 0}, 1.58f, 0.5f}};
  // Left side first, each as upper arm, forearm, hand, thigh, shin and foot. The arms thus start
  // at 3 and 9 and the legs at 6 and 12, as the enum expects.
  for (const float x : {-1.0f, 1.0f}) {
    const int arm = static_cast<int>(parts.size());
    parts.insert(parts.end(), {{kChest, kArm, {0.055f, 0.31f, 0}, {x * 0.26f, 1.36f, 0}, 1.51f, 0.35f},
                               {arm, kArm, {0.05f, 0.28f, 0}, {x * 0.26f, 1.07f, 0}, 1.21f, 0.3f},
                               {arm + 1, kHand, {0.06f, 0, 0}, {x * 0.26f, 0.87f, 0}, 0.93f, 0.2f},
                               {kHips, kLeg, {0.08f, 0.46f, 0}, {x * 0.12f, 0.74f, 0}, 0.96f, 0.75f},
                               {arm + 3, kLeg, {0.06f, 0.42f, 0}, {x * 0.12f, 0.3f, 0}, 0.52f, 0.6f},
                               {arm + 4, kFoot, {0.12f, 0.08f, 0.28f}, {x * 0.12f, 0.04f, 0.03f}, 0.08f, 0.55f}});
  }
  return parts;
}();

Collider& addShape(Object& object, const Part& part, const Vec3& center, float growth) {
  if (part.size.z > 0) return object.add<BoxCollider>(part.size * growth, center);
  return object.add<CapsuleCollider>(part.size.x * growth, part.size.y * growth, kUp, center);
}

// A force that brings rate to wanted, limited to 5 * force either way: from 0 towards 8 with force
// 20 it is 100, not 160.
float towards(float rate, float wanted, float force) {
  return std::clamp(wanted - rate, -5.0f, 5.0f) * force;
}

}  // namespace

Object& addTerrain(Scene& scene, GroundKind terrain, float hills) {
  constexpr int kSide = 129;
  std::vector<float> heights;
  for (int i = 0; i < kSide * kSide; ++i)
    heights.push_back(hills / 2 * (std::cos((i % kSide - 64) * 0.3f) * std::cos((i / kSide - 64) * 0.3f) - 1));
  const auto field = std::make_shared<HeightField>(kSide, kSide, 2.0f, heights);

  Object& ground = scene.createObject("ground");
  ground.setLayer(Layer::Ground);
  if (terrain == GroundKind::Box) ground.add<BoxCollider>(Vec3(256, 10, 256), Vec3(0, -5, 0));
  if (terrain == GroundKind::HeightField) ground.add<HeightFieldCollider>(field);
  if (terrain == GroundKind::Mesh) {
    // Triangles share no corners here, so the mesh has a seam along each edge, which feet must
    // cross without tripping.
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;
    for (const Triangle& triangle : field->triangles()) corners.insert(corners.end(), triangle.begin(), triangle.end());
    while (indices.size() < corners.size()) indices.push_back(indices.size());
    ground.add<MeshCollider>(std::make_shared<TriangleMesh>(corners, indices));
  }
  ground.get<Collider>().setFriction(1);
  return ground;
}

Soldier& Soldier::create(Scene& scene, const Pose& pose, float phase) {
  Object& root = scene.createObject("soldier", pose);
  // Kept inactive until all parts and joints exist, so that none of them starts alone.
  root.setActive(false);
  root.add<CollisionGroup>();
  Soldier& soldier = root.addChild("hips", {kParts[kHips].center}).add<Soldier>();
  soldier.phase_ = phase;
  // Spreads the soldiers' searches over the 0.2 s between two of them; a phase of 0.5 starts at
  // 0.1.
  soldier.nextSearch_ = phase * 0.2f;
  for (std::size_t i = 0; i < kParts.size(); ++i) soldier.addPart(soldier.object(), i);
  root.setActive(true);
  return soldier;
}

void Soldier::addPart(Object& root, std::size_t index) {
  const Part& part = kParts[index];
  RigidBody* parent = part.parent < 0 ? nullptr : bodies[part.parent];
  const Vec3 pivot(part.center.x, part.pivotHeight, 0);
  const auto pivotOf = [](const Part& other) { return Vec3(other.center.x, other.pivotHeight, 0); };
  // A limb's origin is its pivot, so that its joint turns about it. The shin's pivot at 0.52 under
  // the thigh's at 0.96 gives an offset of -0.44.
  Object& limb = parent ? parent->object().addChild("limb", {pivot - pivotOf(kParts[part.parent])}) : root;
  limb.setLayer(parent ? Layer::Body : Layer::MainBody);
  addShape(limb, part, part.center - pivot, 1).setFriction(part.drive == kFoot ? 0.5f : 0.6f);

  RigidBody& body = *bodies.emplace_back(&limb.add<RigidBody>(part.mass));
  body.setMaxAngularVelocity(index == kHips ? 25 : 50);
  parent ? body.inheritInertiaFloor(*parent) : body.setInertiaFloor(2);
  joints.push_back(parent ? &limb.add<ConfigurableJoint>(parent) : nullptr);
  if (parent) joints.back()->setDrive(part.drive);

  Object& zone = limb.addChild("zone");
  zone.setLayer(part.drive == kHand ? Layer::Striker : Layer::Flesh);
  addShape(zone, part, part.center - pivot, 1.15f).setTrigger(true);
  // True for index 11, the right hand, which alone gets the sword.
  if (index + 1 != kLeftLeg + kPartsPerSide) return;
  Object& sword = limb.addChild("sword");
  sword.setLayer(Layer::Striker);
  sword.add<CapsuleCollider>(Vec3(0), Vec3(0, 0, 0.7f), 0.05f).setTrigger(true);
}

void Soldier::die() {
  setDrives(&kLimp);
  for (RigidBody* body : bodies) body->useCorpseInertia();
  for (const int spine : {kHips, kChest}) bodies[spine]->setAngularDrag(50);
  setEnabled(false);
}

void Soldier::fixedUpdate() {
  if (enemies && now() > nextSearch_) seekEnemy();
  animate();
  if (isUpright(0.3f)) {
    moveAndBalance();
  } else if (!std::exchange(down_, true)) {
    ++falls;
    setDrives(&kLimp);
    getUpTime_ = now() + 1.75f;
  }
  if (down_ && now() > getUpTime_) getUp();
}

void Soldier::seekEnemy() {
  nextSearch_ += 0.2f;
  float nearest = 1e9f;
  for (const Soldier* enemy : *enemies) {
    if (const float apart = distance(enemy->position(), position()); apart < nearest) {
      nearest = apart;
      goal = enemy->position();
    }
  }
  // Between 1.5 and 2.5 a moving soldier keeps its gait, so it does not flicker between walking
  // and running at one distance.
  if (nearest < 1.5f) gait = Gait::Walk;
  if (nearest > 2.5f || gait == Gait::Stand) gait = Gait::Run;
  swinging = nearest < 2.5f;
}

/// The stance foot moves backwards at the speed of the gait; the legs follow by two-link inverse kinematics.
void Soldier::animate() {
  const float step = deltaTime();
  const float cycle = gait == Gait::Run ? 0.4f : 0.8f;
  effort_ = moveTowards(effort_, gait == Gait::Stand ? 0 : 1, step * 2);
  // A foot covers the stride in cycle * kStance seconds, so this length gives the wanted speed:
  // running, 4.2 * 0.4 * 0.45 = 0.756 m.
  if (gait != Gait::Stand) stride_ = moveTowards(stride_, (gait == Gait::Run ? 4.2f : 1.5f) * cycle * kStance, step);
  phase_ += step / cycle;
  const auto bend = [&](int part, float radians) {
    // A drive goes to the inverse of its target, hence the minus. Positive radians swing a hanging
    // limb backwards.
    joints[part]->setTargetRotation(Quat(std::cos(radians / 2), -std::sin(radians / 2), 0, 0));
  };
  for (int side = 0; side < 2; ++side) {
    const float time = std::fmod(phase_ + 0.5f * side, 1.0f);
    const float swing = kPi * (time - kStance) / (1 - kStance);
    const float ahead = (time < kStance ? 0.5f - time / kStance : -0.5f * std::cos(swing)) * stride_ * effort_;
    const float lift = time < kStance ? 0 : 0.15f * std::sin(swing);
    const float below = 2 * kShin * (0.96f - (0.1f + lift) * effort_);
    const float lean = std::atan2(ahead, below);
    // Thigh and shin are equally long, so each leans by this angle from the line between hip and
    // ankle. Standing, acos(0.96) is about 0.28: the thigh turns by -0.28, the knee by 0.57 and
    // the foot by -0.28, which sum to 0 and keep the sole level. The cap stops the knee from
    // straightening fully.
    const float fold = std::acos(std::min(std::hypot(ahead, below) / (2 * kShin), 0.995f));
    const int leg = kLeftLeg + side * kPartsPerSide;
    bend(leg, -lean - fold);
    bend(leg + 1, 2 * fold);
    bend(leg + 2, lean - fold);

    const int arm = kLeftArm + side * kPartsPerSide;
    bend(arm, swinging && side ? -1.4f + 1.1f * std::sin(now() * 9 + phase_)
                               : effort_ * 0.5f * std::cos(2 * kPi * time) - 0.2f);
    bend(arm + 1, -1);
    if (!enemies) continue;
    for (const int part : {int{kChest}, arm, arm + 1}) joints[part]->setDrive(kAttack);
  }
}

void Soldier::moveAndBalance() {
  balance(60, 10);
  if (gait == Gait::Stand) return;
  const Vec3 toGoal = object().toLocalPoint(goal);
  hips().addRelativeTorque(kUp * towards(hips().angularVelocity().y, std::atan2(toGoal.x, toGoal.z) * 5, 20));
  if (gait != Gait::Run) return;
  if (length(hips().velocity()) < 4) hips().addForce(horizontal(object().forward()) * 15.0f);
  hips().addRelativeForce(kRight * (dot(hips().velocity(), object().right()) > 0 ? -50.0f : 50.0f));
}

void Soldier::getUp() {
  // Runs in each step until the soldier has spent at least half a second rising and is nearly
  // upright; then the normal drives return.
  down_ = !isUpright(0.2f) || now() < getUpTime_ + 0.5f;
  setDrives(down_ ? &kPartial : nullptr);
  balance(100, 5);
  bodies[kSkull]->addForce(kUp * 30.0f);
}

void Soldier::setDrives(const JointDrive* all) {
  // Starts at 1 because the hips have no joint.
  for (std::size_t i = 1; i < kParts.size(); ++i) {
    const JointDrive& normal = kParts[i].drive;
    joints[i]->setDrive(all && normal != kFoot && normal != kHand ? *all : normal);
  }
}

void Soldier::balance(float force, float speed) {
  const Vec3 spin = object().toLocalDirection(hips().angularVelocity());
  // A raised front asks for a turn about +x, which lowers it, and a raised right side for one
  // about -z. The turn about y is left to the steering.
  hips().addRelativeTorque(
      {towards(spin.x, object().forward().y * speed, force), 0, towards(spin.z, -object().right().y * speed, force)});
}

bool Soldier::isUpright(float tolerance) const {
  // Upside down, both axes may be level too, so up must be checked as well.
  return object().up().y > 0 && std::max(std::abs(object().right().y), std::abs(object().forward().y)) < tolerance;
}

Melee::Melee(Scene& scene, int soldiers) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(soldiers)));
  for (int i = 0; i < soldiers; ++i) {
    const int team = i % 2;
    const float x = (i / 2 % columns - columns / 2) * 1.3f + gameRandom().range(0.0f, 0.2f);
    const float z = (3 + i / 2 / columns * 1.3f) * (team ? 1 : -1);
    Soldier& soldier = Soldier::create(scene, {{x, 0, z}, fromYaw(team * 180.0f)}, gameRandom().range(0.0f, 1.0f));
    // Points into this Melee, so it must stay where it is while the soldiers fight; enemies added
    // later are seen too.
    soldier.enemies = &teams[1 - team];
    teams[team].push_back(&soldier);
  }
}

}  // namespace tussle
