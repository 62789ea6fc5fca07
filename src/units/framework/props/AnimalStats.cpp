/*
 * Floats a health bar over a unit and keeps an object on the ground beneath it. `addTo` builds the
 * bar hidden, from a dark edge and two coloured ends. `lateUpdate` then decides whether it shows,
 * which takes both the common flag and a battlefield, while `lateUpdateApart` moves it and
 * refreshes its reading as long as it does. Both place it through `keepOver`, which turns and
 * scales it by the player's position.
 */
#include "units/framework/props/AnimalStats.h"

#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/render/effects/Sprites.h"
#include "units/framework/core/Ground.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/props/TeamColourSetter.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {

bool AnimalStats::showAnimalHP = true;

namespace {

// The flag is static and survives a change of scene, so a restart has to set it again.
const OnRestart showBarsAgain([] { AnimalStats::showAnimalHP = true; });

constexpr float kReadingPeriod = 0.2f;
constexpr int kOpposingTeam = 2;
constexpr Color kHealthColour = Color::hex(0x4cdc3c);
constexpr Color kOpponentHealthColour = Color::hex(0xff0000);
constexpr Color kLostColour = Color::hex(0x000000);
/// The bar's height, over the root of its width: a long bar is no beam.
constexpr float kThickness = 0.11f;
/// Metres of dark edge, without which a green bar is lost against grass.
constexpr float kEdge = 0.025f;
constexpr float kLeastWidth = 0.8f;
/// Metres from the player within which a bar stops growing on the screen, so that it never hides a close fight.
constexpr float kFullSizeDistance = 32;

/// One end of the bar, which is scaled from the edge at `side`, -1 or 1.
Object& addBarEnd(Object& bar, float side, float width, const Color& colour) {
  // The end stands on the bar's edge and its quad is shifted back to the middle, so scaling the
  // end shrinks the quad towards that edge. With width 1 and side -1 the end is at -0.5, and at a
  // scale of 0.25 the quad covers -0.5 to -0.25.
  Object& end = bar.addChild("End", {{side * width / 2, 0, 0}});
  end.addChild("Quad", {{-side * width / 2, 0, 0}})
      .add<Sprite>(SpriteShape::Square, colour, Vec2(width, kThickness * std::sqrt(width)));
  return end;
}

}  // namespace

AnimalStats& AnimalStats::addTo(IAnimal& animal, Object& anchor, float rise, float width) {
  width = std::max(width, kLeastWidth);
  AnimalStats& stats = animal.object().addChild("Stats").add<AnimalStats>();
  stats.animal_ = animal;
  stats.anchor_ = anchor;
  stats.rise_ = rise;
  // The bar is a child so that it can be switched off alone: this component stays active and can
  // show it again.
  stats.healthBar_ = stats.object().addChild("HealthBar");
  stats.healthBar_->setActive(false);
  stats.healthBar_->addChild("Edge", {{0, 0, kEdge}})
      .add<Sprite>(SpriteShape::Square, kLostColour, Vec2(width, kThickness * std::sqrt(width)) + 2 * kEdge);
  stats.remaining_ = addBarEnd(*stats.healthBar_, -1, width, kHealthColour);
  stats.lost_ = addBarEnd(*stats.healthBar_, 1, width, kLostColour);
  return stats;
}

void AnimalStats::start() {
  Color& colour = remaining_->findInChildren<Sprite>()->color;
  // Teams below 2 keep the green from `addTo`, team 2 is red, and from 3 on the bar has the team's
  // own colour.
  if (animal_->getTeam() == kOpposingTeam) colour = kOpponentHealthColour;
  if (animal_->getTeam() > kOpposingTeam) colour = teamColour(animal_->getTeam());
}

void AnimalStats::lateUpdateApart() {
  if (!animal_ || !healthBar_->isActive()) return;
  if (const Ref<IBattlefield>& battlefield = animal_->pathFindingScript->getMainScript()) keepOver(*battlefield);
}

void AnimalStats::lateUpdate() {
  if (!animal_) return destroy(object());
  const Ref<IBattlefield>& battlefield = animal_->pathFindingScript->getMainScript();
  const bool shown = showAnimalHP && battlefield;
  if (shown == healthBar_->isActive()) return;
  healthBar_->setActive(shown);
  // Placed at once, so that it does not appear for a frame where it was last hidden.
  if (shown) keepOver(*battlefield);
}

void AnimalStats::keepOver(IBattlefield& battlefield) {
  // The rise was measured at scale 1, so it grows with the unit: 1.25 metres becomes 2.5 at scale
  // 2.
  Vec3 place = anchor_->drawPose().position + kUp * (rise_ * object().scale().y);
  for (const auto& summit : summits_) {
    if (summit) place.y = std::max(place.y, summit->drawPose().position.y);
  }
  const Vec3 sight = place - battlefield.getPlayerPosition();
  healthBar_->setPose({place, lookRotation(sight)});
  // At 16 metres the scale is 0.5, at 32 and beyond it is 1. Nearer than 32 the bar thus keeps its
  // size on the screen.
  healthBar_->setLocalScale(clamp01(length(sight) / kFullSizeDistance));
  if (!nextReading_.tryStart(kReadingPeriod)) return;
  // A part's own health comes first while that part exists, then the unit's. The clamp keeps the
  // two ends adding up to the whole bar.
  const float ratio = clamp01(health_ ? health_->getHealthRatio() : animal_->getMainHealthRatio());
  remaining_->setLocalScale({ratio, 1, 1});
  lost_->setLocalScale({1 - ratio, 1, 1});
}

void GroundFollower::lateUpdate() {
  if (!animal) return;
  const Vec3 above = animal->getHeightReference().drawPose().position;
  // Where no ground is found the drop is 0, and the object stays at the height reference.
  object().setPosition(above + kDown * dropToGround(above, IAnimal::kNoGround).value_or(0));
}

}  // namespace tussle
