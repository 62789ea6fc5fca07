#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"
#include "units/framework/holds/Grip.h"

namespace tussle {
namespace {

constexpr float kLinkLength = 0.4f;
constexpr float kStep = Clock::kDefaultFixedStep;

/// A limb of light links that hangs from a post, which swings it about as a running host would.
class LightLimb : public testing::Test {
protected:
  void build(std::initializer_list<float> masses) {
    Object& root = scene.createObject("limb");
    root.add<CollisionGroup>();
    post = root.addChild("post", {{0, 3, 0}}).add<RigidBody>(100);
    post->setKinematic(true);
    RigidBody* parent = post.get();
    for (const float mass : masses) {
      Object& link = scene.createObject("link", {parent->object().position() + kDown * kLinkLength});
      link.setParent(&root);
      link.add<CapsuleCollider>(0.05f, kLinkLength);
      RigidBody& body = link.add<RigidBody>(mass);
      auto& joint = link.add<ConfigurableJoint>(parent);
      joint.setAnchor({0, kLinkLength / 2, 0});
      joint.setDrive({.spring = 50 * mass, .damper = mass, .maximumForce = 1e8f});
      links.emplace_back(body);
      parent = &body;
    }
  }

  /// The widest gap of any joint while the post sways for `seconds`.
  float widestGapWhileSwaying(float seconds) {
    float widest = 0;
    for (float time = 0; time < seconds; time += kStep) {
      post->object().setPosition({std::sin(time * 9) * 0.6f, 3, 0});
      scene.runFor(kStep);
      widest = std::max(widest, widestJointGap().width);
    }
    return widest;
  }

  /// A beast's jaw, of a unit of its own, locked on the tip and hanging by a stiff drive from a neck that the test
  /// leads.
  struct Jaw {
    Ref<RigidBody> neck;
    Ref<ConfigurableJoint> lock;
    Vec3 tip;
  };
  Jaw biteTip() {
    Object& beast = scene.createObject("beast");
    beast.add<CollisionGroup>();
    const Vec3 tip = links.back()->object().position();
    const Ref<RigidBody> neck = beast.addChild("neck", {tip + kRight * 0.5f}).add<RigidBody>(400);
    neck->setKinematic(true);
    Object& head = beast.addChild("head", {tip + kDown * (kLinkLength / 2)});
    head.add<SphereCollider>(0.1f);
    const Ref<RigidBody> jaw = head.add<RigidBody>(9.3f);
    head.add<ConfigurableJoint>(neck.get()).setDrive({.spring = 1e5f, .damper = 5e3f, .maximumForce = 1e8f});
    scene.runFor(0.5f);

    auto& lock = links.back()->object().add<ConfigurableJoint>(jaw.get());
    lock.setMotion(JointMotion::Locked);
    RigidBodyBittenScript::of(*jaw).addMass(1.46f);
    RigidBodyBittenScript::of(*links.back()).addMass(9.3f);
    return {neck, lock, tip};
  }

  struct Gaps {
    float limb = 0;
    float lock = 0;
  };
  /// The widest that the limb's joints and the jaw's lock open over 2 s while the neck follows `path` from where it
  /// held the tip.
  Gaps heave(const Jaw& jaw, const std::function<Vec3(float)>& path) {
    Gaps widest;
    for (float time = 0; time < 2; time += kStep) {
      jaw.neck->object().setPosition(jaw.tip + path(time));
      scene.runFor(kStep);
      for (const auto& link : links) widest.limb = std::max(widest.limb, link->object().get<ConfigurableJoint>().gap());
      widest.lock = std::max(widest.lock, jaw.lock->gap());
    }
    return widest;
  }

  Scene scene;
  Ref<RigidBody> post;
  std::vector<Ref<RigidBody>> links;
};

TEST_F(LightLimb, KeepsItsJointsShutWhileItsTipCarriesAHeavyLoan) {
  build({1.2f, 0.38f, 0.25f});
  scene.runFor(0.5f);
  RigidBodyBittenScript::of(*links.back()).addMass(50);
  EXPECT_LT(widestGapWhileSwaying(2), 0.05f);

  EXPECT_FLOAT_EQ(links.back()->mass(), 50);
  EXPECT_FLOAT_EQ(RigidBodyBittenScript::ownMassOf(*links[1]), 0.38f);
  RigidBodyBittenScript::of(*links.back()).removeMass(50);
  for (std::size_t i = 0; i < links.size(); ++i) {
    EXPECT_FLOAT_EQ(links[i]->mass(), std::data({1.2f, 0.38f, 0.25f})[i]) << "paid back in full: " << i;
  }
}

TEST_F(LightLimb, ThatAsksForItIsSteadiedByAMuchLighterLoan) {
  // An arm of a few kilograms whose fist is bitten by a beast nineteen times as heavy as its forearm.
  build({4, 3, 4});
  for (const auto& link : links) RigidBodyBittenScript::of(*link).steadyParentBeyond(4);
  scene.runFor(0.5f);
  RigidBodyBittenScript::of(*links.back()).addMass(56);
  EXPECT_LT(widestGapWhileSwaying(2), 0.05f);
  EXPECT_FLOAT_EQ(links[1]->mass(), 56);
}

/// How a tip is made heavier, and what it then weighs with the link it hangs from: a held mass weighs, and the
/// steadying of a tip pinned to what nothing moves does not.
struct TipLoan {
  void (RigidBodyBittenScript::*lend)(float);
  float weight;  // kg
};

class LightLimbTip : public LightLimb, public testing::WithParamInterface<TipLoan> {};

TEST_P(LightLimbTip, SteadiesItsLightLinksWithMassThatAddsNoWeight) {
  build({0.4f, 0.4f});
  (RigidBodyBittenScript::of(*links.back()).*GetParam().lend)(30);
  scene.runFor(1);
  EXPECT_FLOAT_EQ(links.back()->mass(), 30);
  EXPECT_FLOAT_EQ(links.front()->mass(), 30) << "the light link between post and tip is steadied";
  const auto& topJoint = links.front()->object().get<ConfigurableJoint>();
  EXPECT_NEAR(length(topJoint.currentForce()), GetParam().weight * kGravity, kGravity);
}

INSTANTIATE_TEST_SUITE_P(HeldOrPinned, LightLimbTip,
                         testing::Values(TipLoan{&RigidBodyBittenScript::addMass, 30 + 0.4f},
                                         TipLoan{&RigidBodyBittenScript::addSteadying, 0.4f + 0.4f}));

/// A beast's jaw locked on the third of a tail's light links: the bite lends that link the head's weight, and the
/// beast's neck, which the jaw hangs from, heaves the whole tail about with kilonewtons, faster than its drives follow.
/// The tail's joints open, and shutting them by themselves drew the tip out of the jaw, 0.1 m.
TEST_F(LightLimb, KeepsItsJointsShutAndStaysInTheJawWhileABeastHeavesAtItsTip) {
  build({23.4f, 1.46f, 1.46f, 1.46f});
  const Jaw jaw = biteTip();
  const Gaps widest = heave(
      jaw, [](float time) { return Vec3(0.5f + std::sin(time * 15) * 0.4f, 0.3f * (1 - std::cos(time * 11)), 0); });
  EXPECT_LT(widest.limb, 0.05f);
  EXPECT_LT(widest.lock, 0.05f) << "drawn out of the jaw";
  EXPECT_FLOAT_EQ(links[1]->mass(), 9.3f) << "the light links above the bitten one are steadied";
}

/// The loan between a mounted part and its host stays while the two stay joined, and follows their masses down when
/// a corpse's bodies lose weight.
TEST_F(LightLimb, ALoanFollowsOwnMassesAndOutlivesItsKeeper) {
  build({4, 4});
  auto loan = std::make_unique<MassLoan>();
  loan->lend(*links[0], *links[1], RigidBodyBittenScript::kWorstMountRatio);
  RigidBodyBittenScript::setOwnMass(*links[1], 0.1f);
  EXPECT_FLOAT_EQ(links[1]->mass(), 2);
  RigidBodyBittenScript::setOwnMass(*links[0], 1);
  EXPECT_FLOAT_EQ(links[1]->mass(), 0.5f) << "the corpse's lighter body follows its partner down";
  loan.reset();
  EXPECT_FLOAT_EQ(links[1]->mass(), 0.5f);
  EXPECT_LT(widestGapWhileSwaying(2), 0.05f);

  MassLoan again;
  again.lend(*links[0], *links[1], RigidBodyBittenScript::kWorstMountRatio);
  again.payBack();
  again.payBack();
  EXPECT_FLOAT_EQ(links[1]->mass(), 0.5f) << "a loan paid back leaves the other one in place";
}

/// A heavy part mounted on a forearm that hangs from a light upper arm and shoulder: each is steadied as soon as the
/// load below grows four times heavier than it, and alike under a hold of the same weight.
TEST_F(LightLimb, AHeavyMountedPartKeepsTheLightArmAboveItShut) {
  build({0.4f, 1.2f, 0.5f, 30, 20, 12.5f});
  MassLoan mount;
  mount.lend(*links[2], *links[3], RigidBodyBittenScript::kWorstMountRatio);
  scene.runFor(0.5f);
  EXPECT_LT(widestGapWhileSwaying(3), 0.05f);
  EXPECT_FLOAT_EQ(links[1]->mass(), 15) << "the upper arm is as heavy as the forearm carrying the part";
  EXPECT_FLOAT_EQ(links[0]->mass(), 15) << "and so is the shoulder above it";

  mount.payBack();
  EXPECT_FLOAT_EQ(links[0]->mass(), 0.4f);
  MassLoan hold;
  hold.lend(*links[2], *links[3], RigidBodyBittenScript::kWorstRatio);
  EXPECT_FLOAT_EQ(links[1]->mass(), 15) << "a hold of the same weight steadies them alike";
}

}  // namespace
}  // namespace tussle
