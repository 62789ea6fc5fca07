#pragma once

#include "units/framework/families/Dinosaur.h"
#include "units/framework/holds/ClawHook.h"
#include "weapons/common/Breath.h"

namespace tussle {

/// A horned hound of fire. It chases and bites; once close, whenever it stands steady, it crouches and leaps at an
/// enemy straight ahead, or crouches and breathes fire at one in front. What it holds in its jaws it twists from side
/// to side. Its neck and head stay stiff for as long as it fights.
class Hellhound final : public Dinosaur {
public:
  enum class Fight { Enter = 1, Chase, Bite, Crouch, Leap, WindUp, Breathe, Hold = 1000 };

  Hellhound();

  void link(Rig& rig) override;

private:
  void processFightState() override;
  void calmDown() override;

  void bite();
  void crouchForLeap();
  void leap();
  void breathe(float windUp);
  void hold();
  void crouch(std::string_view head, float crossPhade);
  void pullHead();
  /// Degrees between the back's forward axis and the target.
  float bearingOfTarget() const;

  Ref<ClawHook> jawBite_;
  Ref<Breath> flames_;
  Ref<Object> headPullPos_;
  DriveProfile attackDrives_;
  bool isStiff_ = false;
  Cooldown nextLeap_;
  Cooldown nextBreath_;
};

}  // namespace tussle
