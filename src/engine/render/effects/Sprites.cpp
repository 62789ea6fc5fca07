/*
 * Hands a flat picture or a ground mark to the batch, worked out anew at each draw from the
 * object's pose; a decal also keeps the time it was switched on, for its spread and fade.
 */
#include "engine/render/effects/Sprites.h"

#include "engine/render/effects/EffectBatch.h"

namespace tussle {
namespace {

constexpr float kDecalFadeTime = 1.5f;

}  // namespace

void Sprite::draw(EffectBatch& batch) const {
  const Pose pose = object().drawPose();
  const Quat rotation = facesCamera ? batch.view().eye.rotation : pose.rotation;
  const Vec2 half = size * Vec2(object().scale()) / 2.f;
  batch.quad(shape, {color, std::max(shine, kUnlit)}, pose.position, rotation * kRight * half.x,
             rotation * kUp * half.y);
}

void Decal::onEnable() {
  Effect::onEnable();
  shownAt_ = now();
}

void Decal::draw(EffectBatch& batch) const {
  const float age = now() - shownAt_;
  // Fast, then slower: a quarter of the time gives half the size.
  const float spread = spreadTime > 0 ? std::sqrt(clamp01(age / spreadTime)) : 1;
  // With a lifetime of 5 it is opaque until 3.5 s.
  const float opacity = lifetime > 0 ? clamp01((lifetime - age) / kDecalFadeTime) : 1;
  const Pose pose = object().drawPose();
  const Vec3 across = normalized(horizontal(pose.rotation * kRight));
  // An x axis that points straight up has no level part, so `kRight` replaces it.
  batch.decal(shape, {ink.color.withAlpha(ink.color.a * opacity), ink.shine}, pose.position,
              (across == Vec3(0) ? kRight : across) * (size * object().scale().x * spread / 2));
}

}  // namespace tussle
