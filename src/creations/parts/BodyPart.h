#pragma once

#include "engine/scene/Object.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

struct CreatureDefinition;

/// Flesh that is mounted like a weapon: its bones join the host's, hits on it hurt the host, and it stays on the
/// corpse.
class BodyPart : public MountedPart {
public:
  /// Completes a line of the template table from the creature file custom/NAME. The `drive=` of its first body is that
  /// of the joint to the host.
  template <class Kind>
  static PrefabEntry prefab(PrefabEntry entry) {
    return prefab(std::move(entry), [](Object& root) -> BodyPart& { return root.add<Kind>(); });
  }

  float getDamageMultiplier() const override { return 1; }
  void earlyInit() override;
  void deactivate(bool detach) override;

private:
  static PrefabEntry prefab(PrefabEntry entry, BodyPart& (*addTo)(Object& root));
  void build(const CreatureDefinition& creature);

  /// The host's health bar stays above it.
  Ref<Object> summit_;
};

// These do no more than that, and differ only in their files.
class AttachableHead final : public BodyPart {};
class AttachableTorso final : public BodyPart {};
class AttachableTail final : public BodyPart {};

}  // namespace tussle
