#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace tussle {

class Animator;
class Collider;
class ConfigurableJoint;
class JointStrengthControl;
class PoseCopier;
class RigidBody;
class SkinnedRenderer;
struct CreatureDefinition;
struct DriveProfile;
struct Stance;

/// The endings of the names of twin bodies and parts, left first: `handL`, `handR`.
inline constexpr std::array<const char*, 2> kSideEndings{"L", "R"};

/// A creature's body as built from its file, and the way to find its pieces by the names given there.
///
/// Fetch what a unit needs while its template is built, and keep it in `Ref`s. A name that the creature lacks throws,
/// so building every template proves every link.
class Rig final : public Component {
public:
  /// Builds under a sleeping root at the origin: the jointed bodies with their colliders, bones without a body, parts,
  /// held gear, the skin, the reference skeleton with its animators, the pose copier and the strength control with the
  /// creature's drives. It knows of no unit, and so also serves a mounted part: join `mainBody()` to the host. Units
  /// use `buildCreature`.
  static Rig& build(Object& root, const CreatureDefinition& creature);

  explicit Rig(const CreatureDefinition& creature) : creature_(creature) {}

  const CreatureDefinition& definition() const { return creature_; }
  RigidBody& mainBody() const;
  SkinnedRenderer& skin() const { return *skin_; }
  PoseCopier& poseCopier() const { return *poseCopier_; }
  JointStrengthControl& strength() const { return *strength_; }

  /// A bone, with or without a body, or a part.
  Object& object(std::string_view name) const;
  using Component::object;
  /// A component of it: `rig.get<ClawHook>("jawBite")`, `rig.get<Collider>("stompL")`.
  template <class T>
  T& get(std::string_view name) const {
    return object(name).get<T>();
  }
  RigidBody& body(std::string_view name) const;
  /// The joint from a body to its parent.
  ConfigurableJoint& joint(std::string_view name) const;
  /// The bone that this body's joint copies, for code that poses a body which no animator has.
  Object& reference(std::string_view name) const;
  Animator& animator(std::string_view name) const;
  /// Null where the creature has none.
  Object* findObject(std::string_view name) const;
  RigidBody* findBody(std::string_view name) const;
  Animator* findAnimator(std::string_view name) const;

  /// In the definition's order.
  Object& bone(int index) const { return *bones_[index]; }
  Object& part(int index) const { return *parts_[index]; }
  std::vector<Animator*> animators() const;
  /// Slot i holds the body of number i + 1, or null.
  std::vector<RigidBody*> numberedBodies() const;

  /// A state that the unit plays, on the animator of that name.
  struct PlayedState {
    std::string animator;
    std::string state;
  };

  /// The unit's table of the clips that it plays: each state declared here is kept, and throws unless the animator has
  /// it, so building every template proves every clip. `tussle-lab check` lists the clips that no table names.
  void requireStates(std::string_view animatorName, std::span<const std::string_view> states) const;
  void requireStates(std::string_view animatorName, std::initializer_list<std::string_view> states) const {
    requireStates(animatorName, std::span(states));
  }
  void requireStance(const Stance& stance) const;
  /// All that the unit, its family and the kit have declared, in order.
  std::span<const PlayedState> playedStates() const { return playedStates_; }
  /// A profile of the creature's drive table, for `JointStrengthControl::apply`; keep a copy. The first throws where
  /// the creature lacks it, and the second gives null. Both note the name, so that `tussle-lab check` lists the
  /// profiles that no unit asks for.
  const DriveProfile& driveProfile(std::string_view name) const;
  const DriveProfile* findDriveProfile(std::string_view name) const;
  std::span<const std::string> askedProfiles() const { return askedProfiles_; }

private:
  friend class RigBuilder;

  [[noreturn]] void lacks(std::string_view kind, std::string_view name) const;

  const CreatureDefinition& creature_;
  std::vector<Ref<Object>> bones_;
  /// By bone; empty for the main body and for bones without a body.
  std::vector<Ref<Object>> references_;
  std::vector<Ref<Object>> parts_;
  std::vector<Ref<Animator>> animators_;
  Ref<SkinnedRenderer> skin_;
  Ref<PoseCopier> poseCopier_;
  Ref<JointStrengthControl> strength_;
  /// Filled while the template links, by code that holds the rig as it holds any other part of it.
  mutable std::vector<PlayedState> playedStates_;
  mutable std::vector<std::string> askedProfiles_;
};

}  // namespace tussle
