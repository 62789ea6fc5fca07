#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

class Collider;
class DamageTaker;
class IAnimal;
class Joint;
class RigidBody;

/// The body on an object or on one of its four nearest ancestors; else null.
RigidBody* findHeldBody(const Object& touched);
/// Somebody holds the body: it carries a second joint beside the one to its parent.
bool isHeld(const RigidBody& body);

/// Until it is paid back, neither of two joined bodies weighs less than half of the other: a light body cannot hold on
/// to a much heavier one, which tears their joint open. It follows what each weighs by itself, a corpse's masses too,
/// and outlives its keeper: bodies that stay joined keep it.
class MassLoan {
public:
  /// `worstRatio` is how many times heavier than the body it hangs from either may grow before it steadies that one.
  void lend(RigidBody& first, RigidBody& second, float worstRatio);
  /// Their joint lies `reach` from the first's centre of mass: about it, until the loan is paid back, the first turns
  /// no more easily than a `worstRatio`th of its mass would move there.
  void steadyFirstAbout(float reach);
  void payBack();

private:
  std::array<Ref<RigidBody>, 2> bodies_;
};

/// One body of a victim, locked to a holder's. What it knows of the victim stays after it has let go.
struct Grip {
  Ref<Collider> collider;
  Ref<DamageTaker> zone;
  Ref<IAnimal> victim;
  Ref<RigidBody> body;
  /// On the victim's body; gone once the victim has torn loose.
  Ref<Joint> joint;
  /// The body cannot move, so nothing locks it: a lock would pin the holder to it, and the holder's own drives would
  /// then swing it about the lock or tear it loose at once. Such a hold lasts until it is let go.
  bool isFixed = false;
  /// Kilograms, and the victim's full health, when it took hold.
  float bodyMass = 0;
  float victimMass = 0;
  float victimFullHealth = 0;

  bool holds() const { return joint || isFixed; }
  /// Answers false, and changes nothing, when the collider has no body.
  bool take(Collider& touched, DamageTaker& touchedZone, RigidBody& holder, float breakForce);
  /// Until it lets go, neither body weighs less than half of the other.
  void halveMassGap(RigidBody& holder);
  void letGo();
  bool isVictimAlive() const;

private:
  MassLoan loan_;
};

/// While a body holds others or is held, it weighs as much as the heaviest of them, so that the lock stays stiff.
///
/// A body so weighed also steadies the body it hangs from, when that one by itself weighs less than a `kWorstRatio`th
/// of it: between two heavy bodies it would else let its joints tear open in place of the lock. That one then weighs
/// as much, and in turn steadies its own parent, up the chain to a body heavy enough by itself. Such steadying mass
/// adds no weight.
class RigidBodyBittenScript final : public Component {
public:
  /// Beyond it a light link tears open under what hangs from it. A mounted part swings with its host for good: a
  /// spear arm's 16 kg loan on a wyvern's jaw opened the 2.75 kg head and the 2 kg neck links above it 0.2-0.3 m. A
  /// bite is no lighter a load, since the biter's neck heaves the whole victim through it: a hydra's 9.3 kg head on the
  /// third link of a scorpion's tail, 6.4 times the 1.46 kg links above it, opened the second of them 0.12 m.
  static constexpr float kWorstRatio = 4;
  static constexpr float kWorstMountRatio = kWorstRatio;

  /// The body's own, which is added when it has none.
  static RigidBodyBittenScript& of(RigidBody& body);
  /// What the body weighs by itself, held or not.
  static float ownMassOf(const RigidBody& body);
  static void setOwnMass(RigidBody& body, float mass);

  void addMass(float mass);
  void removeMass(float mass);
  /// Once this body weighs more than `ratio` times what its parent weighs by itself, the parent is steadied; without a
  /// call, past `kWorstRatio`. A limb built of light links asks for less, since a bite on its tip tears it open sooner.
  void steadyParentBeyond(float ratio) { worstRatio_ = ratio; }
  /// Neither weighs less than half of what the other weighs by itself, until they part.
  void pair(RigidBodyBittenScript& other, float worstRatio);
  /// From this body's centre of mass to its joint with `other`, a partner, as in `MassLoan::steadyFirstAbout`.
  void setReach(const RigidBodyBittenScript& other, float reach);
  void part(RigidBodyBittenScript& other);

private:
  /// The least mass that a heavier body hanging from this one asks of it.
  struct Brace {
    Ref<RigidBodyBittenScript> child;
    float mass = 0;
    /// That of the child, which the steadying keeps on up the chain.
    float worstRatio = kWorstRatio;
  };
  struct Partner {
    Ref<RigidBodyBittenScript> script;
    float worstRatio = kWorstRatio;
    /// From this body's centre of mass to their joint.
    float reach = 0;
  };

  void onDestroy() override;

  bool carriesMore() const { return !masses_.empty() || !braces_.empty() || !partners_.empty(); }
  float ownMass() const;
  /// The strictest of its partners' and of the children's that it steadies, which it passes on up the chain; its own,
  /// set by `steadyParentBeyond`, stays with it.
  float steadyingRatio() const;
  void brace(RigidBodyBittenScript& child, float mass, float worstRatio);
  void unbrace(RigidBodyBittenScript& child);
  void braceParent(float mass);
  void release();
  void setMass();
  /// The least radius of gyration that keeps it from swinging about the joints of its partners.
  float gyrationRadius() const;

  /// Only known while it `carriesMore`; otherwise the body knows.
  float initMass_ = 0;
  std::vector<float> masses_;
  std::vector<Brace> braces_;
  std::vector<Partner> partners_;
  /// The one that this body steadies, while it does.
  Ref<RigidBody> braced_;
  float worstRatio_ = kWorstRatio;
};

}  // namespace tussle
