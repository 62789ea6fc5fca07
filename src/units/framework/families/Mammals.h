#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/core/Timing.h"
#include "units/framework/families/Dinosaur.h"
#include "units/framework/holds/ClawHook.h"

namespace tussle {

/// The mammals of the older build: their fight stiffens the neck and head, which every calm state eases again; some
/// lean their weight forward while they run, and some have legs whose own health, once spent, lames that pair for good
/// while the rest of the beast fights on. They fight by a charge or by a bite. An override of `link` calls this one's.
class Mammals : public Dinosaur {
public:
  /// Running at the enemy, on through it, and hooking it with the horns while it is near.
  struct Charge {
    Pace run;
    /// Metres from the enemy searcher.
    float reach = 0;
    /// Of the head, drawn with equal chance; an empty one is never drawn. Name one twice to draw it more often.
    std::array<std::string_view, 3> hooks;
    /// Seconds after which another hook is drawn, cross-faded over `fade`. Without one the hook plays again whenever it
    /// has played out.
    std::optional<RandomRange> redraw;
    float fade = 0.5f;
  };

  /// The sub-states of a charge.
  enum class Charging { Enter = 1, Charge };

  /// Running at the enemy jaws open, and holding on to whatever the jaw bite `jawBite` catches, shaking the head, until
  /// it lets go. The creature's `bite` profile limps what does not hold on.
  struct Bite {
    Pace run;
    /// Of the legs while it holds on.
    Stance holding;
    /// Of the jaw's animator.
    std::string_view jawAtRest;
    std::string_view jawOpen = "JawOpen";
    /// Each run-up raises or lowers the head to the target's height; otherwise the head keeps what it plays.
    bool aimsHeadByHeight = false;
  };

  /// The sub-states of a bite.
  enum class Biting { Enter = 1, Charge, Bite = 10 };

  /// The head's attack for a target `rise` metres above the enemy searcher, or below it when negative.
  static std::string_view headAttackFor(float rise);

  /// How one of them differs from another.
  struct Frame {
    /// It shifts the centres of mass of both spines between the markers `...NormalCOG` and `...RunCOG`, and to
    /// `...FallCOG` when it dies.
    bool leansIntoRun = false;
    /// Of each pair of legs, fed by the hit zones on that pair; 0 gives the legs no health of their own.
    float legPairHealth = 0;
    /// It runs towards the marker `torsoMid` ahead of its chest, rather than along its back.
    bool runsToTorsoMid = false;
    /// Its fight: one of the two.
    std::optional<Charge> charge;
    std::optional<Bite> bite;
  };

  void link(Rig& rig) override;
  Vec3 forwardDirection() const override;

protected:
  Mammals(const UnitTraits& traits, const Frame& frame);

  /// The creature's `attack` profile on, for a blow, and off again.
  void stiffenForAttack();
  void calmDown() override;

  void idleInit(float crossPhade) override;
  void walkInit(float crossPhade, float walkSpeed) override;
  void runInit(float crossPhade, float runSpeed) override;
  void onDeath() override;
  void processFightState() override;
  void extraFixedUpdateProcessing() override;
  /// Each step of a charge, `reach` metres from the enemy searcher to the target.
  virtual void whileCharging(float /*reach*/) {}

private:
  struct CentresOfMass {
    Vec3 back{0};
    Vec3 front{0};
  };

  void linkWeight(Rig& rig);
  void linkLegPair(Rig& rig, std::string_view pair);
  void shiftWeight(const CentresOfMass& centres);
  void charge(const Charge& charge);
  void hook(const Charge& charge);
  void linkBite(Rig& rig, const Bite& bite);
  void bite(const Bite& bite);
  void runUp(const Bite& bite);
  void biteInit(const Bite& bite, float crossPhade);
  void aimHeadAt(const Vec3& point);
  void turnHead();

  const Frame& frame_;
  DriveProfile attackDrives_;
  bool isStiff_ = false;
  Cooldown nextHook_;
  CentresOfMass normalCOG_;
  CentresOfMass runCOG_;
  CentresOfMass fallCOG_;
  Ref<Object> torsoMid_;
  Ref<ClawHook> jawBite_;
  Ref<Animator> jawAnimator_;
  DriveProfile biteDrives_;
  /// The animated head, and the turn that it takes on top of its clips towards what it aims at, and the turn that it
  /// turns towards.
  Ref<Object> headReference_;
  Quat headTurn_{};
  Quat headAim_{};
};

}  // namespace tussle
