/*
 * Builds the objects of a Rig from a creature definition. Bones are made first in their bind poses
 * and the skin is bound to them; then each bone moves to its start pose and gets its body and
 * joint. Parts follow, and animators come last, because their channels are bound to the bones,
 * parts and references made before. The vectors of the rig are filled in the definition's order,
 * which the lookups by index depend on.
 */
#include "content/creatures/CreatureDefinition.h"
#include "content/models/Models.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/body/PoseCopier.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

Collider& addCollider(Object& object, const BodyShape& shape) {
  const auto& [centre, rotation] = shape.pose;
  switch (shape.kind) {
    // Definitions give half sizes and the collider takes whole ones: a half size of 0.5 makes a
    // side of 1.
    case BodyShape::Kind::Box: return object.add<BoxCollider>(shape.halfSize * 2.f, centre, rotation);
    case BodyShape::Kind::Capsule:
      // The x half size is the radius, and twice the z half size is the length, laid along the
      // shape's own forward direction. The y half size is not used.
      return object.add<CapsuleCollider>(shape.halfSize.x, shape.halfSize.z * 2, rotation * kForward, centre);
    case BodyShape::Kind::Ball: break;
  }
  // A ball looks the same however it is turned, so its rotation is dropped.
  return object.add<SphereCollider>(shape.halfSize.x, centre);
}

int usualLayer(PartDefinition::Kind kind) {
  using enum PartDefinition::Kind;
  // Strikers and hooks share the last layer. Markers never get here, as addPart returns before
  // asking.
  return kind == HitZone ? Layer::Flesh : kind == Solid ? Layer::Body : Layer::Striker;
}

}  // namespace

/// Bodies all hang straight under the root, since each moves by itself; everything else hangs under what it rides.
class RigBuilder {
public:
  explicit RigBuilder(Rig& rig)
      : rig_(rig), root_(rig.object()), creature_(rig.definition()), skeleton_(root_.addChild("ReferenceSkeleton")) {
    rig.poseCopier_ = root_.add<PoseCopier>();
    rig.strength_ = root_.add<JointStrengthControl>(creature_.drives);
    // Sized in advance because addJoint writes by bone index; bones that get no joint keep an
    // empty slot.
    rig.references_.resize(creature_.bones.size());
  }

  void build() {
    for (const BoneDefinition& bone : creature_.bones) addBone(bone);
    addSkin();
    // A parent must stand before its child in the file. Its pose is then settled before the
    // child's, and its RigidBody exists when the child's joint asks for it: if bone 3 is jointed
    // to bone 1, body 1 was added two turns earlier. The joint is thus made with both bodies in
    // their start poses.
    for (int i = 0; i < std::ssize(creature_.bones); ++i) {
      rig_.bone(i).setPose(inModel(creature_.bones[i].start));
      if (creature_.bones[i].body) addBody(i);
    }
    for (const PartDefinition& part : creature_.parts) addPart(part);
    for (const AnimatorDefinition& animator : creature_.animators) addAnimator(animator);
  }

private:
  /// Poses are given in the model's space, which is the root's wherever it stands: a unit built inside another's
  /// template, such as a hive's bugs, is built where its root hangs.
  Pose inModel(const Pose& pose) const { return {root_.toWorldPoint(pose.position), root_.rotation() * pose.rotation}; }

  void addBone(const BoneDefinition& bone) {
    // A bone with a body goes under the root even if it has a parent, or it would be moved twice,
    // by the parent and by the physics. The parent is looked up among the bones made so far.
    Object& object = (bone.parent && !bone.body ? rig_.bone(*bone.parent) : root_).addChild(bone.name);
    object.setPose(inModel(bone.bind));
    if (!bone.holds.empty()) object.add<MeshRenderer>(modelMesh(bone.holds));
    rig_.bones_.emplace_back(object);
  }

  void addSkin() {
    std::vector<Object*> bones;
    for (const Ref<Object>& bone : rig_.bones_) bones.push_back(bone.get());
    rig_.skin_ = root_.addChild("Skin").add<SkinnedRenderer>(modelMesh(creature_.model));
    rig_.skin_->bind(bones);
  }

  void addBody(int index) {
    const BodyDefinition& definition = *creature_.bones[index].body;
    Object& object = rig_.bone(index);
    object.setLayer(Layer::Body);
    RigidBody& body = object.add<RigidBody>(definition.mass);
    body.setAngularDrag(definition.angularDrag);
    addCollider(object, definition.shape).setFriction(definition.friction);

    if (definition.jointedTo) addJoint(index, rig_.bone(*definition.jointedTo).get<RigidBody>());
    // The file's own inertia wins. Otherwise the floor comes from the parent, scaled down: a
    // falloff of 4 passes on a factor of 0.25. A body with neither gets no floor here; for a
    // unit's main body, buildCreature sets it afterwards.
    if (definition.inertia > 0) {
      body.setInertiaFloor(definition.inertia);
    } else if (definition.jointedTo) {
      body.inheritInertiaFloor(rig_.bone(*definition.jointedTo).get<RigidBody>(), 1 / creature_.inertiaFalloff);
    }
  }

  void addJoint(int index, RigidBody& parent) {
    const BoneDefinition& bone = creature_.bones[index];
    const BodyDefinition& definition = *bone.body;
    auto& joint = rig_.bone(index).add<ConfigurableJoint>(&parent);
    joint.setDrive({definition.spring, definition.damper});
    // Without limits in the file, the joint keeps the angular limits it was created with.
    if (const auto& limits = definition.limits) {
      const auto about = [&](int axis) { return JointRange{limits->low[axis], limits->high[axis]}; };
      joint.setAngularLimits(about(0), about(1), about(2));
    }
    if (definition.group != JointGroup::None) rig_.strength_->addJoint(joint, definition.group);

    // References lie flat under the skeleton, as the bodies lie under the root. One is made for
    // every jointed body, but the joint follows it only if a copy rule is given.
    rig_.references_[index] = skeleton_.addChild(bone.name + "Ref");
    if (definition.copyRule)
      rig_.poseCopier_->addPair(*rig_.references_[index], joint, *definition.copyRule, definition.repose);
  }

  void addPart(const PartDefinition& part) {
    Object& object = rig_.bone(part.bone).addChild(part.name, part.shape.pose);
    object.setActive(part.active);
    object.tag = part.tag;
    rig_.parts_.emplace_back(object);
    // A marker is a bare place: it has no layer of its own and no collider.
    if (part.kind == PartDefinition::Kind::Marker) return;

    object.setLayer(part.layer.value_or(usualLayer(part.kind)));
    // The pose passed on is empty because the object already carries it. Passing the part's pose
    // again would count it twice, and a zone 0.3 ahead of its bone would sit at 0.6.
    addCollider(object, {part.shape.kind, {}, part.shape.halfSize})
        .setTrigger(part.kind != PartDefinition::Kind::Solid);
  }

  void addAnimator(const AnimatorDefinition& definition) {
    Animator& animator = skeleton_.add<Animator>(definition.clips, AnimatorClock::PhysicsStep);
    // A channel that switches something on and off drives the collider of its target. Other
    // channels on a body move its reference, which the joint then follows, so that physics still
    // has its say; a bone or part without a body is moved directly. A clip that moves a body
    // without a joint throws here, since it has no reference.
    for (const auto& [target, property] : definition.clips->channels()) {
      if (property == Channel::Property::Enabled) {
        animator.bind(target, rig_.get<Collider>(target));
      } else {
        animator.bind(target, rig_.findBody(target) ? rig_.reference(target) : rig_.object(target));
      }
    }
    rig_.animators_.emplace_back(animator);
  }

  Rig& rig_;
  // Must be declared before skeleton_, whose initialiser adds a child to it; members are
  // initialised in the order of declaration.
  Object& root_;
  const CreatureDefinition& creature_;
  Object& skeleton_;
};

Rig& Rig::build(Object& root, const CreatureDefinition& creature) {
  // The rig keeps a reference to the definition, not a copy, so the definition must outlive it.
  // The builder is needed just for the next line and leaves its results in the rig.
  Rig& rig = root.add<Rig>(creature);
  RigBuilder(rig).build();
  return rig;
}

}  // namespace tussle
