#pragma once

#include "units/framework/families/GenericAnimal.h"

namespace tussle {

class DamnedOgreClub;

/// The club-wielding ogre. From afar it hurls its club, which bursts where it lands; close by it clubs down from
/// overhead or sweeps sideways, and every blow of the club bursts too.
class DamnedOgre final : public GenericAnimal {
public:
  enum class Fight { Enter = 1, Approach, Engage, Overhead, Sweep, Throw };

  DamnedOgre();
  void link(Rig& rig) override;

private:
  void start() override;
  void processFightState() override;

  void engage();
  void overheadStrike();
  void sweepingStrike();
  void throwClub();

  /// The stiff arms and chest of a blow, and the pose of the move on the legs and the arms.
  void holdMove(std::string_view legs, std::string_view arms);

  Ref<DamnedOgreClub> club;
  Ref<RigidBody> palmRRigiBody;
  Ref<Object> clubPullPos;
  /// Metres within which it stops running and may throw.
  float maxDistanceForThrow = 0;
  Vec3 clubHitDir{0};
  Cooldown nextTimeToHit;
  Cooldown nextTimeToThrow;
};

}  // namespace tussle
