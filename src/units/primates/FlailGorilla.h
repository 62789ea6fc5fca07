#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

class HelmetFlailGorilla;
class FlailGorillaFlail;

/// A helmeted gorilla with a flail. It runs at its enemy and, close by, plants its feet and spins about itself, so that
/// the flail's head swings round on its chain; it drops helmet and flail when it dies.
class FlailGorilla final : public Primates {
public:
  enum class Fight { Enter = 1, CloseIn, Swing };

  FlailGorilla();

  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void closeIn();
  void swing();
  void calmDown() override;
  void onDeath() override;
  /// The flail weighs and the body drags as while it swings, or as it is carried.
  void wieldFlail(bool isSwinging);

  Ref<RigidBody> flailHead_;
  Ref<HelmetFlailGorilla> helmet_;
  Ref<FlailGorillaFlail> flail_;
};

}  // namespace tussle
