#pragma once

#include <string_view>

#include "content/sounds/Sounds.h"
#include "units/framework/families/Theropod.h"

namespace tussle {

/// A fast hunter without working arms that lunges to bite. Light prey in its jaws is shaken or slammed on the ground
/// again and again, heavier prey is slammed once with all its weight, and heavy prey is twisted.
class Carnotaurus final : public Theropod {
public:
  enum class Fight { Enter = 1, Approach, SlamSeries, HeavySlam, Twist };

  /// One rise and fall of the head with the prey.
  struct Slam {
    /// Of the head as it rises.
    std::string_view raise;
    /// Newtons on the head, besides ten for each kilogram of prey.
    float lift = 0;
    float blow = 0;
    /// Dealt at the end of the fall.
    float damage = 0;
  };

  Carnotaurus();
  void link(Rig& rig) override;

private:
  void fight(int move) override;
  void beforeMove() override;
  void calmDown() override;

  void approach();
  void chooseHold();
  void slamSeries();
  void heavySlam();
  void twist();

  /// The raise and the fall, and true in the step in which the fall ends.
  bool slam(const Slam& slam);
  void startFall();
  void processSlamSound();
  bool isHeadDone(std::string_view state) const;
  void pushHead(float force);
  /// A corpse still in the jaws weighs little, so that it swings.
  void lightenHeldCorpse();
  bool isPreyHeld() const;

  Ref<Object> headRefPos;
  Ref<Object> headPullPos;
  Sound slamSound = sound("hit_ground");

  int numberOfSlams = 0;
  float twistForce = 0;
  /// Steps since the falling head stopped, and where it was in the last step.
  int slowedCount = 0;
  float lastHeadHeight = 0;
  DriveProfile attackDrives_;
};

}  // namespace tussle
