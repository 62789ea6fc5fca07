#pragma once

#include "creations/parts/BodyPart.h"
#include "weapons/common/CarriedFlight.h"

namespace tussle {

class Animator;

/// A pair of wings that lifts the whole unit to a cruising height, flies it to where its own legs would take it, and
/// lands it near there. Its file numbers three bodies a side under an unnumbered base, which is welded to the host and
/// carries every flight force, and has a wings animator with "Flap" and "Idle".
class AttachableWings final : public BodyPart {
public:
  static constexpr PartLife kLife{.maximumForce = 1e9, .deadMass = 0.5f, .welded = true};

  /// Its joints' drive while they flap, as a multiple of that of its file.
  struct Values {
    float flapSpring = 1;
    float flapDamper = 1;
  };

  using State = CarriedFlight::State;

  explicit AttachableWings(const Values& values) : values_(values) {}

  State state() const { return flight_.state(); }

private:
  void link(const Rig& rig) override;
  void earlyInit() override;
  void activateExtra() override;
  void process() override;
  void deactivate(bool detach) override;

  void flap(bool flaps);

  Values values_;
  Ref<RigidBody> base_;
  Ref<Animator> wingsAnimator_;
  CarriedFlight flight_;
  /// The state played last.
  std::string_view wingAnimation_;
};

}  // namespace tussle
