/*
 * Draws trails, beams and lightning as ribbons of points that are rebuilt at each draw. A trail
 * gathers marks in `lateUpdate` and thins them by age, a beam needs just its two ends, and a bolt
 * keeps no path but a seed, from which `draw` makes the same shape again.
 */
#include "engine/render/effects/Ribbons.h"

#include "engine/core/Random.h"
#include "engine/render/effects/EffectBatch.h"

namespace tussle {
namespace {

constexpr float kTrailMarkGap = 0.15f;
constexpr float kBeamThrobsPerSecond = 9;
constexpr float kBoltWidth = 0.11f;
constexpr float kBoltShapesPerSecond = 18;
constexpr float kBoltSegmentLength = 0.9f;
constexpr int kMostBoltSegments = 48;
constexpr float kForkChance = 0.16f;
constexpr Ink kWhiteHot{Color{}, 0.6f};

/// A random walk from one point to another that keeps both ends.
std::vector<Vec3> jaggedPath(const Vec3& from, const Vec3& to, Random& random) {
  // Nine metres give 10 segments that stray up to 0.77 m each. Past about 43 m the cap holds and
  // the segments grow longer instead.
  const int segments = std::clamp(roundToInt(distance(from, to) / kBoltSegmentLength), 4, kMostBoltSegments);
  const float stray = distance(from, to) / segments * 0.85f;
  std::vector<Vec3> path{Vec3(0)};
  for (int i = 0; i < segments; ++i) path.push_back(path.back() + random.insideUnitSphere() * stray);
  const Vec3 missing = to - from - path.back();
  // The walk's miss is shared out along the path: the first point gets none of it and the last
  // gets all, which lands it on `to`.
  for (int i = 0; i <= segments; ++i) path[i] += from + missing * (static_cast<float>(i) / segments);
  return path;
}

void drawPath(EffectBatch& batch, std::span<const Vec3> path, const Ink& ink, float width) {
  std::vector<RibbonPoint> points;
  for (const Vec3& point : path) points.push_back({point, width, ink});
  batch.ribbon(SpriteShape::Band, points);
}

}  // namespace

void Trail::onEnable() {
  Effect::onEnable();
  marks_.clear();
}

// Marks are added in order of time, so the oldest is in front. They are dropped before `emitting`
// is looked at, so a trail that has stopped still runs out.
void Trail::lateUpdate() {
  while (!marks_.empty() && now() - marks_.front().time > lifetime) marks_.pop_front();
  if (!emitting) return;
  const Vec3 here = object().drawPose().position;
  if (marks_.empty() || distance(here, marks_.back().position) > kTrailMarkGap) marks_.push_back({here, now()});
}

void Trail::draw(EffectBatch& batch) const {
  std::vector<RibbonPoint> points;
  for (const Mark& mark : marks_) {
    // A mark at half its lifetime has half the opacity and 0.65 of the width.
    const float freshness = 1 - clamp01((now() - mark.time) / lifetime);
    points.push_back({mark.position,
                      width * object().scale().x * (0.3f + 0.7f * freshness),
                      {ink.color.withAlpha(ink.color.a * freshness), ink.shine}});
  }
  batch.ribbon(SpriteShape::Band, points);
}

void Beam::draw(EffectBatch& batch) const {
  if (!end) return;
  const std::array ends{object().drawPose().position, end->drawPose().position};
  const float across = width * object().scale().x;
  if (ink.shine == 0) {
    batch.ribbon(SpriteShape::Square, std::array<RibbonPoint, 2>{{{ends[0], across, ink}, {ends[1], across, ink}}});
    return;
  }
  // Swings between 0.86 and 1.14 of the width.
  const float throb = across * (1 + 0.14f * std::sin(now() * kBeamThrobsPerSecond * 2 * kPi));
  drawPath(batch, ends, ink, throb * 2.4f);
  drawPath(batch, ends, kWhiteHot, throb * 0.8f);
  for (const Vec3& flare : ends) {
    batch.billboard(SpriteShape::Glow, ink, flare, throb * 5);
    batch.billboard(SpriteShape::Star, kWhiteHot, flare, throb * 3.5f, now() * 500);
  }
}

void LightningBolt::trigger() {
  triggered_ = true;
  triggeredAt_ = now();
  seed_ = effectsRandom().next();
}

void LightningBolt::draw(EffectBatch& batch) const {
  if (!isShowing() || !from || !to) return;
  const float age = now() - triggeredAt_;
  // Full for the first half of the duration, then down to zero in a straight line.
  const float opacity = clamp01(2 - 2 * age / duration);
  const auto drawBolt = [&](std::span<const Vec3> path, float width) {
    drawPath(batch, path, {color.withAlpha(opacity * 0.7f), 0.6f}, width * glowWidthMultiplier);
    drawPath(batch, path, {kWhiteHot.color.withAlpha(opacity), kWhiteHot.shine}, width * 1.5f);
  };

  // The seed changes 18 times a second, and in between each draw repeats the same bolt. That holds
  // only while the trunk, the chances of forks and their paths take their numbers from `random` in
  // a fixed order.
  Random random(seed_ + static_cast<int>(age * kBoltShapesPerSecond));
  const auto trunk = jaggedPath(from->drawPose().position, to->drawPose().position, random);
  const Vec3 span = trunk.back() - trunk.front();
  drawBolt(trunk, kBoltWidth);
  // Forks leave the first four fifths of the points, 8 of 11, so the end stays clear.
  for (const Vec3& joint : std::span(trunk).first(trunk.size() * 4 / 5)) {
    if (!random.chance(kForkChance)) continue;
    const Vec3 tip = joint + (span + random.direction() * length(span) * 0.8f) * 0.16f;
    drawBolt(jaggedPath(joint, tip, random), kBoltWidth / 2);
  }
  batch.billboard(SpriteShape::Glow, {color.withAlpha(opacity), 0.8f}, trunk.back(), 3);
}

}  // namespace tussle
