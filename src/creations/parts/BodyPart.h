#pragma once

#include "weapons/mounted/MountedPart.h"

namespace tussle {

struct CreatureDefinition;

/// Flesh that is mounted like a weapon: its bones join the host's, hits on it hurt the host, and it stays on the
/// corpse. A head, a torso and a tail do no more than that, and differ only in their files of assets/creatures.
class BodyPart : public MountedPart {
public:
  /// Completes a line of the template table from the creature file custom/NAME. The `drive=` of its first body is that
  /// of the joint to the host.
  static PrefabEntry prefab(PrefabEntry entry);

  float getDamageMultiplier() const override { return 1; }
  void earlyInit() override;
  void deactivate(bool detach) override;

private:
  void build(const CreatureDefinition& creature);

  /// The host's health bar stays above it.
  Ref<Object> summit_;
};

}  // namespace tussle
