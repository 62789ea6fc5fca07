#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

// A stand-in for a human unit, for the physics tests and benchmarks: 15 bodies and 16 triggers, moved only by its
// joints, its feet and the balancing and driving forces of the real ones.
namespace tussle {

enum class GroundKind { Box, HeightField, Mesh };

/// Ground around the origin, 256 m across, whose waves are `hills` metres high.
Object& addTerrain(Scene& scene, GroundKind terrain, float hills = 0);

class Soldier final : public Component, public ContactListener {
public:
  enum class Gait { Stand, Walk, Run };

  /// `phase` is where in its stride it starts, in 0..1.
  static Soldier& create(Scene& scene, const Pose& pose, float phase = 0);

  Gait gait = Gait::Stand;
  Vec3 goal;
  bool swinging = false;
  /// Looks for the nearest of these five times a second, and goes for it.
  const std::vector<Soldier*>* enemies = nullptr;

  int falls = 0;
  int triggerEntries = 0;
  std::vector<RigidBody*> bodies;
  std::vector<ConfigurableJoint*> joints;  ///< By body; the hips have none.

  RigidBody& hips() const { return *bodies.front(); }
  void die();

private:
  void fixedUpdate() override;
  void onTriggerEnter(Collider&) override { ++triggerEntries; }

  void addPart(Object& root, std::size_t index);
  void seekEnemy();
  void animate();
  void moveAndBalance();
  void getUp();
  void setDrives(const JointDrive* all);
  void balance(float force, float speed);
  bool isUpright(float tolerance) const;

  float phase_ = 0;
  float effort_ = 0;
  float stride_ = 0;
  float nextSearch_ = 0;
  float getUpTime_ = 0;
  bool down_ = false;
};

/// Two armies that run at each other and fight for ever.
class Melee {
public:
  Melee(Scene& scene, int soldiers);

  std::vector<Soldier*> teams[2];
};

}  // namespace tussle
