#pragma once

#include "creations/parts/AttackCall.h"
#include "creations/parts/BodyPart.h"

namespace tussle {

class Animator;

/// What sets one biting head apart, at scale 1: newtons, metres and multiples.
struct BiteValues {
  /// Pulls the head at its enemy, and then drives the bite home.
  float pullToLookForce = 0;
  float pullToBiteForce = 0;
  float distanceToBite = 0;
  /// Wrings a crushed victim's neck.
  float twistForce = 0;
  /// A victim lighter than this many times its neck, and with less health than this many seconds of its bite, is
  /// crushed; any other is held and shaken.
  float multipleForCrush = 0;
};

/// A neck and a head with a jaw that seeks its nearest enemy, bites, and then crushes a small victim to death or holds
/// and shakes a large one. Its file numbers neck1, neck2, head and jaw, has the hook `jawBite`, the markers
/// headPullRef, headPullPos1, headPullPos2 and headTwistPos, and a head animator with "HeadIdle", "HeadBite",
/// "HeadCrush" and "HeadShake". A head of another kind may do more while it seeks; heads of one kind take turns to
/// call.
class BitingHead : public BodyPart {
public:
  static constexpr PartLife kLife{.maximumForce = 1e9, .takesMultiplier = true};

  enum class State { Seeking = 1, Crushing, Holding };

  State state() const { return state_; }

protected:
  BiteValues values;

  BitingHead(const BiteValues& biteValues, std::string_view call, AttackCall::Turns& turns);

  /// Each step in which it seeks its enemy, after its own pull and bite.
  virtual void seek(const Vec3& /*target*/) {}
  /// Whether it may bite an enemy in reach now.
  virtual bool mayBite() const { return true; }

  void link(const Rig& rig) override;
  void process() override;
  Animator& headAnimator() const { return *headAnimator_; }

private:
  void pullAt(const Vec3& target);
  void bite(const Vec3& target);
  void crush();
  void hold();
  bool isPiercing() const;
  bool isCrushable() const;

  std::string_view call_;
  AttackCall::Turns* turns_;
  std::optional<AttackCall> attackCall_;
  Ref<Animator> headAnimator_;
  Ref<Object> pullRef_, pullPos1_, pullPos2_, twistPos_;

  State state_ = State::Seeking;
  int attackState_ = 1;
  float timeInState_ = 0;
  float timeTillNextBite_ = 0;
  float timeToBiteUntil_ = 0;
  float attackBegan_ = 0;
};

/// The head of a carnivorous dinosaur.
class TheropodHead final : public BitingHead {
public:
  explicit TheropodHead(const BiteValues& values);
};

/// The same bite in a hound's head, which calls in turns of its own.
class HellHoundHead final : public BitingHead {
public:
  explicit HellHoundHead(const BiteValues& values);
};

}  // namespace tussle
