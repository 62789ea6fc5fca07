#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace tussle {

class Animator;

/// On a gate's trigger: the gate is open while anything is in it.
class LiftableGate final : public Component, public ContactListener {
public:
  /// With the states "Open" and "Close".
  Ref<Animator> gateAnimator;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

private:
  int count_ = 0;
};

// Each makes a plain block into one that does something.
void equipFlag(Object& root);
void equipSpawner(Object& root);
/// Opens only for those that come from its front.
void equipOneWayGate(Object& root);
void equipTwoWayGate(Object& root);

}  // namespace tussle
