#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

/// On the root of a block, which has a body and stands on its origin. Frozen in the editor and physical in battle;
/// it returns to the editor only by being created anew.
class BuildingBlock final : public Component, public PrefabStamp {
public:
  /// A static gate keeps its body, so that it can still open.
  bool isGate = false;
  /// The parent of its snap points.
  Ref<Object> snappers;
  /// The scale that it was placed with.
  float scale = 1;

  void disableBlock();
  void enableBlock();
  /// In battle it becomes part of the fixed world.
  void setStatic() { isStaticFlag_ = true; }
  bool isStatic() const { return isStaticFlag_; }

private:
  void awake() override;
  void setFrozen(bool frozen);
  void obstructPaths();

  bool isStaticFlag_ = false;
};

/// The base of a block that is about to be placed.
struct Footprint {
  /// Along its own x and z, in metres.
  Vec2 size;
  Quat rotation;
};

/// A face of a block that others snap to. Its object stands at the face's centre, with y pointing out of the block,
/// and has a trigger on the layer of snap points.
class Snapper final : public Component {
public:
  /// Of the face, before its object's scale.
  float xSideLength = 1;
  float zSideLength = 1;

  /// Where the origin of a new block goes, against this face and near `point`: on a grid, twice `blockWidth` wide, that
  /// starts at the face's edge. One that is wider than the face lies flush with either edge, or across its middle.
  Vec3 getSnapPosition(const Vec3& point, float blockWidth, float blockHeight, const Footprint& footprint) const;
};

}  // namespace tussle
