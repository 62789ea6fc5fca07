/*
 * Puts together the visible side of weapons: models hung under an object, the splash of a hit, the
 * muzzle flash and the bullet streak. `GunFlash` makes its flame and light once in `awake` and
 * restarts them at each `play`. `Tracer` holds no timer; it works out its opacity from the time of
 * the last `flash` whenever it is drawn.
 */
#include "weapons/common/WeaponLooks.h"

#include "content/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/EffectBatch.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "weapons/common/LooseThings.h"

namespace tussle {

Object& addModel(Object& parent, std::string_view model, const Pose& local) {
  Object& shown = parent.addChild("Model", local);
  shown.add<MeshRenderer>(modelMesh(model));
  return shown;
}

void addJointedModel(Object& root, std::string_view model) {
  std::vector<Object*> bones;
  for (const Bone& bone : modelSkeleton(model).bones) {
    // The parent is looked up among the bones made so far, so a skeleton must list each parent
    // before its children.
    Object& joint = (bone.parent == Bone::kNone ? root : *bones[bone.parent]).addChild(bone.name);
    // Bone positions are given in the root's space, not the parent's, so they are set through the
    // root.
    joint.setPosition(root.toWorldPoint(bone.position));
    bones.push_back(&joint);
  }
  root.add<SkinnedRenderer>(modelMesh(model)).bind(bones);
}

void splash(const RayHit& hit, const Vec3& shotDirection) {
  constexpr float kLife = 1.2f;
  constexpr float kSize = 0.7f;
  constexpr float kRicochetGap = 0.35f;
  const bool soil = hit.collider->layer() == Layer::Ground;
  // It hangs under the loose things, not under what was hit, so it stays where it is when that
  // moves or goes.
  Object& effect = looseThings().addChild("Splash", {hit.point, lookRotation(-shotDirection)});
  effect.setLocalScale(kSize);
  effect.add<ParticleSystem>(soil ? particles::dust() : particles::sparks());
  destroyAfter(effect, kLife);
  if (!soil) Util::playOneOf(sound("ricochet"), hit.point, 0.25f, 0.9f, "ricochet", kRicochetGap);
}

void GunFlash::awake() {
  constexpr Light kGlare{Color::hex(0xffc070), 3};
  flame_ = object().add<ParticleSystem>(particles::muzzleFlash(), ParticleSystem::Start::WhenPlayed);
  light_ = object().add<PointLight>(kGlare, 4.f);
  light_->fadeTime = 0.08f;
  light_->setEnabled(false);
}

void GunFlash::play() {
  flame_->play();
  // Switched off first, so that a shot fired while the light is still on switches it on anew.
  light_->setEnabled(false);
  light_->setEnabled(true);
}

void Tracer::draw(EffectBatch& batch) const {
  constexpr Color kGlow = Color::hex(0xff9a28);
  constexpr Color kCore = Color::hex(0xfff4c0);
  // With a `fadeTime` of 0.1, a streak is at 0.75 after 0.025 s and is skipped from 0.1 s on; with
  // 0 it stays at full opacity.
  const float opacity = fadeTime > 0 ? 1 - (now() - flashedAt_) / fadeTime : 1;
  if (opacity <= 0 || length == 0) return;
  const Vec3 end = position() + object().forward() * length;
  const auto stroke = [&](const Ink& ink, float width) {
    // A trailing streak thins out towards its tail.
    const RibbonPoint points[]{{position(), width, ink}, {end, length < 0 ? width / 4 : width, ink}};
    batch.ribbon(SpriteShape::Band, points);
  };
  stroke({kGlow.withAlpha(0.8f * opacity), 0.3f}, 0.16f);
  stroke({kCore.withAlpha(opacity), 0.5f}, 0.06f);
}

}  // namespace tussle
