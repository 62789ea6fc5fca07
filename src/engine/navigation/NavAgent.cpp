/*
 * Walks an object along corners obtained from Navigation, and keeps an obstacle's box in the
 * navigation geometry while its object rests. An agent plans when given a destination, then spends
 * each frame's reach on the corners ahead; without a path it heads straight and asks again every
 * frame. An obstacle checks its pose at intervals, lifts its box after a move and puts it back at
 * a check that finds no further one.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/scene/Scene.h"

namespace tussle {
namespace {

/// More than rounding in the object's pose can explain, in metres.
constexpr float kMovedByScript = 0.01f;

constexpr float kObstacleCheckPeriod = 0.5f;
constexpr float kObstacleMoveDistance = 0.25f;
constexpr float kObstacleMoveAngle = 8;

}  // namespace

void NavAgent::setDestination(const Vec3& destination) {
  if (!isRunning()) return;
  destination_ = destination;
  leftAt_ = position();
  plan();
}

void NavAgent::warp(const Vec3& point) {
  object().setPosition(point);
  path_.clear();
}

void NavAgent::plan() {
  auto corners = scene().system<Navigation>().findPath(position(), destination_, size);
  awaitsMesh_ = !corners;
  path_ = std::move(corners).value_or(std::vector{destination_});
  // The object may stand at hip height: going down to the first corner would cost it its lead over its follower.
  if (!awaitsMesh_ && !path_.empty()) path_.front().y = position().y;
}

void NavAgent::lateUpdate() {
  // leftAt_ is where the agent last put the object, so a gap means that something else moved it.
  if (distance(position(), leftAt_) > kMovedByScript) path_.clear();
  if (path_.empty()) return;
  if (awaitsMesh_) plan();
  advance(speed * deltaTime());
}

void NavAgent::advance(float reach) {
  leftAt_ = position();
  // Reach left over at a corner goes into the next leg: with 0.5 m to go and a corner 0.2 m ahead,
  // 0.3 m remain.
  while (!path_.empty() && distance(leftAt_, path_.front()) <= reach) {
    reach -= distance(leftAt_, path_.front());
    leftAt_ = path_.front();
    path_.erase(path_.begin());
  }
  if (!path_.empty()) leftAt_ = moveTowards(leftAt_, path_.front(), reach);
  object().setPosition(leftAt_);
}

void NavObstacle::update() {
  if (now() < nextCheck_) return;
  nextCheck_ = now() + kObstacleCheckPeriod;
  if (hasMoved()) {
    lift();
    seenAt_ = object().pose();
  } else if (!box_) {
    settle();
  }
}

bool NavObstacle::hasMoved() const {
  // seenAt_ stays until a threshold is passed, so slow drift adds up and counts in the end.
  return distance(position(), seenAt_.position) > kObstacleMoveDistance ||
         angleBetween(object().rotation(), seenAt_.rotation) > kObstacleMoveAngle;
}

void NavObstacle::settle() {
  seenAt_ = object().pose();
  const Pose centre{object().toWorldPoint(centre_.position), seenAt_.rotation * centre_.rotation};
  box_ = scene().system<Navigation>().addBox(centre, size_ * object().scale());
}

void NavObstacle::lift() {
  if (box_) scene().system<Navigation>().removeBox(*box_);
  box_.reset();
}

}  // namespace tussle
