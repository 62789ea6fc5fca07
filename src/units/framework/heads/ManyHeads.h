#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {

class AnimalStats;
class Animator;
class ClawHook;
class ConfigurableJoint;
class EnemySearcher;
class JointStrengthControl;
class RagdollAnimal;
class Rig;
class RigidBody;
struct DriveProfile;

/// Where one head of a beast of many heads is in its creature.
struct HeadLayout {
  /// The bodies from the root of its neck to its jaw: their joints, hit zones, hooks and aim points are the head's.
  std::span<const std::string_view> bodies;
  /// The body that it bites with, which its bar floats above and its searcher looks from.
  std::string_view head;
  std::string_view animator;
  std::string_view jaw;
  /// Its share of the unit's default health. 0 makes the unit's own health this head's, and its death the body's.
  float healthShare = 0;
};

/// The heads of a beast of many heads. Each has its own health, searcher, jaw, health bar, animator and neck; a dead
/// head goes limp, and its hit zones, jaw and aim points leave the unit. The unit lives until its last head is dead.
///
/// A head without a health of its own is the unit's: when that runs out the body goes limp with it, and the living
/// heads fight on from the corpse. A unit whose every head has its own health has a body that outlives them all.
class ManyHeads final : public Component {
public:
  struct Head {
    Ref<IDamageTakerProcessor> health;
    Ref<EnemySearcher> searcher;
    Ref<ClawHook> jaw;
    Ref<Animator> animator;
    Ref<RigidBody> body;
    std::vector<Ref<ConfigurableJoint>> joints;
    std::vector<Ref<Object>> aimPoints;
    /// Its hit zones and hooks.
    std::vector<Ref<Object>> parts;
    Ref<AnimalStats> bar;
    /// Whether its health is the unit's own.
    bool isUnits = false;
    bool isAlive = true;
  };

  /// On a unit's template, in `link`, after its rig is built: in the order in which the unit handles them.
  static ManyHeads& addTo(RagdollAnimal& unit, const Rig& rig, std::span<const HeadLayout> layouts);

  explicit ManyHeads(RagdollAnimal& unit) : unit_(unit) {}

  Head& head(int index) { return heads_[index]; }
  const Head& head(int index) const { return heads_[index]; }
  int count() const { return static_cast<int>(heads_.size()); }

  /// For the unit's `isAlive`: while any head lives, or a body that outlives them has health.
  bool isAnyAlive() const;
  /// For the unit's `kill`: every head dies, in order.
  void killAll();
  /// For the unit's `processExplosionOrVenomDamageExtra`: a blast, a flame or venom that has hurt the unit's own health
  /// reaches every other head as well.
  void spreadAreaDamage(float damage, const Ref<IAnimal>& attacker);
  /// For a landing: each head loses this share of its default health, and then the unit's own health does.
  void takeFall(float shareOfHealth);
  /// For the unit's `onOwnHealthLost`: the body and its head go limp, and their hit zones, hooks, aim points and
  /// animators go. The living heads go on.
  void bodyDied();

  /// A profile of the creature on this head's joints only, and their normal rows back. Nothing for a dead head.
  void apply(const Head& head, const DriveProfile& profile) const;
  void restore(const Head& head) const;

private:
  friend class HeadHealth;

  void addOwnLife(Head& head, const HeadLayout& layout, const Rig& rig);
  void sortParts(const Rig& rig, std::span<const HeadLayout> layouts);
  void headDied(const IDamageTakerProcessor& health);
  void bury(Head& head);
  /// Takes these aim points off the unit.
  void forget(std::span<const Ref<Object>> aimPoints) const;
  /// Brings its bones to rest, and destroys it when they are.
  void retire(const Ref<Animator>& animator);

  Ref<RagdollAnimal> unit_;
  Ref<JointStrengthControl> strength_;
  std::vector<Head> heads_;
  /// What is no head's: it dies with the unit's own health.
  std::vector<Ref<Object>> bodyParts_;
  std::vector<Ref<Object>> bodyAimPoints_;
  std::vector<Ref<Animator>> bodyAnimators_;
  std::vector<Ref<ConfigurableJoint>> bodyJoints_;
};

}  // namespace tussle
