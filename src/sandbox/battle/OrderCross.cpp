/*
 * Shows where an order went, with one object that is made hidden and then used again for each
 * order. `showAt` moves it, enlarges it and switches it on; `update` shrinks it and switches it
 * off when its time is up.
 */
#include "sandbox/battle/OrderCross.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace tussle {
namespace {

constexpr float kLift = 0.2f;  // Metres.
constexpr float kLife = 0.7f;  // Seconds.
constexpr float kFirstScale = 2.6f;
constexpr float kLastScale = 1.2f;
constexpr float kVolume = 0.5f;

ModelPtr makeArrowheads() {
  MeshBuilder builder;
  for (const float yaw : {45.f, 135.f, 225.f, 315.f}) {
    const Quat turn = fromYaw(yaw);
    // Each head is two triangles that share the edge from tip to raised notch. The tip lies
    // nearest the centre, so all four point inwards.
    const Vec3 tip = turn * Vec3(0, 0, 0.2f), notch = turn * Vec3(0, 0.15f, 0.7f);
    builder.face({tip, notch, turn * Vec3(0.4f, 0, 0.95f)});
    builder.face({tip, turn * Vec3(-0.4f, 0, 0.95f), notch});
  }
  return makeModel(std::move(builder.mesh));
}

}  // namespace

OrderCross& OrderCross::create(Scene& scene, const char* name, const Color& color) {
  Object& object = scene.createObject(name);
  object.setActive(false);
  object.add<MeshRenderer>(makeArrowheads(), Material{.color = color, .glow = 0.5f}).castsShadow = false;
  return object.add<OrderCross>();
}

// A call while the cross is still showing restarts it at the new place.
void OrderCross::showAt(const Vec3& point) {
  age_ = 0;
  object().setPosition(point + kUp * kLift);
  object().setLocalScale(kFirstScale);
  object().setActive(true);
  playClipAtPoint(soundClip("order"), Vec3(0), kVolume);
}

void OrderCross::update() {
  age_ += realDeltaTime();
  const float left = 1 - age_ / kLife;
  // The cube makes it shrink fast at first: halfway, `left` is 0.5, its cube 0.125 and the scale
  // 1.375, already close to the last 1.2.
  object().setLocalScale(mixClamped(kLastScale, kFirstScale, left * left * left));
  object().setActive(left > 0);
}

}  // namespace tussle
