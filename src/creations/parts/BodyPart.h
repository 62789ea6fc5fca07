#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Object.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

struct CreatureDefinition;
struct PartDefinition;
class Rig;

/// What sets one kind of part apart in its life: how strong its joints are, and what its bodies weigh once limp.
struct PartLife {
  /// Newtons or newton-metres: of every joint's drive, living or dead.
  float maximumForce = 1e8;
  /// What each of its numbered bodies weighs once limp, whatever the scale; without one it keeps a twentieth.
  std::optional<float> deadMass;
  /// Its hooks and strikers grow stronger with the attachment's damage multiplier.
  bool takesMultiplier = false;
  /// Its first body is welded to the host's rather than jointed.
  bool welded = false;
};

/// Flesh that is mounted like a weapon: its bones join the host's, hits on it hurt the host, and it stays on the
/// corpse.
class BodyPart : public MountedPart {
public:
  static constexpr PartLife kLife{};

  /// Completes a line of the template table from the creature file custom/NAME. The `drive=` of its first body is that
  /// of the joint to the host. `Kind::kLife` tells its life.
  template <class Kind, class... Values>
  static PrefabEntry prefab(PrefabEntry entry, const Values&... values) {
    return prefab(std::move(entry), Kind::kLife,
                  [values...](Object& root) -> BodyPart& { return root.add<Kind>(values...); });
  }

  /// The passive parts' own strength does not change; the others' does.
  float getDamageMultiplier() const override { return takesMultiplier_ ? damageMultiplier : 1; }
  void earlyInit() override;
  void deactivate(bool detach) override;

protected:
  /// Those of its file, in its order.
  std::vector<Ref<ClawHook>> hooks;

  /// Remembers the drives that its joints have at the start of the battle.
  void activateExtra() override;
  /// Every joint of its numbered bodies takes `drive`, or without one its drive of the start of the battle.
  void driveJoints(const std::optional<JointDrive>& drive);
  /// Each joint takes its drive of the start of the battle, its spring and damper times these.
  void stiffenJoints(float springFactor, float damperFactor);

  /// Called once the rig is built, for a part to fetch its own bodies and markers.
  virtual void link(const Rig& /*rig*/) {}

private:
  static PrefabEntry prefab(PrefabEntry entry, const PartLife& life, std::function<BodyPart&(Object& root)> addTo);
  void build(const CreatureDefinition& creature, const PartLife& life);
  /// Its hit zones, strikers and hooks stay off until the battle.
  void armPart(Object& part, const PartDefinition& definition);

  /// The host's health bar stays above it.
  Ref<Object> summit_;
  std::vector<JointDrive> startDrives_;
  bool takesMultiplier_ = false;
};

// These do no more than that, and differ only in their files.
class AttachableHead final : public BodyPart {};
class AttachableTorso final : public BodyPart {};
class AttachableTail final : public BodyPart {};

}  // namespace tussle
