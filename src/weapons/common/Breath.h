#pragma once

#include <array>
#include <vector>

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "units/framework/damage/DamageOverride.h"
#include "weapons/common/KnockBack.h"

namespace tussle {

class Collider;
class IAnimal;
class IAnimalRigidBodyControl;
class IWeapon;
class RigidBody;

/// How one kind of breath goes: a cloud of three stages that switch on one after another from the mouth outwards,
/// burns or chokes each enemy that it reaches once, and pushes all that it has caught along its blast.
struct BreathKind {
  /// Seconds after the blast begins at which each stage switches on, and off again.
  std::array<float, 3> stageOn{};
  std::array<float, 3> stageOff{};
  /// Seconds for which it pushes.
  float pushTime = 0;
  /// Of the line from the mouth to what is pushed, added to the mouth's forward axis.
  float spread = 0;
  /// It pushes once a frame rather than once a physics step.
  bool pushesEachFrame = false;
  /// Metres from the mouth to the end of the last stage, and each stage's radius.
  float reach = 0;
  std::array<float, 3> stageRadius{};
  /// A victim lighter than this many kilograms is left smoking; 0 leaves none.
  float smokesBelow = 0;
  float volume = 1;
  float spatialBlend = 1;
};

/// The flame of every fire-breather: a cone that grows over 0.36 s and burns for 0.6 s, leaving light victims smoking.
inline constexpr BreathKind kFlameBreath{.stageOn = {0.12f, 0.24f, 0.36f},
                                         .stageOff = {0.6f, 0.6f, 0.6f},
                                         .pushTime = 0.6f,
                                         .spread = 1.f / 3,
                                         .reach = 6,
                                         .stageRadius = {0.8f, 1.2f, 1.6f},
                                         .smokesBelow = 250,
                                         .volume = 1,
                                         .spatialBlend = 0.7f};

/// Fumes: a cloud that rolls out over 0.39 s, its stages going out again from the mouth outwards, and pushes once a
/// frame for 0.7 s.
inline constexpr BreathKind kFumesBreath{.stageOn = {0.13f, 0.26f, 0.39f},
                                         .stageOff = {0.6f, 0.7f, 0.8f},
                                         .pushTime = 0.7f,
                                         .spread = 0.25f,
                                         .pushesEachFrame = true,
                                         .reach = 7,
                                         .stageRadius = {1, 1.5f, 2},
                                         .volume = 0.2f,
                                         .spatialBlend = 0.5f};

/// A breath of flame or fumes from its object, which sits at the mouth and looks along the blast. It spares the team
/// that its owner had when the blast began, and so goes on safely when the owner dies in it; the dead are pushed but
/// not hurt, and a block that has no body of its own is left alone.
class Breath final : public Component, public AnimDamageOverride {
public:
  /// Adds one to `mouth`, with its stages on children of it.
  static Breath& addTo(Object& mouth, const BreathKind& kind, ParticleEffect look, Sound blowSound);
  /// A flame, with its look and its roar.
  static Breath& addFlame(Object& mouth);
  /// Fumes of this colour, with their hiss.
  static Breath& addFumes(Object& mouth, const Color& color);

  Breath(const BreathKind& kind, Sound blowSound) : kind_(kind), blowSound_(blowSound) {}

  Ref<IAnimal> ownerAnimal;
  /// For each victim and blast.
  float damage = 0;
  KnockBack push;

  /// Starts a blast afresh: what the last one caught may be caught again, and its timers still go off.
  void blow();
  /// Of every stage and of the push, for a kind whose stages all end together.
  void setBlowTime(float blowTime);
  void applyDamageMultiplier(float multiplier) override { damage *= multiplier; }
  bool isPushing() const { return pushing_; }

  /// From a stage's trigger.
  void catchThing(const Collider& other);

private:
  /// The trigger of one stage, which hands what it touches to its breath.
  class Stage;

  void fixedUpdate() override;
  void update() override;
  void pushAll();
  void burn(IAnimal& victim);
  void pushThing(RigidBody* body) const;
  Vec3 directionTo(const Vec3& point) const;

  BreathKind kind_;
  Sound blowSound_;
  std::array<Ref<Collider>, 3> stages_;
  Ref<ParticleSystem> look_;
  std::vector<Ref<IAnimalRigidBodyControl>> animals_;
  std::vector<Ref<IWeapon>> weapons_;
  std::vector<Ref<RigidBody>> buildingBlocks_;
  bool pushing_ = false;
  int team_ = 0;
};

}  // namespace tussle
